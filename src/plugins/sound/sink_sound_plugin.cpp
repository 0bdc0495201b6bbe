// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The sound plugin on Linux: the one part of the program that links Qt
// Multimedia and libsndfile.
#include "plugin_api/sound_output.h"
#include "plugins/sound/sound_stream_device.h"
#include "sound_decoding/sound_stream.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QMediaDevices>
#include <memory>

namespace {

class SinkOutput final : public SoundOutput {
public:
    ~SinkOutput() override { close(); }

    bool play(const std::string &fileName) override
    {
        close();
        // Checked whole and started; the rest is decoded as the sink pulls it.
        auto stream = std::make_unique<SoundStream>(fileName);
        // Looked up at every sound, so that a newly chosen output, or an audio
        // server that came back, serves from the next sound on.
        const QAudioDevice device = QMediaDevices::defaultAudioOutput();
        if (device.isNull())
            return false;

        QAudioFormat format;
        format.setSampleRate(stream->sampleRate());
        format.setChannelCount(stream->channels());
        format.setSampleFormat(QAudioFormat::Int16);

        source_ = std::make_unique<SoundStreamDevice>(std::move(stream));
        source_->open(QIODevice::ReadOnly | QIODevice::Unbuffered);
        sink_ = std::make_unique<QAudioSink>(device, format);
        sink_->start(source_.get());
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
        // Its file is let go with it.
        source_.reset();
    }

    bool isOpen() const override { return sink_ != nullptr; }
    QAudio::State state() const override { return sink_ ? sink_->state() : QAudio::StoppedState; }
    QAudioSink *sink() const override { return sink_.get(); }

private:
    // The sink reads its samples from here while it is open, so it is
    // declared first and outlives the sink.
    std::unique_ptr<SoundStreamDevice> source_;
    std::unique_ptr<QAudioSink> sink_;
};

} // namespace

class SinkSoundPlugin final : public QObject, public SoundPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID SoundPlugin_iid)
    Q_INTERFACES(SoundPlugin)
public:
    std::unique_ptr<SoundOutput> createOutput() override { return std::make_unique<SinkOutput>(); }
};

#include "sink_sound_plugin.moc"
