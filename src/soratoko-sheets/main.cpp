// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sheets/sheets_command.h"
#include "sheets/sheets_setup.h"
#include "sheets/sheets_window.h"
#include "sheets/standard_streams.h"

#include <QApplication>
#include <QGuiApplication>

int main(int argc, char *argv[])
{
    if (argc > 1) {
        prepareStandardStreams();
        choosePlatformForCommandLine();
        dropSessionWarnings();
        QGuiApplication application(argc, argv);
        setUpSheetsApplication();
        installCommandLineTranslators(application);
        return runCommandLine(QCoreApplication::arguments());
    }
    if (!hasDisplay() && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        QCoreApplication application(argc, argv);
        setUpSheetsApplication();
        installCommandLineTranslators(application);
        return refuseWindowWithoutDisplay();
    }
    prepareWindowEnvironment();
    QApplication application(argc, argv);
    setUpSheetsApplication();
    installWindowTranslators(application);
    SheetsWindow window;
    window.show();
    return QApplication::exec();
}
