// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The golden table from the core built for WebAssembly: the page-side script
// reads it from the module's memory.
#include "golden_table.h"

#include <cstddef>
#include <string>

namespace {
std::string table;
} // namespace

// The table's bytes, UTF-8, until golden_table_size().
__attribute__((export_name("golden_table"))) const char *golden_table()
{
    table = goldenTable();
    return table.data();
}

__attribute__((export_name("golden_table_size"))) std::size_t golden_table_size()
{
    return table.size();
}
