// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>

class QCoreApplication;
class QLocale;

// The Qt set-up that both programs share.

// Before the application object of a program with a window: the window's
// sizes are screen pixels on every screen, so Qt's high-DPI scaling is off,
// but a QT_SCALE_FACTOR that the user set still scales the whole window.
void prepareWindowEnvironment();

// The program's name and version, the version as the build names it, and
// the organisation both programs belong to.
void nameApplication(const QString &name);

// Japanese faces by their Windows names, and the windows' font in pixels.
// Does nothing for a program without a GUI.
void useGothicFaces();

// Installs each catalogue that is found for the locale, looked for in Qt's
// own folder, in the program's translations folder (where Qt is linked in,
// as on Windows) and in the resources under :/i18n.
void installTranslators(QCoreApplication &application, const QLocale &locale, const QStringList &catalogues);
