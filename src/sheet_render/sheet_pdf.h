// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <functional>

class QPageLayout;
class SheetCanvas;

// One sheet as a one-page PDF in memory, on a printer's paper, orientation
// and margins and at its resolution, so that the device pixels the layout was
// computed from land where they would on the printer itself. Empty when Qt
// could not paint it.
QByteArray sheetPdf(const QPageLayout &layout, int resolution, const std::function<void(SheetCanvas &)> &draw);
