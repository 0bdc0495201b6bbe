// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Feeds arbitrary bytes to the sound decoder, as a maru1.wav from outside
// would come: it must never crash nor hang, must refuse only with one of the
// messages a teacher is meant to see, and whatever it lets through must be a
// wave that the output can play, and no file may keep it busy for long (the
// longest call is reported). A file one byte shorter must not come out
// longer, nor in another shape.
#include "core/program_texts.h"
#include "program_error/program_error.h"
#include "slowest_input.h"
#include "sound_decoding/sound_decoder.h"

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

namespace {

const std::string kName = "maru1.wav";
SlowestInput slowest;

bool isTeachersMessage(const std::string &message)
{
    for (const char *what : {texts::kSoundEmpty, texts::kSoundNotWave, texts::kSoundCutShort, texts::kSoundBroken})
        if (message == kName + what)
            return true;
    const std::string unsupported = kName + texts::kSoundFormatHead;
    return message.starts_with(unsupported) && message.ends_with(texts::kSoundFormatTail) &&
           message.size() > unsupported.size() + std::string_view(texts::kSoundFormatTail).size();
}

std::optional<DecodedSound> decode(std::string_view bytes)
{
    try {
        return slowest.time(bytes, [bytes] { return decodeSound(kName, bytes); });
    } catch (const ProgramError &error) {
        if (!isTeachersMessage(error.what()))
            std::abort();
        return std::nullopt;
    }
}

bool isWave(std::string_view bytes)
{
    const std::string_view riff = bytes.substr(0, 4);
    return (riff == "RIFF" || riff == "RIFX" || riff == "RF64") && bytes.substr(8, 4) == "WAVE";
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char *>(data), size);
    const std::optional<DecodedSound> sound = decode(bytes);
    if (!sound)
        return 0;

    if (!isWave(bytes))
        std::abort();
    if (sound->channels < 1 || sound->channels > 2 || sound->sampleRate < 1 || sound->sampleRate > 192000)
        std::abort();
    if (sound->samples.empty() || sound->samples.size() % std::size_t(sound->channels) != 0)
        std::abort();

    const std::optional<DecodedSound> shorter = decode(bytes.substr(0, size - 1));
    if (shorter && (shorter->sampleRate != sound->sampleRate || shorter->channels != sound->channels ||
                    shorter->samples.size() > sound->samples.size()))
        std::abort();
    return 0;
}
