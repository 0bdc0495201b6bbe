// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "drill_window/designed_fonts.h"

#include <QApplication>
#include <QFont>
#include <QWidget>

namespace {

struct DesignedFont {
    const char *control;
    int pixels;
    bool bold;
};

// The kind group keeps its face in a style sheet of its own: the style-sheet
// style places a group's title as the window was designed.
constexpr DesignedFont kDesignedFonts[] = {
    {"Label1", 24, false},    {"Label2", 16, false},   {"Label3", 19, false},    {"Label4", 16, false},
    {"Label5", 13, false},    {"Label6", 16, false},   {"Label7", 16, false},    {"Label9", 16, false},
    {"Label10", 16, false},   {"Label11", 16, false},  {"Button1", 16, true},    {"Edit1", 24, false},
    {"Edit2", 24, false},     {"Button2", 16, true},   {"Edit3", 19, false},     {"Edit4", 19, false},
    {"Edit5", 24, false},     {"Edit6", 24, false},    {"Button3", 16, true},    {"Edit7", 19, false},
    {"CheckBox1", 15, true},  {"Edit8", 24, false},    {"CheckBox2", 15, true},
};

} // namespace

void applyDesignedFonts(QWidget &form)
{
    for (const DesignedFont &designed : kDesignedFonts) {
        auto *control = form.findChild<QWidget *>(QLatin1String(designed.control));
        if (!control)
            continue;
        // The application's face, which names the gothic face and keeps to it.
        QFont font = QApplication::font();
        font.setPixelSize(designed.pixels);
        font.setBold(designed.bold);
        control->setFont(font);
    }
}
