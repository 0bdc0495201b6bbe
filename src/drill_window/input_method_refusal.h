// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QWidget;

// Keeps input methods away from a field where numbers are typed: the field
// takes keys straight from the keyboard. An input method switched on would
// turn digits full-width ("５"), which read as no number. A line edit answers
// the input method's question whether it takes one itself, whatever its
// attribute says, so the answer is given for it; this works on fields the
// program did not make, as the count box's.
void refuseInputMethod(QWidget *field);
