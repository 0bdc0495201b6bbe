// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/drill_state.h"
#include "core/seeded_random.h"
#include "test_main.h"
#include "window_fixture.h"

#include <QAudioSink>
#include <QFile>
#include <unistd.h>
#if defined(__SANITIZE_ADDRESS__)
extern "C" std::size_t __sanitizer_get_current_allocated_bytes(); // the sanitizer's runtime
#endif
#include <QKeyEvent>
#include <QRadioButton>

namespace {

// The memory the program holds. Under AddressSanitizer the resident size
// mostly follows the sanitizer's own quarantine and caches, so its count of
// live heap bytes is taken instead.
qint64 heldBytes()
{
#if defined(__SANITIZE_ADDRESS__)
    return static_cast<qint64>(__sanitizer_get_current_allocated_bytes());
#else
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.value(1).toLongLong() * sysconf(_SC_PAGESIZE);
#endif
}

// Real draws, with a count of the quiz starts' reseeding: every question
// drawn outside a print run reseeds once.
class CountingRandom final : public RandomSource {
public:
    CountingRandom() { setRandomSource(this); }
    ~CountingRandom() override { setRandomSource(nullptr); }
    void reseedFromClock() override
    {
        ++reseeds;
        draws_.reseedFromClock();
    }
    std::int32_t below(std::int32_t bound) override { return draws_.below(bound); }

    int reseeds = 0;

private:
    SeededRandom draws_{4711};
};

} // namespace

// A day of drilling on the real window: the memory it holds stays flat.
class SoakTest : public QObject {
    Q_OBJECT
private slots:
    void init() { QVERIFY(fixture_.open()); }
    void cleanup() { fixture_.close(); }
    void tenThousandAnswersAndFiveHundredStarts();

private:
    void answer(bool right);
    WindowFixture fixture_;
};

void SoakTest::answer(bool right)
{
    TForm1 &form = *fixture_.form;
    QString typed = QString::fromStdString(drill().AnswerText).trimmed();
    if (!right)
        typed += QLatin1Char('9');
    form.Edit2->setText({});
    QTest::keyClicks(form.Edit2, typed);
    QTest::keyClick(form.Edit2, Qt::Key_Return);
}

void SoakTest::tenThousandAnswersAndFiveHundredStarts()
{
    constexpr int kAnswers = 10000;
    constexpr int kAnswersPerQuiz = 20;
    constexpr int kWarmUp = 1000;
    constexpr qint64 kAllowedGrowth = 2 * 1024 * 1024;
    TForm1 &form = *fixture_.form;

    CountingRandom random;
    qint64 afterWarmUp = 0;
    int starts = 0;
    for (int count = 0; count < kAnswers; ++count) {
        if (count % kAnswersPerQuiz == 0) {
            // Each quiz starts once, from a click: choosing another kind
            // starts it; choosing the kind on show does not, and Start does.
            auto *item = form.RadioGroup1->findChild<QRadioButton *>(QStringLiteral("KindItem%1").arg(starts % 11));
            const int reseedsBefore = random.reseeds;
            if (item->isChecked())
                QTest::mouseClick(form.Button1, Qt::LeftButton);
            else
                item->click();
            QCOMPARE(random.reseeds - reseedsBefore, 1);
            QCOMPARE(drill().QuestionNo, 1);
            QCOMPARE(form.selectedKind(), starts % 11);
            ++starts;
        }
        answer(count % 3 != 0);
        if (count % 7 == 0)
            QTest::mouseClick(form.Button3, Qt::LeftButton);
        QApplication::processEvents();
        if (count == kWarmUp)
            afterWarmUp = heldBytes();
        if (count % kWarmUp == 0)
            qInfo("after %d answers: %lld kB held", count, heldBytes() / 1024);
    }
    const qint64 atEnd = heldBytes();
    QVERIFY(afterWarmUp > 0);
    qInfo("memory held after warm-up %lld kB, at the end %lld kB", afterWarmUp / 1024, atEnd / 1024);
    QCOMPARE(starts, kAnswers / kAnswersPerQuiz);
    QVERIFY(fixture_.boxes->seen().isEmpty());
    // Nothing piles up: one picture on show and at most one sound output.
    QVERIFY(form.MediaPlayer1->isOutputOpen());
    QCOMPARE(form.findChildren<QAudioSink *>().size() + (form.MediaPlayer1->output() && !form.MediaPlayer1->output()->parent() ? 1 : 0), 1);
    QVERIFY2(atEnd - afterWarmUp <= kAllowedGrowth,
             qPrintable(QStringLiteral("grew by %1 kB").arg((atEnd - afterWarmUp) / 1024)));
}

SORATOKO_TEST_MAIN(SoakTest)
#include "test_soak.moc"
