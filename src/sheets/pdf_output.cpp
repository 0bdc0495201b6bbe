// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sheets/pdf_output.h"

#include "sheet_layout/layout_resolution.h"
#include "sheet_layout/maker_job_plan.h"
#include "sheet_layout/maker_texts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPdfWriter>
#include <QSaveFile>

QString PdfOutput::write(const SheetDocument &document, const QString &path, const SheetDocument::Progress &progress)
{
    if (path == QLatin1String("-")) {
        QFile standardOutput;
        const QString shown = tr("standard output");
        if (!standardOutput.open(stdout, QIODevice::WriteOnly))
            return tr("cannot write %1: %2").arg(shown, standardOutput.errorString());
        return writeInto(standardOutput, shown, document, progress, QStringLiteral("--output -"));
    }

    const QFileInfo target(path);
    const QString shownPath = QDir::toNativeSeparators(path);
    if (target.isDir())
        return tr("cannot write %1: it is a folder").arg(shownPath);
    if (!target.absoluteDir().exists())
        return tr("cannot write %1: the folder %2 does not exist")
            .arg(shownPath, QDir::toNativeSeparators(target.absolutePath()));

    // A device, a pipe, or a name of an open descriptor (/dev/stdout, which
    // may lead to a plain file the shell opened): a copy beside it and a
    // rename would put a plain file in its place, or write where no one reads.
    const bool openDescriptor = path == QLatin1String("/dev/stdout") || path == QLatin1String("/dev/stderr") ||
                                path.startsWith(QLatin1String("/dev/fd/")) ||
                                path.startsWith(QLatin1String("/proc/self/fd/"));
    if ((target.exists() && !target.isFile()) || (openDescriptor && target.exists())) {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return tr("cannot write %1: %2").arg(shownPath, file.errorString());
        return writeInto(file, shownPath, document, progress, QStringLiteral("--output ") + shownPath);
    }

    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return tr("cannot write %1: %2").arg(shownPath, file.errorString());
    if (const QString failure = writeInto(file, shownPath, document, progress, QStringLiteral("--output ") + shownPath);
        !failure.isEmpty()) {
        file.cancelWriting();
        return failure;
    }
    if (!file.commit())
        return tr("cannot write %1: %2").arg(shownPath, file.errorString());
    return {};
}

QString PdfOutput::writeInto(QIODevice &device, const QString &shownPath, const SheetDocument &document,
                             const SheetDocument::Progress &progress, const QString &destination)
{
    {
        QPdfWriter writer(&device);
        writer.setResolution(static_cast<int>(kMakerLayoutDpi));
        writer.setPageLayout(SheetDocument::pageLayout(document.options().paper));
        writer.setTitle(QString::fromUtf8(sheetTexts::kTitle));
        // The whole command line that makes these sheets, seed and all.
        writer.setCreator(QCoreApplication::applicationName() + QLatin1Char(' ') +
                          QString::fromStdString(optionsText(document.options())) + QLatin1Char(' ') + destination);
        if (!document.draw(writer, {}, progress))
            return tr("cannot write %1: the PDF could not be drawn").arg(shownPath);
    }
    // The PDF writer does not say when the device refused its bytes (a full
    // disk, /dev/full): the device does.
    auto *file = qobject_cast<QFileDevice *>(&device);
    if (file && (!file->flush() || file->error() != QFileDevice::NoError))
        return tr("cannot write %1: %2").arg(shownPath, file->errorString());
    return {};
}
