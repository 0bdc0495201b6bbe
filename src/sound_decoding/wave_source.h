// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "outside_files/outside_file.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// Where a wave file's bytes come from: the file itself, read at each place
// as it is asked for, or its bytes already in memory. Neither raises in a
// read, which libsndfile makes from inside its own code.
class WaveSource {
public:
    virtual ~WaveSource() = default;
    // The bytes it holds, as far as they were there when it was opened.
    virtual std::uint64_t size() const = 0;
    // Up to count bytes from offset; fewer at the end, or where a file has
    // been cut short since it was opened.
    virtual std::size_t readAt(std::uint64_t offset, char *into, std::size_t count) = 0;
    // Whether a read failed, rather than ended.
    virtual bool failed() const = 0;
};

class WaveBytes final : public WaveSource {
public:
    // The bytes must outlive the source.
    explicit WaveBytes(std::string_view bytes) : bytes_(bytes) {}
    std::uint64_t size() const override { return bytes_.size(); }
    std::size_t readAt(std::uint64_t offset, char *into, std::size_t count) override;
    bool failed() const override { return false; }

private:
    std::string_view bytes_;
};

// Opened as every file from outside is (OutsideFile), up to kLargestWaveFile:
// raises "ファイル %s は開けません" for what is no plain file, and "%s は
// 大きすぎて鳴らせません" for a larger one.
class WaveFile final : public WaveSource {
public:
    explicit WaveFile(const std::string &fileName);
    std::uint64_t size() const override { return file_.size(); }
    std::size_t readAt(std::uint64_t offset, char *into, std::size_t count) override
    {
        return file_.readAt(offset, into, count);
    }
    bool failed() const override { return file_.failed(); }

private:
    OutsideFile file_;
};
