// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The core's golden table as this build gives it, held against the one in
// the repository, which is built into the program so that it runs alone (as
// a Windows program under wine too).
//   test_golden_table           compares; exit status 1 on a difference
//   test_golden_table --print   writes this build's table to stdout
#include "golden_table.h"
#include "golden_table_expected.h"

#include <cstdio>
#include <cstring>
#include <string>

int main(int argc, char *argv[])
{
    const std::string table = goldenTable();
    if (argc > 1 && std::strcmp(argv[1], "--print") == 0) {
        std::fwrite(table.data(), 1, table.size(), stdout);
        return 0;
    }
    const std::string expected = kGoldenTable;
    if (table == expected) {
        std::printf("golden table: %zu bytes as expected\n", table.size());
        return 0;
    }
    std::size_t line = 1, at = 0;
    while (at < table.size() && at < expected.size() && table[at] == expected[at]) {
        if (table[at] == '\n')
            ++line;
        ++at;
    }
    const auto lineOf = [](const std::string &text, std::size_t at) {
        const std::size_t start = text.rfind('\n', at == 0 ? 0 : at - 1);
        const std::size_t begin = start == std::string::npos ? 0 : start + 1;
        return text.substr(begin, text.find('\n', begin) - begin);
    };
    std::printf("golden table differs at line %zu:\n  expected: %s\n  this build: %s\n", line,
                lineOf(expected, at).c_str(), lineOf(table, at).c_str());
    return 1;
}
