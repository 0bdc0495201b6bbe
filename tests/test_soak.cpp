#include "drill_state.h"
#include "test_main.h"
#include "window_fixture.h"

#include <QFile>
#include <QKeyEvent>
#include <QRadioButton>
#include <unistd.h>

namespace {

// Resident memory of this process, from the kernel's own count.
qint64 residentBytes()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.value(1).toLongLong() * sysconf(_SC_PAGESIZE);
}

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

    qint64 afterWarmUp = 0;
    int starts = 0;
    for (int count = 0; count < kAnswers; ++count) {
        if (count % kAnswersPerQuiz == 0) {
            form.RadioGroup1->findChild<QRadioButton *>(QStringLiteral("KindItem%1").arg(starts % 11))->click();
            if (starts % 11 == form.selectedKind() && count > 0)
                QTest::mouseClick(form.Button1, Qt::LeftButton);
            ++starts;
        }
        answer(count % 3 != 0);
        if (count % 7 == 0)
            QTest::mouseClick(form.Button3, Qt::LeftButton);
        QApplication::processEvents();
        if (count == kWarmUp)
            afterWarmUp = residentBytes();
    }
    const qint64 atEnd = residentBytes();
    qInfo("resident memory after warm-up %lld kB, at the end %lld kB", afterWarmUp / 1024, atEnd / 1024);
    QCOMPARE(starts, kAnswers / kAnswersPerQuiz);
    QVERIFY(fixture_.boxes->seen().isEmpty());
    QVERIFY2(atEnd - afterWarmUp <= kAllowedGrowth,
             qPrintable(QStringLiteral("grew by %1 kB").arg((atEnd - afterWarmUp) / 1024)));
}

SORATOKO_TEST_MAIN(SoakTest)
#include "test_soak.moc"
