#include "sound_player.h"

#include "wav_reader.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QMediaDevices>

namespace {

QAudioFormat formatOf(const WavSound &sound)
{
    QAudioFormat format;
    format.setSampleRate(sound.sampleRate);
    format.setChannelCount(sound.channels);
    format.setSampleFormat(sound.bitsPerSample == 8 ? QAudioFormat::UInt8 : QAudioFormat::Int16);
    return format;
}

} // namespace

SoundPlayer::SoundPlayer(QObject *parent) : QObject(parent) {}

SoundPlayer::~SoundPlayer()
{
    closeOutput();
}

void SoundPlayer::play(const std::string &fileName)
{
    fileName_ = fileName;
    closeOutput();
    const WavSound sound = readWavFile(fileName);

    // Looked up at every sound, so that a newly chosen output, or an audio
    // server that came back, serves from the next sound on. Without any
    // output there is nothing to play on, and the drill goes on in silence.
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull())
        return;

    source_.setData(sound.samples.data(), static_cast<qsizetype>(sound.samples.size()));
    source_.open(QIODevice::ReadOnly);
    output_ = std::make_unique<QAudioSink>(device, formatOf(sound));
    output_->start(&source_);
    // An output that fails at once has no server or device behind it.
    if (output_->error() != QAudio::NoError)
        closeOutput();
}

void SoundPlayer::closeOutput()
{
    if (output_) {
        output_->stop();
        output_.reset();
    }
    source_.close();
}

QString SoundPlayer::fileName() const
{
    return QString::fromStdString(fileName_);
}

bool SoundPlayer::isOutputOpen() const
{
    return output_ != nullptr;
}

QAudio::State SoundPlayer::outputState() const
{
    return output_ ? output_->state() : QAudio::StoppedState;
}

QAudioSink *SoundPlayer::output() const
{
    return output_.get();
}
