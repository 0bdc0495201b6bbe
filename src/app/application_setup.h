// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QApplication;

// Before the QApplication exists: the window's sizes are screen pixels on
// every screen, so Qt's high-DPI scaling is switched off.
void prepareQtEnvironment();

// Right after the QApplication exists: Japanese fonts by their Windows names,
// the window font in pixels, Qt's own Japanese texts, the version.
void setUpApplication(QApplication &application);
