// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>

class QWidget;

// The two boxes of the print button before a run.

// The information box shown when the number of questions has not been set.
// True when its OK button was pressed (by Enter and Esc as well), false when
// the box was closed with its close box.
bool printInformationAnsweredOk(QWidget *owner);

// The confirmation box: true only when printing is confirmed with Yes.
// whileAsking runs once the box is on the screen, while the user reads it.
bool printConfirmedWithYes(QWidget *owner, const std::function<void()> &whileAsking = {});
