// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "drill_window/deferred_click_accessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCheckBox>
#include <QRadioButton>

namespace {

class DeferredClickAccessible final : public QAccessibleWidget {
public:
    DeferredClickAccessible(QAbstractButton *button, QAccessible::Role role) : QAccessibleWidget(button, role) {}

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.checkable = true;
        state.checked = button()->isChecked();
        state.pressed = button()->isDown();
        return state;
    }

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Name && button()->accessibleName().isEmpty())
            return button()->text();
        return QAccessibleWidget::text(kind);
    }

    // The actions Qt offers for each: a radio button is toggled and can take
    // the focus; a check box is pressed or toggled.
    QStringList actionNames() const override
    {
        if (role() == QAccessible::RadioButton)
            return QStringList{toggleAction()} + QAccessibleWidget::actionNames();
        return {pressAction(), toggleAction()};
    }

    void doAction(const QString &action) override
    {
        if (action != pressAction() && action != toggleAction()) {
            QAccessibleWidget::doAction(action);
            return;
        }
        if (button()->isEnabled())
            QMetaObject::invokeMethod(button(), &QAbstractButton::click, Qt::QueuedConnection);
    }

private:
    QAbstractButton *button() const { return static_cast<QAbstractButton *>(object()); }
};

QAccessibleInterface *deferredClickFactory(const QString &className, QObject *object)
{
    if (className == QLatin1String("QCheckBox")) {
        auto *box = qobject_cast<QCheckBox *>(object);
        if (box && (box->objectName() == QLatin1String("CheckBox1") || box->objectName() == QLatin1String("CheckBox2")))
            return new DeferredClickAccessible(box, QAccessible::CheckBox);
    } else if (className == QLatin1String("QRadioButton")) {
        auto *item = qobject_cast<QRadioButton *>(object);
        if (item && item->parent() && item->parent()->objectName() == QLatin1String("RadioGroup1"))
            return new DeferredClickAccessible(item, QAccessible::RadioButton);
    }
    return nullptr;
}

} // namespace

void clickAfterAssistiveActions()
{
    static const bool installed = [] {
        QAccessible::installFactory(deferredClickFactory);
        return true;
    }();
    (void)installed;
}
