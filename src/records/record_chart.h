// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "records/record_figures.h"

#include <string>

// The figures' days as one <svg> element, sized by its viewBox alone: from
// the oldest day played on the left to the newest, the day's mean score of
// the quizzes ended that day (a solid line with round points) and its
// first-try rate (a dashed line with square points), on an axis from 0 to
// 100, with a legend. Its name (role="img", aria-label and <title>) says in
// words what it shows and the newest day's figures. A day without an ended
// quiz has no score point, and the line goes on to the next day that has one.
std::string recordChart(const RecordFigures &figures);
