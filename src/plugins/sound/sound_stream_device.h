// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "sound_decoding/sound_stream.h"

#include <QIODevice>
#include <memory>

// A sound stream's samples as an audio sink pulls them: each read decodes
// what it is asked for, so a sound starts at once whatever its length and
// only a block of it is in memory. Reads give whole frames.
class SoundStreamDevice final : public QIODevice {
public:
    explicit SoundStreamDevice(std::unique_ptr<SoundStream> stream);

    bool isSequential() const override { return true; }
    // The bytes the file's header promises, which the sink takes to be the
    // whole sound: it starts a short one without waiting to fill its buffer.
    qint64 size() const override;
    qint64 bytesAvailable() const override;
    bool atEnd() const override;

protected:
    qint64 readData(char *data, qint64 maxSize) override;
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    std::unique_ptr<SoundStream> stream_;
    std::unique_ptr<std::int16_t[]> samples_;
    std::size_t room_ = 0;
    qint64 read_ = 0;
};
