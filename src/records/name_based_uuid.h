// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string>
#include <string_view>

// A version-5 UUID (RFC 4122, 4.3: SHA-1 of the namespace's 16 bytes and the
// name), in lower-case text; the same name in the same namespace always gives
// the same UUID. Nothing for a namespace that is no UUID's text.
std::optional<std::string> nameBasedUuid(std::string_view namespaceUuid, std::string_view name);

// Whether the text is a UUID of RFC 4122's variant as 8-4-4-4-12 hexadecimal
// digits, in either case, as xAPI takes one.
bool isUuidText(std::string_view text);
