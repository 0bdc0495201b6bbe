// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

// The error box's text: the message with "." added unless it is empty or ends
// in a character at or below "." (a blank, "!", ")", "-", "." itself).
std::string errorBoxText(const std::string &message);
