// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "sheet_render/sheet_document.h"

#include <QString>

// The command line's --print and --printer: the whole run as one job, to the
// named printer or, when the name is empty, to the default one (through CUPS
// as a PDF, or through Windows' print system). Empty when the job was taken;
// otherwise the printer message the drill and the maker's window give.
QString printRun(const SheetDocument &document, const QString &printerName);
