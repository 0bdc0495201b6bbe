// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/error_box_text.h"
#include "core/outcome.h"

#include <functional>

class QWidget;

// Runs one handler. A step that fails, by its outcome or by raising an
// error, ends the handler there and is shown in the modal error box; what ran
// before stays done.
void runHandler(QWidget *owner, const std::function<Outcome()> &handler);
