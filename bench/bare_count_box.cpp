// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The floor for the drill's clicks and its count box: a bare Qt Widgets
// window, set up as the drill sets Qt up, with one check box where the
// drill has its count option. Ticking it opens a text input box, made once
// and shown again each time, as the drill's is; Return in it keeps the tick,
// Escape takes it off. A click on the ticked box takes the tick off.
#include <QApplication>
#include <QCheckBox>
#include <QInputDialog>
#include <QWidget>

int main(int argc, char *argv[])
{
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("bare"));
    window.resize(604, 489);
    window.move(9, 16);
    QCheckBox option(QStringLiteral("問題数を決める"), &window);
    option.setGeometry(24, 424, 177, 17);
    QInputDialog box(&window);
    box.setInputMode(QInputDialog::TextInput);
    box.setWindowTitle(QStringLiteral("問題数"));
    box.setLabelText(QStringLiteral("問題数を入れてください"));
    QObject::connect(&option, &QCheckBox::clicked, &window, [&](bool ticked) {
        if (!ticked)
            return;
        box.setTextValue(QStringLiteral("100"));
        box.setAttribute(Qt::WA_Moved, false);
        if (box.exec() != QDialog::Accepted)
            option.setChecked(false);
    });
    window.show();
    return QApplication::exec();
}
