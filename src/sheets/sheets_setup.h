// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "qt_setup/application_setup.h"
#include "qt_setup/display_presence.h"

class QCoreApplication;

// Before the application object: the command line takes the platform that
// needs no display (on Linux whatever DISPLAY says: run over ssh or from
// cron, the display it names may be gone).
void choosePlatformForCommandLine();

// A command run from cron has no desktop session, and Qt says so on stderr
// at start-up; that line would be mailed with every run, so it is dropped.
// Every other message of Qt goes through.
void dropSessionWarnings();

// Names, version and the faces of the sheets and of the window.
void setUpSheetsApplication();

// The command line speaks the user's language: Japanese under a Japanese
// locale, English otherwise.
void installCommandLineTranslators(QCoreApplication &application);

// The window is Japanese: Qt's own dialogs and buttons too.
void installWindowTranslators(QCoreApplication &application);
