// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QApplication;

// Right after the drill's QApplication exists: its name and version, the
// gothic faces, Qt's own Japanese texts and the window's pictures.
// prepareWindowEnvironment() (qt_setup) goes before the application object.
void setUpApplication(QApplication &application);
