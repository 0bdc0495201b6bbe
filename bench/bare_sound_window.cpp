// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The baseline for memory: the bare Qt window of bare_window.cpp, which
// plays one sound through the drill's audio path (Qt Multimedia's QAudioSink
// on the default output) and ends once it has played.
//
//   bare_sound_window WAVE_FILE
// The wave file is 16-bit PCM, as the drill's sounds are.
#include <QApplication>
#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QFile>
#include <QLabel>
#include <QMediaDevices>
#include <QTimer>
#include <QtEndian>
#include <cstdio>

namespace {

// The samples and their format from a RIFF wave file's "fmt " and "data" chunks.
bool readWave(const QString &path, QAudioFormat &format, QByteArray &samples)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = file.readAll();
    if (bytes.size() < 12 || !bytes.startsWith("RIFF") || bytes.mid(8, 4) != "WAVE")
        return false;
    for (qsizetype at = 12; at + 8 <= bytes.size();) {
        const QByteArray id = bytes.mid(at, 4);
        const quint32 size = qFromLittleEndian<quint32>(bytes.constData() + at + 4);
        const qsizetype body = at + 8;
        if (id == "fmt " && size >= 16) {
            format.setChannelCount(qFromLittleEndian<quint16>(bytes.constData() + body + 2));
            format.setSampleRate(static_cast<int>(qFromLittleEndian<quint32>(bytes.constData() + body + 4)));
            format.setSampleFormat(QAudioFormat::Int16);
        } else if (id == "data") {
            samples = bytes.mid(body, qMin<qsizetype>(size, bytes.size() - body));
        }
        at = body + size + (size & 1);
    }
    return format.isValid() && !samples.isEmpty();
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    QApplication application(argc, argv);
    QAudioFormat format;
    QByteArray samples;
    if (argc != 2 || !readWave(QString::fromLocal8Bit(argv[1]), format, samples)) {
        std::fprintf(stderr, "usage: bare_sound_window WAVE_FILE (16-bit PCM)\n");
        return 2;
    }
    QLabel label(QStringLiteral("ソラトコ"));
    label.setWindowTitle(QStringLiteral("bare"));
    label.resize(604, 489);
    label.move(9, 16);
    label.show();

    QBuffer source(&samples);
    source.open(QIODevice::ReadOnly);
    QAudioSink sink(QMediaDevices::defaultAudioOutput(), format);
    QObject::connect(&sink, &QAudioSink::stateChanged, &application, [&](QAudio::State state) {
        if (state == QAudio::IdleState || state == QAudio::StoppedState)
            QTimer::singleShot(200, &application, &QApplication::quit);
    });
    QTimer::singleShot(0, &sink, [&] { sink.start(&source); });
    // Ends even when no sound could be played.
    QTimer::singleShot(5000, &application, &QApplication::quit);
    return QApplication::exec();
}
