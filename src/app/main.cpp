// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "application_setup.h"
#include "tform1.h"

#include <QApplication>

// Sets Qt's environment before the QApplication exists and its fonts before the window is built,
// then returns the event loop's result.
int main(int argc, char *argv[])
{
    prepareQtEnvironment();
    QApplication application(argc, argv);
    setUpApplication(application);

    TForm1 window;
    window.show();
    return QApplication::exec();
}
