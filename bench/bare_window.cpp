// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The baseline for start-up: a bare Qt Widgets window with one label, set up
// the way the drill sets Qt up (no high-DPI scaling, pixel-sized font).
#include <QApplication>
#include <QLabel>

int main(int argc, char *argv[])
{
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    QApplication application(argc, argv);
    QLabel label(QStringLiteral("ソラトコ"));
    label.setWindowTitle(QStringLiteral("bare"));
    label.resize(604, 489);
    label.move(9, 16);
    label.show();
    return QApplication::exec();
}
