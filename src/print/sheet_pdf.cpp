// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sheet_pdf.h"

#include "painter_canvas.h"

#include <QBuffer>
#include <QPdfWriter>
#include <QPrinter>

QByteArray sheetPdf(const QPrinter &printer, const std::function<void(SheetCanvas &)> &draw)
{
    QByteArray pdf;
    QBuffer buffer(&pdf);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setResolution(printer.resolution());
        // The layout with the printer's margins: its paint rectangle is the printable area.
        if (!writer.setPageLayout(printer.pageLayout()) || !paintSheet(writer, draw))
            return {};
    }
    return pdf;
}
