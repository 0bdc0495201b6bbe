// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sound_player.h"

#include "module_loader.h"
#include "program_error.h"
#include "program_texts.h"
#include "sound_output.h"

namespace {

const QString kSoundModule = QStringLiteral("soratoko_sound");

std::unique_ptr<SoundOutput> createOutput()
{
    const auto factory =
        reinterpret_cast<SoundOutputFactory>(resolveModuleFunction(kSoundModule, kSoundOutputFactory));
    return std::unique_ptr<SoundOutput>(factory ? factory() : nullptr);
}

} // namespace

SoundPlayer::SoundPlayer(QObject *parent) : QObject(parent) {}

SoundPlayer::~SoundPlayer() = default;

void SoundPlayer::prepare()
{
    if (!output_)
        output_ = createOutput();
}

void SoundPlayer::play(const std::string &fileName)
{
    fileName_ = fileName;
    if (output_)
        output_->close();

    prepare();
    if (!output_)
        throw ProgramError(texts::kSoundModuleMissing);
    // Without any output there is nothing to play on, and the drill goes on
    // in silence; a file that cannot be played raises all the same.
    output_->play(fileName);
}

QString SoundPlayer::fileName() const
{
    return QString::fromStdString(fileName_);
}

bool SoundPlayer::isOutputOpen() const
{
    return output_ && output_->isOpen();
}

#ifndef Q_OS_WIN
QAudio::State SoundPlayer::outputState() const
{
    return output_ ? output_->state() : QAudio::StoppedState;
}

QAudioSink *SoundPlayer::output() const
{
    return output_ ? output_->sink() : nullptr;
}
#endif
