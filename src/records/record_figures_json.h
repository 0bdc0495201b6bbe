// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "records/record_figures.h"

#include <string>

// The figures as the records page reads them, one JSON object:
// {"kinds":[{"kind","label","quizzes","questions","firstTryRight",
//   "firstTryRate","lastPlayed","trend": "up"|"down"|"steady"|null}],
//  "days":[{"day","kinds":[names],"questions","firstTryRate","scores":[]}],
//  "missed":[{"kind","label","question","answer","unit","wrong","asked",
//   "mistakes":{"powerOfTen","wrongWay","slip","other"}}],
//  "wrong":[{"time","kind","question","answer","unit","typed","mistake",
//   "power" (powerOfTen only)}]}
// Kinds by their command-line names, labels as the kind selector's; a text
// that is no UTF-8 has U+FFFD for each bad byte.
std::string recordFiguresJson(const RecordFigures &figures);
