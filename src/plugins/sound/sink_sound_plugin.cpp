// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The sound plugin on Linux: the one part of the program that links Qt
// Multimedia and libsndfile.
#include "plugin_api/sound_output.h"
#include "sound_decoding/sound_decoder.h"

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

class SinkSoundPlugin final : public QObject, public SoundPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID SoundPlugin_iid)
    Q_INTERFACES(SoundPlugin)
public:
    std::unique_ptr<SoundOutput> createOutput() override { return std::make_unique<SinkOutput>(); }
};

#include "sink_sound_plugin.moc"
