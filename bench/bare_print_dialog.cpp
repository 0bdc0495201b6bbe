// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The floor for opening the print dialog: the toolkit alone, with a printer
// made beforehand, timed from the dialog's construction until it is on the
// screen, watched as the print-run benchmark watches the drill's. The first
// dialog of the process, as in a print run.
//
//   bare_print_dialog
// prints: dialog_ms=<ms>
#include <QApplication>
#include <QElapsedTimer>
#include <QPrintDialog>
#include <QPrinter>
#include <QTimer>
#include <cstdio>

int main(int argc, char *argv[])
{
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    QApplication application(argc, argv);
    QPrinter printer(QPrinter::HighResolution);
    QElapsedTimer clock;
    qint64 seen = -1;
    clock.start();
    QPrintDialog dialog(&printer);
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &dialog, [&] {
        if (QApplication::activeModalWidget() == &dialog && dialog.isVisible()) {
            seen = clock.nsecsElapsed();
            dialog.reject();
        }
    });
    poll.start(1);
    dialog.exec();
    if (seen < 0)
        return 1;
    std::printf("dialog_ms=%.1f\n", seen / 1e6);
    return 0;
}
