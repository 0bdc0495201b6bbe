// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The sound module: the one part of the program that links Qt Multimedia
// and libsndfile.
#include "sound_decoder.h"
#include "sound_output.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QByteArray>
#include <QMediaDevices>
#include <memory>

namespace {

class SinkOutput final : public SoundOutput {
public:
    ~SinkOutput() override { close(); }

    bool play(const std::string &fileName) override
    {
        close();
        const DecodedSound sound = decodeSoundFile(fileName);
        // Looked up at every sound, so that a newly chosen output, or an audio
        // server that came back, serves from the next sound on.
        const QAudioDevice device = QMediaDevices::defaultAudioOutput();
        if (device.isNull())
            return false;

        QAudioFormat format;
        format.setSampleRate(sound.sampleRate);
        format.setChannelCount(sound.channels);
        format.setSampleFormat(QAudioFormat::Int16);

        source_.setData(reinterpret_cast<const char *>(sound.samples.data()),
                        static_cast<qsizetype>(sound.samples.size() * sizeof(std::int16_t)));
        source_.open(QIODevice::ReadOnly);
        sink_ = std::make_unique<QAudioSink>(device, format);
        sink_->start(&source_);
        // An output that fails at once has no server or device behind it.
        if (sink_->error() != QAudio::NoError) {
            close();
            return false;
        }
        return true;
    }

    void close() override
    {
        if (sink_) {
            sink_->stop();
            sink_.reset();
        }
        source_.close();
    }

    bool isOpen() const override { return sink_ != nullptr; }
    QAudio::State state() const override { return sink_ ? sink_->state() : QAudio::StoppedState; }
    QAudioSink *sink() const override { return sink_.get(); }

private:
    // The sink reads its samples from here while it is open, so it is
    // declared first and outlives the sink.
    QBuffer source_;
    std::unique_ptr<QAudioSink> sink_;
};

} // namespace

extern "C" Q_DECL_EXPORT SoundOutput *soratoko_create_sound_output()
{
    return new SinkOutput;
}
