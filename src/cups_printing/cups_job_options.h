// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>

class QPrinter;

using CupsJobOptions = QList<QPair<QByteArray, QByteArray>>;

// The settings of the printer in use as CUPS job options: paper (media),
// copies and collation, sides, orientation, and whatever Qt's print dialog
// and its properties dialog left for CUPS. The same options Qt itself gives
// a job, so a sheet prints as it did when Qt handed it over.
CupsJobOptions cupsJobOptions(const QPrinter &printer);
