// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "sheet_render/sheet_document.h"

#include <QCoreApplication>
#include <QIODevice>
#include <QString>

class PdfOutput {
    Q_DECLARE_TR_FUNCTIONS(PdfOutput)

public:
    // Writes every page of the document as one PDF. A file appears, or
    // replaces an old one, only once it is complete; on failure nothing at
    // `path` changes and the result is a one-line message. "-" is standard
    // output; what is there and is no plain file (a device such as
    // /dev/null, a pipe, /dev/stdout) is written into, never replaced.
    static QString write(const SheetDocument &document, const QString &path,
                         const SheetDocument::Progress &progress = {});

    // Every page into an open device, such as a buffer for a print job;
    // shownPath names it in the message of a failure. The document
    // information holds the command line that makes the sheets: the options,
    // then `destination` ("--output FILE.pdf", "--print").
    static QString writeInto(QIODevice &device, const QString &shownPath, const SheetDocument &document,
                             const SheetDocument::Progress &progress, const QString &destination);
};
