// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "drill_window/sound_player.h"

#include "core/program_texts.h"
#include "plugin_api/plugin_loader.h"
#include "plugin_api/sound_output.h"
#include "program_error/program_error.h"

namespace {

const QString kSoundPlugin = QStringLiteral("soratoko_sound");

} // namespace

SoundPlayer::SoundPlayer(QObject *parent) : QObject(parent) {}

SoundPlayer::~SoundPlayer() = default;

void SoundPlayer::prepare()
{
    if (output_)
        return;
    QString reason;
    if (auto *plugin = findPlugin<SoundPlugin>(kSoundPlugin, &reason))
        output_ = plugin->createOutput();
    else
        notFound_ = reason.toStdString();
}

void SoundPlayer::play(const std::string &fileName)
{
    fileName_ = fileName;
    if (output_)
        output_->close();

    prepare();
    if (!output_)
        throw ProgramError(texts::kSoundModuleMissing, notFound_);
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
