// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The sound module: the one part of the program that links Qt Multimedia.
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

    bool start(const char *samples, std::size_t size, int sampleRate, int channels,
               int bitsPerSample) override
    {
        close();
        // Looked up at every sound, so that a newly chosen output, or an audio
        // server that came back, serves from the next sound on.
        const QAudioDevice device = QMediaDevices::defaultAudioOutput();
        if (device.isNull())
            return false;

        QAudioFormat format;
        format.setSampleRate(sampleRate);
        format.setChannelCount(channels);
        format.setSampleFormat(bitsPerSample == 8 ? QAudioFormat::UInt8 : QAudioFormat::Int16);

        source_.setData(samples, static_cast<qsizetype>(size));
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
