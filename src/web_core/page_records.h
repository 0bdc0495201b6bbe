// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/quiz_recorder.h"

#include <cstdint>

// The recorder of the page's quizzes: each step goes to the page's
// keep_record as one record's JSON, stamped with the device's offset from
// UTC as the page gave it last.
QuizRecorder &pageRecorder(std::int32_t zoneMinutes);
