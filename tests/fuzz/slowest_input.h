// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <chrono>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <string_view>
#include <unistd.h>

// The longest that one call of a reader took in this fuzzer process. Each new
// longest is appended to the file that FUZZ_SLOWEST_FILE names, as a line
// "<ms> <bytes> <process id>", and the input itself is kept beside it in
// "<that file>.<process id>", so that a run of many processes (libFuzzer's
// fork mode) can be summed up. The process's own longest is printed when it
// ends.
class SlowestInput {
public:
    ~SlowestInput()
    {
        if (longest_ > 0)
            std::fprintf(stderr, "slowest input: %.3f ms (%zu bytes)\n", longest_, size_);
    }

    template <typename Call>
    auto time(std::string_view input, Call &&call)
    {
        struct Stop {
            SlowestInput &slowest;
            std::string_view input;
            std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
            ~Stop()
            {
                const std::chrono::duration<double, std::milli> taken = std::chrono::steady_clock::now() - start;
                slowest.note(input, taken.count());
            }
        } stop{*this, input};
        return call();
    }

private:
    // Uncounted by the fuzzer, as what it reaches depends on the clock and
    // the fuzzer's course must depend on the inputs alone; and written
    // without the heap, as addresses that the clock moved would be compared
    // in the code under test, and libFuzzer takes compared values as hints.
    __attribute__((no_sanitize("coverage"), noinline)) void note(std::string_view input, double milliseconds)
    {
        if (milliseconds <= longest_)
            return;
        longest_ = milliseconds;
        size_ = input.size();
        const char *name = std::getenv("FUZZ_SLOWEST_FILE");
        if (!name)
            return;
        char text[4096];
        const int length = std::snprintf(text, sizeof text, "%.3f %zu %d\n", milliseconds, input.size(), int(::getpid()));
        write(name, O_APPEND, std::string_view(text, std::size_t(length)));
        std::snprintf(text, sizeof text, "%s.%d", name, int(::getpid()));
        write(text, O_TRUNC, input);
    }

    static void write(const char *name, int how, std::string_view bytes)
    {
        const int file = ::open(name, O_WRONLY | O_CREAT | how, 0644);
        if (file < 0)
            return;
        while (!bytes.empty()) {
            const ssize_t written = ::write(file, bytes.data(), bytes.size());
            if (written <= 0)
                break;
            bytes.remove_prefix(std::size_t(written));
        }
        ::close(file);
    }

    double longest_ = 0;
    std::size_t size_ = 0;
};
