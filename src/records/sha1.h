// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstdint>
#include <string_view>

// The SHA-1 digest of the bytes (FIPS 180-4), for name-based UUIDs; the
// WebAssembly build has no system library to take it from. Never for
// secrets: SHA-1 no longer resists a chosen collision.
using Sha1Digest = std::array<std::uint8_t, 20>;
Sha1Digest sha1(std::string_view bytes);
