// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "drill_window/answer_box.h"

#include "drill_window/input_method_refusal.h"

AnswerBox::AnswerBox(QWidget *parent) : QLineEdit(parent)
{
    refuseInputMethod(this);
}
