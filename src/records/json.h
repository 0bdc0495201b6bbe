// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// nlohmann's JSON, for every file of the records. The C++ library of the
// WebAssembly build has no <filesystem>, and nothing here reads paths. Built
// without exceptions, as for WebAssembly, a throw would abort: the records'
// code looks at every value's type before taking it and parses without
// exceptions.
#define JSON_HAS_FILESYSTEM 0
#define JSON_HAS_EXPERIMENTAL_FILESYSTEM 0
#include <nlohmann/json.hpp>

using Json = nlohmann::json;
