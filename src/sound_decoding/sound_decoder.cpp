// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sound_decoding/sound_decoder.h"

#include "sound_decoding/sound_stream.h"

#include <memory>

namespace {

DecodedSound decodedWhole(SoundStream &stream)
{
    constexpr std::size_t kBlock = 8192;
    DecodedSound decoded;
    decoded.sampleRate = stream.sampleRate();
    decoded.channels = stream.channels();
    // Not zeroed first: under the fuzzer's coverage every zeroed sample cost a call.
    const auto block = std::make_unique_for_overwrite<std::int16_t[]>(kBlock);
    while (const std::size_t got = stream.read(block.get(), kBlock))
        decoded.samples.insert(decoded.samples.end(), block.get(), block.get() + got);
    return decoded;
}

} // namespace

DecodedSound decodeSoundFile(const std::string &fileName)
{
    SoundStream stream(fileName);
    return decodedWhole(stream);
}

DecodedSound decodeSound(const std::string &fileName, std::string_view bytes)
{
    SoundStream stream(fileName, bytes);
    return decodedWhole(stream);
}
