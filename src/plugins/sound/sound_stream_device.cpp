// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "plugins/sound/sound_stream_device.h"

#include <algorithm>
#include <cstring>

SoundStreamDevice::SoundStreamDevice(std::unique_ptr<SoundStream> stream) : stream_(std::move(stream)) {}

qint64 SoundStreamDevice::size() const
{
    return qint64(stream_->promisedSamples() * sizeof(std::int16_t));
}

qint64 SoundStreamDevice::bytesAvailable() const
{
    if (stream_->atEnd())
        return QIODevice::bytesAvailable();
    return std::max(size() - read_, qint64(0)) + QIODevice::bytesAvailable();
}

bool SoundStreamDevice::atEnd() const
{
    return stream_->atEnd() && QIODevice::bytesAvailable() == 0;
}

qint64 SoundStreamDevice::readData(char *data, qint64 maxSize)
{
    // Decoded apart and copied: the sink's buffer need not be aligned for
    // 16-bit samples.
    const std::size_t wanted = std::size_t(maxSize) / sizeof(std::int16_t);
    if (wanted > room_) {
        samples_ = std::make_unique_for_overwrite<std::int16_t[]>(wanted);
        room_ = wanted;
    }
    const std::size_t got = stream_->read(samples_.get(), wanted);
    const qint64 bytes = qint64(got * sizeof(std::int16_t));
    std::memcpy(data, samples_.get(), std::size_t(bytes));
    read_ += bytes;
    return bytes;
}
