// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sheets_command.h"
#include "sheets_setup.h"

#include <QApplication>
#include <QGuiApplication>

int main(int argc, char *argv[])
{
    if (argc > 1) {
        choosePlatformForCommandLine();
        QGuiApplication application(argc, argv);
        setUpSheetsApplication();
        installCommandLineTranslators(application);
        return runCommandLine(QCoreApplication::arguments());
    }
    QCoreApplication application(argc, argv);
    setUpSheetsApplication();
    installCommandLineTranslators(application);
    return refuseWindowWithoutDisplay();
}
