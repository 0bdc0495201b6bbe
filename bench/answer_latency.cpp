// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Answer latency on the real window: answers typed with real key events,
// right and wrong in turn, with the pictures and sounds of feedback read
// afresh as the program does. Measures the time from the Enter key event to
// the end of its handler, by which the next question (after a right answer)
// or the rate (after a wrong one) has been set.
//
//   answer_latency ASSET_FOLDER [ANSWERS]
// prints: answers=<n> median_ms=<ms> p99_ms=<ms> max_ms=<ms>
#include "drill_window/drill_setup.h"
#include "qt_setup/application_setup.h"
#include "core/drill_state.h"
#include "drill_window/tform1.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <vector>

int main(int argc, char *argv[])
{
    prepareWindowEnvironment();
    QApplication application(argc, argv);
    setUpApplication(application);
    if (argc < 2 || !QDir::setCurrent(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "usage: answer_latency ASSET_FOLDER [ANSWERS]\n");
        return 2;
    }
    const int answers = argc > 2 ? std::atoi(argv[2]) : 1000;

    TForm1 window;
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return 1;
    window.CheckBox1->setChecked(false);
    QTest::mouseClick(window.Button1, Qt::LeftButton);

    QElapsedTimer clock;
    std::vector<double> latencies;
    latencies.reserve(static_cast<std::size_t>(answers));
    for (int answer = 0; answer < answers; ++answer) {
        const bool right = answer % 2 == 0;
        QString typed = QString::fromStdString(drill().AnswerText).trimmed();
        if (!right)
            typed += QLatin1Char('9');
        window.Edit2->clear();
        QTest::keyClicks(window.Edit2, typed);

        QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        clock.start();
        QApplication::sendEvent(window.Edit2, &press);
        latencies.push_back(clock.nsecsElapsed() / 1e6);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        QApplication::sendEvent(window.Edit2, &release);
        QApplication::processEvents(); // paint, as a child would see it
    }

    std::sort(latencies.begin(), latencies.end());
    auto at = [&](double share) { return latencies[static_cast<std::size_t>(share * (latencies.size() - 1))]; };
    std::printf("answers=%d median_ms=%.3f p99_ms=%.3f max_ms=%.3f\n", answers, at(0.5), at(0.99), latencies.back());
    return 0;
}
