// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Whether the worksheet maker may open its window: by the display on Linux,
// by the interactive desktop on Windows, where DISPLAY means nothing.
#include "qt_setup/display_presence.h"

#include <QTest>

class DisplayPresenceTest : public QObject {
    Q_OBJECT
private slots:
    void followsTheSystemsOwnSign();
};

void DisplayPresenceTest::followsTheSystemsOwnSign()
{
    const QByteArray display = qgetenv("DISPLAY"), wayland = qgetenv("WAYLAND_DISPLAY");
    qunsetenv("DISPLAY");
    qunsetenv("WAYLAND_DISPLAY");
#ifdef Q_OS_WIN
    // Run as a user's program, under wine as on a desktop.
    QVERIFY(hasDisplay());
#else
    QVERIFY(!hasDisplay());
    qputenv("WAYLAND_DISPLAY", "wayland-0");
    QVERIFY(hasDisplay());
    qunsetenv("WAYLAND_DISPLAY");
    qputenv("DISPLAY", ":0");
    QVERIFY(hasDisplay());
#endif
    qputenv("DISPLAY", display);
    qputenv("WAYLAND_DISPLAY", wayland);
}

QTEST_GUILESS_MAIN(DisplayPresenceTest)
#include "test_display_presence.moc"
