// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "x_keys.h"

#include <QProcess>
#include <QTest>

// Runs xdotool as a child process and polls it to its end; failing to start, crashing or a nonzero
// exit code gives false.
bool pressKeys(const QStringList &keys)
{
    QProcess process;
    process.start(QStringLiteral("xdotool"),
                  QStringList{QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("30")} + keys);
    if (!process.waitForStarted())
        return false;
    // Blocking in waitForFinished() here would stop the event loop.
    while (process.state() != QProcess::NotRunning)
        QTest::qWait(10);
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}
