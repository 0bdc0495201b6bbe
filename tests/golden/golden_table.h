// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

// The core's answers to a fixed set of questions, one per line: the
// worksheet maker's seeded draws for seeds × kinds (and mixed kinds), number
// texts, the reading of typed answers and counts, correct rates, a pupil's
// records read back with their figures, chart and mistakes, the same records
// handed in and read into a class with its figures, and the sets made from
// pupils' mistakes. Built with g++, with mingw and for WebAssembly, it must
// come out the same, byte for byte, as tests/golden/core_golden.txt.
std::string goldenTable();
