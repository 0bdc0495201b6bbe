// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QSize>
#include <QtPlugin>
#include <functional>
#include <memory>

class QWidget;
class SheetCanvas;

// The printer in use and its setup dialog, as the print plugin gives them.
// The main program knows only this, so that Qt Print Support and CUPS with
// their libraries are loaded after the window is up rather than at start-up.
// A step that fails raises a ProgramError.
class PrintDevice {
public:
    virtual ~PrintDevice() = default;

    // A print run is open between these two; a run begun inside another may
    // not print.
    virtual void beginRun() = 0;
    virtual void endRun() = 0;
    // The setup dialog; true when it was confirmed with OK.
    virtual bool setup(QWidget *owner) = 0;
    // The setup dialog made ready, unseen, while the user decides whether to
    // print, so that setup opens it at once; dropped if it was not used.
    virtual void prepareSetup(QWidget *owner) = 0;
    virtual void dropPreparedSetup() = 0;
    // Width and height of the printable area in device pixels.
    virtual QSize printableArea() = 0;
    // One job with one page; draw puts the sheet on it.
    virtual void printSheet(const std::function<void(SheetCanvas &)> &draw) = 0;
};

// What the print plugin is to the program: the maker of its device.
class PrintPlugin {
public:
    virtual ~PrintPlugin() = default;
    virtual std::unique_ptr<PrintDevice> createDevice() = 0;
};

// The version goes up with every change of the two classes above.
#define PrintPlugin_iid "jp.soratoko.PrintPlugin/2"
Q_DECLARE_INTERFACE(PrintPlugin, PrintPlugin_iid)
