// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>

class QLineEdit;
class QWidget;

// A window repaints every control whose colours differ between the active
// and the inactive window each time it loses or regains the focus, as when
// a box opens over it and closes again. Of the platform's colours only a
// selection's differ (Windows greys a selection in an inactive window), so
// the window's controls keep their active colours when it is inactive, but
// for a line edit that holds a selection, which keeps the platform's look.
// A box then repaints nothing of the window but such a selection (under wine
// the whole window's repaint took 20-40 ms, mostly in calls to the wine
// server). Follows the platform's colours when the theme changes.
class SteadyColours : public QObject {
public:
    explicit SteadyColours(QWidget &window);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void apply();
    void colourSelection(QLineEdit &edit);

    QWidget &window_;
};
