// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QSize>
#include <functional>

class QWidget;
class SheetCanvas;

// The printer in use and its setup dialog, as the print module gives them.
// The main program knows only this, so that Qt Print Support and CUPS with
// their libraries are loaded after the window is up rather than at start-up.
class PrintDevice {
public:
    virtual ~PrintDevice() = default;

    // A print run is open between these two; see WorksheetPrinter::Run.
    virtual void beginRun() = 0;
    virtual void endRun() = 0;
    // The setup dialog; true when it was confirmed with OK.
    virtual bool setup(QWidget *owner) = 0;
    // Width and height of the printable area in device pixels.
    virtual QSize printableArea() = 0;
    // One job with one page; draw puts the sheet on it.
    virtual void printSheet(const std::function<void(SheetCanvas &)> &draw) = 0;
};

// What the module exports, under kPrintDeviceFactory.
using PrintDeviceFactory = PrintDevice *(*)();
inline constexpr const char *kPrintDeviceFactory = "soratoko_create_print_device";
