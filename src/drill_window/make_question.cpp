// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "drill_window/make_question.h"

#include "drill_window/tform1.h"

void MakeQuestion()
{
    Form1->session().MakeQuestion();
}
