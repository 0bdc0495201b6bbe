// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sound_server.h"

#include <QProcess>

std::optional<QString> askSoundServer(const QStringList &arguments)
{
    QProcess pactl;
    pactl.start(QStringLiteral("pactl"), arguments);
    if (!pactl.waitForFinished(10000) || pactl.exitStatus() != QProcess::NormalExit ||
        pactl.exitCode() != 0)
        return std::nullopt;
    return QString::fromUtf8(pactl.readAllStandardOutput()).trimmed();
}

int soundStreamCount()
{
    const auto streams = askSoundServer({QStringLiteral("list"), QStringLiteral("short"),
                                         QStringLiteral("sink-inputs")});
    if (!streams)
        return -1;
    return streams->isEmpty() ? 0 : int(streams->count(QLatin1Char('\n'))) + 1;
}
