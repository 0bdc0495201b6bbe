// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "drill_window/drill_setup.h"

#include "qt_setup/application_setup.h"

#include <QApplication>
#include <QLocale>

void setUpApplication(QApplication &application)
{
    // The pictures are built into the window's static library, which the
    // linker would otherwise leave out.
    Q_INIT_RESOURCE(soratoko);
    nameApplication(QStringLiteral("soratoko"));
    useGothicFaces();
    // Standard buttons of message and input boxes in Japanese.
    installTranslators(application, QLocale(QLocale::Japanese, QLocale::Japan),
                       {QStringLiteral("qtbase"), QStringLiteral("qtmultimedia")});
}
