// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sheets/pdf_output.h"

#include "sheets/sheet_texts.h"

#include <QDir>
#include <QFileInfo>
#include <QPdfWriter>
#include <QSaveFile>

namespace {
constexpr int kPdfResolution = 600;
}

QString PdfOutput::write(const SheetDocument &document, const QString &path, const SheetDocument::Progress &progress)
{
    const QFileInfo target(path);
    const QString shownPath = QDir::toNativeSeparators(path);
    if (target.isDir())
        return tr("cannot write %1: it is a folder").arg(shownPath);
    if (!target.absoluteDir().exists())
        return tr("cannot write %1: the folder %2 does not exist")
            .arg(shownPath, QDir::toNativeSeparators(target.absolutePath()));

    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return tr("cannot write %1: %2").arg(shownPath, file.errorString());
    {
        QPdfWriter writer(&file);
        writer.setResolution(kPdfResolution);
        writer.setPageLayout(SheetDocument::pageLayout(document.options().paper));
        writer.setTitle(QString::fromUtf8(sheetTexts::kTitle));
        writer.setCreator(QCoreApplication::applicationName() + QLatin1Char(' ') +
                          QCoreApplication::applicationVersion());
        if (!document.draw(writer, {}, progress)) {
            file.cancelWriting();
            return tr("cannot write %1: the PDF could not be drawn").arg(shownPath);
        }
    }
    if (!file.commit())
        return tr("cannot write %1: %2").arg(shownPath, file.errorString());
    return {};
}
