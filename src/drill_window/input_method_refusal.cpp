// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "drill_window/input_method_refusal.h"

#include <QEvent>
#include <QInputMethodQueryEvent>
#include <QObject>
#include <QWidget>

namespace {

class InputMethodRefusal final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::InputMethodQuery)
            return false;
        auto *query = static_cast<QInputMethodQueryEvent *>(event);
        if (!(query->queries() & Qt::ImEnabled))
            return false;
        const auto *field = static_cast<QWidget *>(watched);
        for (int bit = 0; bit < 32; ++bit) {
            const auto asked = Qt::InputMethodQuery(1u << bit);
            if (query->queries() & asked)
                query->setValue(asked, asked == Qt::ImEnabled ? QVariant(false) : field->inputMethodQuery(asked));
        }
        query->accept();
        return true;
    }
};

} // namespace

void refuseInputMethod(QWidget *field)
{
    field->setAttribute(Qt::WA_InputMethodEnabled, false);
    field->installEventFilter(new InputMethodRefusal(field));
}
