// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "drill_window/drill_setup.h"
#include "qt_setup/application_setup.h"
#include "qt_setup/image_formats_preload.h"
#include "drill_window/tform1.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    prepareWindowEnvironment();
    QApplication application(argc, argv);
    const ImageFormatsPreload imageFormats;
    setUpApplication(application);

    TForm1 window;
    window.show();
    return QApplication::exec();
}
