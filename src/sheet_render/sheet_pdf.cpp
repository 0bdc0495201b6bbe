// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sheet_render/sheet_pdf.h"

#include "sheet_render/painter_canvas.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPdfWriter>

QByteArray sheetPdf(const QPageLayout &layout, int resolution, const std::function<void(SheetCanvas &)> &draw)
{
    QByteArray pdf;
    QBuffer buffer(&pdf);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setResolution(resolution);
        // The layout with the printer's margins: its paint rectangle is the printable area.
        if (!writer.setPageLayout(layout) || !paintSheet(writer, draw))
            return {};
    }
    return pdf;
}
