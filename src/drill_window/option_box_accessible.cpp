// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "drill_window/option_box_accessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCheckBox>

namespace {

class OptionBoxAccessible final : public QAccessibleWidget {
public:
    explicit OptionBoxAccessible(QCheckBox *box) : QAccessibleWidget(box, QAccessible::CheckBox) {}

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.checkable = true;
        state.checked = box()->isChecked();
        return state;
    }

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Name && box()->accessibleName().isEmpty())
            return box()->text();
        return QAccessibleWidget::text(kind);
    }

    QStringList actionNames() const override { return {pressAction(), toggleAction()}; }

    void doAction(const QString &action) override
    {
        if (box()->isEnabled() && (action == pressAction() || action == toggleAction()))
            box()->click();
    }

private:
    QCheckBox *box() const { return static_cast<QCheckBox *>(object()); }
};

QAccessibleInterface *optionBoxFactory(const QString &className, QObject *object)
{
    auto *box = qobject_cast<QCheckBox *>(object);
    if (className != QLatin1String("QCheckBox") || !box)
        return nullptr;
    if (box->objectName() != QLatin1String("CheckBox1") && box->objectName() != QLatin1String("CheckBox2"))
        return nullptr;
    return new OptionBoxAccessible(box);
}

} // namespace

void clickOptionBoxesForAssistiveTechnology()
{
    static const bool installed = [] {
        QAccessible::installFactory(optionBoxFactory);
        return true;
    }();
    (void)installed;
}
