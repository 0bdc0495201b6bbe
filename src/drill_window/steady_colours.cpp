// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "drill_window/steady_colours.h"

#include <QApplication>
#include <QEvent>
#include <QLineEdit>
#include <QPalette>
#include <QWidget>

namespace {

QPalette::ColorRole roleAt(int index)
{
    return static_cast<QPalette::ColorRole>(index);
}

// The active colours, in an inactive window too.
QPalette steadyPalette(const QPalette &platform)
{
    QPalette steady = platform;
    for (int index = 0; index < QPalette::NColorRoles; ++index)
        steady.setBrush(QPalette::Inactive, roleAt(index), platform.brush(QPalette::Active, roleAt(index)));
    return steady;
}

} // namespace

SteadyColours::SteadyColours(QWidget &window) : QObject(&window), window_(window)
{
    for (QLineEdit *edit : window.findChildren<QLineEdit *>()) {
        if (edit->window() == &window)
            connect(edit, &QLineEdit::selectionChanged, this, [this, edit] { colourSelection(*edit); });
    }
    window.installEventFilter(this);
    apply();
}

bool SteadyColours::eventFilter(QObject *watched, QEvent *event)
{
    const bool newColours = event->type() == QEvent::ThemeChange || event->type() == QEvent::ApplicationPaletteChange;
    if (watched == &window_ && newColours)
        apply();
    return false;
}

void SteadyColours::apply()
{
    window_.setPalette(steadyPalette(QApplication::palette(&window_)));
    for (QWidget *control : window_.findChildren<QWidget *>()) {
        if (control->window() != &window_)
            continue;
        if (auto *edit = qobject_cast<QLineEdit *>(control))
            colourSelection(*edit);
        else if (control->testAttribute(Qt::WA_StyleSheet))
            // A control under a style sheet takes the application's colours,
            // not the window's.
            control->setPalette(steadyPalette(QApplication::palette(control)));
    }
}

void SteadyColours::colourSelection(QLineEdit &edit)
{
    const QPalette platform = QApplication::palette(&edit);
    QPalette own = edit.palette();
    bool changed = false;
    for (int index = 0; index < QPalette::NColorRoles; ++index) {
        const QPalette::ColorRole role = roleAt(index);
        if (platform.brush(QPalette::Active, role) == platform.brush(QPalette::Inactive, role))
            continue;
        const QBrush wanted =
            edit.hasSelectedText() ? platform.brush(QPalette::Inactive, role) : own.brush(QPalette::Active, role);
        if (own.brush(QPalette::Inactive, role) != wanted) {
            own.setBrush(QPalette::Inactive, role, wanted);
            changed = true;
        }
    }
    if (changed)
        edit.setPalette(own);
}
