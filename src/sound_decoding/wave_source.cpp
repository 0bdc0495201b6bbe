// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sound_decoding/wave_source.h"

#include "core/program_texts.h"
#include "sound_decoding/largest_wave_file.h"

#include <algorithm>
#include <cstring>

std::size_t WaveBytes::readAt(std::uint64_t offset, char *into, std::size_t count)
{
    // Without this, an offset past the end would make the subtraction below wrap round.
    if (offset >= bytes_.size())
        return 0;
    // With 10 bytes held, 4 asked for at offset 8 give 2.
    const std::size_t got = std::min<std::size_t>(count, bytes_.size() - std::size_t(offset));
    std::memcpy(into, bytes_.data() + offset, got);
    return got;
}

// OutsideFile takes the too-large message ready made, with the name already in front.
WaveFile::WaveFile(const std::string &fileName) : file_(fileName, kLargestWaveFile, fileName + texts::kSoundTooLarge)
{
}
