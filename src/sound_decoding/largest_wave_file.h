// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

// The largest sound file the program plays: a RIFF's sizes have 32 bits, and
// the samples of a larger RF64 file would be cut there (plainWave), so a file
// beyond it is refused before it is read. Windows' output checks the same
// bound before its multimedia service opens the file.
inline constexpr std::uint64_t kLargestWaveFile = std::uint64_t(0xFFFFFFFF) + 8;
