// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>
#include <string>

class QWidget;

// The error box's text: the message with "." added unless it is empty or ends
// in a character at or below "." (a blank, "!", ")", "-", "." itself).
std::string errorBoxText(const std::string &message);

// Runs one handler. An error raised by any step ends the handler there and is
// shown in the modal error box; what ran before stays done.
void runHandler(QWidget *owner, const std::function<void()> &handler);
