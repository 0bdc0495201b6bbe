// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "class_records/class_roll.h"

#include <string>

// The class's figures as the class page reads them, one JSON object:
// {"pupils":[{"who","name","group","fromSummary",
//   "kinds":[{"kind","label","questions","firstTryRight","rate",
//    "lastPlayed": <ms>|null,"lastDay":"2026-12-30"|null}]}],
//  "class": <the records page's figures (record_figures_json.h) of every
//   hand-in pupil's entries together, of all time>}
// Pupils in the roll's order; a summary's pupil counts in its own row alone,
// having no answers for the class's figures.
std::string classFiguresJson(const ClassRoll &roll);

// A pupil's questions answered wrongly (each quiz's question not right at
// its first try, a revealed one too), most often wrong first, as the
// mistake sheets take them:
// {"name":"山田 花子","questions":[{"kind":"cm-m","questionText":"30mm",
//   "answerUnit":"cm","answerText":"3","wrong":2}]}
// The texts without their leading blanks, as the records page shows them;
// the name the pupil's, or Pupil::who() when none was given.
std::string wrongQuestionsJson(const ClassPupil &pupil);
