// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sound_capture.h"

#include "sound_server.h"

#include <QAudioDevice>
#include <QElapsedTimer>
#include <QMediaDevices>
#include <QTest>
#include <fcntl.h>
#include <unistd.h>

namespace {

const QString kCaptureOutput = QStringLiteral("soratoko_capture");

// First and last index of a sample that is not silence; -1 for none.
std::pair<qsizetype, qsizetype> soundSpan(const std::vector<qint16> &samples)
{
    qsizetype first = -1, last = -1;
    for (qsizetype i = 0; i < qsizetype(samples.size()); ++i) {
        if (samples[i] != 0) {
            if (first < 0)
                first = i;
            last = i;
        }
    }
    return {first, last};
}

// Qt 6.4 notes which output is the default only when it reads an output's
// details, not when the default changes. Muting and unmuting every output
// makes the server send their details again, after the change.
bool makeDefault(const QString &output)
{
    if (!askSoundServer({QStringLiteral("set-default-sink"), output}))
        return false;
    const auto outputs = askSoundServer({QStringLiteral("list"), QStringLiteral("short"),
                                         QStringLiteral("sinks")});
    if (!outputs)
        return false;
    for (const QString &line : outputs->split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QString name = line.section(QLatin1Char('\t'), 1, 1);
        for (int twice = 0; twice < 2; ++twice)
            if (!askSoundServer({QStringLiteral("set-sink-mute"), name, QStringLiteral("toggle")}))
                return false;
    }
    return true;
}

} // namespace

SoundCapture::SoundCapture(int sampleRate) : sampleRate_(sampleRate)
{
    const auto previous = askSoundServer({QStringLiteral("get-default-sink")});
    if (!previous) {
        problem_ = QStringLiteral("the private sound server does not answer");
        return;
    }
    previousOutput_ = *previous;

    // The pipe output keeps time by the clock, as a sound card would.
    const QString pipePath = folder_.filePath(QStringLiteral("capture.fifo"));
    const auto module = askSoundServer(
        {QStringLiteral("load-module"), QStringLiteral("module-pipe-sink"),
         QStringLiteral("sink_name=") + kCaptureOutput, QStringLiteral("file=") + pipePath,
         QStringLiteral("format=s16le"), QStringLiteral("rate=%1").arg(sampleRate),
         QStringLiteral("channels=1"), QStringLiteral("use_system_clock_for_timing=yes")});
    if (!module) {
        problem_ = QStringLiteral("the pipe output could not be loaded");
        return;
    }
    module_ = *module;
    pipe_ = ::open(QFile::encodeName(pipePath).constData(), O_RDONLY | O_NONBLOCK);
    if (pipe_ < 0) {
        problem_ = QStringLiteral("the pipe cannot be opened");
        return;
    }
    if (!makeDefault(kCaptureOutput)) {
        problem_ = QStringLiteral("the pipe output cannot be made the default");
        return;
    }
    if (!QTest::qWaitFor([] { return QMediaDevices::defaultAudioOutput().id() == kCaptureOutput; },
                         10000))
        problem_ = QStringLiteral("Qt does not see the pipe output as the default");
}

SoundCapture::~SoundCapture()
{
    if (!previousOutput_.isEmpty())
        makeDefault(previousOutput_);
    if (!module_.isEmpty())
        askSoundServer({QStringLiteral("unload-module"), module_});
    if (pipe_ >= 0)
        ::close(pipe_);
    // The next capture, or the next test, starts from the usual output.
    if (!previousOutput_.isEmpty() &&
        !QTest::qWaitFor([this] { return QMediaDevices::defaultAudioOutput().id() == previousOutput_; },
                         10000))
        qWarning("the sound server's default output did not come back");
}

void SoundCapture::readWhatArrived(std::vector<qint16> &samples)
{
    char bytes[8192];
    for (;;) {
        const ssize_t got = ::read(pipe_, bytes, sizeof bytes);
        if (got <= 0)
            return;
        // A read may end between the two bytes of a sample.
        pendingBytes_.append(bytes, got);
        for (qsizetype i = 0; i + 1 < pendingBytes_.size(); i += 2)
            samples.push_back(qint16(quint8(pendingBytes_[i]) | quint8(pendingBytes_[i + 1]) << 8));
        pendingBytes_ = pendingBytes_.right(pendingBytes_.size() % 2);
    }
}

void SoundCapture::forget()
{
    std::vector<qint16> dropped;
    readWhatArrived(dropped);
}

std::vector<qint16> SoundCapture::listenForOneSound(int silenceMs, int limitMs)
{
    std::vector<qint16> samples;
    const qsizetype silence = qsizetype(sampleRate_) * silenceMs / 1000;
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < limitMs) {
        QTest::qWait(10);
        readWhatArrived(samples);
        const auto [first, last] = soundSpan(samples);
        if (first >= 0 && qsizetype(samples.size()) - 1 - last >= silence)
            break;
    }
    return samples;
}

double SoundCapture::soundSeconds(const std::vector<qint16> &samples) const
{
    const auto [first, last] = soundSpan(samples);
    return first < 0 ? 0.0 : double(last - first + 1) / sampleRate_;
}
