// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A child at the keyboard, with real key events from the X server: the
// window runs on a virtual X display (tests/on_virtual_display.sh) and
// xdotool presses the keys, as a keyboard would.
#include "core/drill_state.h"
#include "test_main.h"
#include "window_fixture.h"
#include "x_keys.h"

#include <QInputDialog>
#include <QLineEdit>
#include <QProcess>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTimer>

namespace {

// Whether the input method is switched on in the field that has the focus,
// as fcitx5 itself tells: it learns of a new field a little after Qt does.
bool inputMethodOn()
{
    QProcess remote;
    remote.start(QStringLiteral("fcitx5-remote"), {});
    if (!remote.waitForFinished(5000))
        return false;
    return remote.readAllStandardOutput().trimmed() == "2";
}

} // namespace

class KeyboardOnX11Test : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void aQuizByKeyboardAlone();
    void arrowKeysGoInItemOrder_data();
    void arrowKeysGoInItemOrder();
    void inputMethodLeavesTheAnswerBoxAlone();
    void inputMethodLeavesTheCountBoxAlone();

private:
    QRadioButton *kindItem(int kind) const;

    WindowFixture fixture_;
};

void KeyboardOnX11Test::initTestCase()
{
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
}

void KeyboardOnX11Test::init()
{
    fixture_.prepare();
    fixture_.form = std::make_unique<TForm1>();
    fixture_.form->show();
    // No window manager hands out the focus here; the window takes it.
    fixture_.form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(fixture_.form.get()));
}

void KeyboardOnX11Test::cleanup()
{
    fixture_.close();
}

QRadioButton *KeyboardOnX11Test::kindItem(int kind) const
{
    return fixture_.form->RadioGroup1->findChild<QRadioButton *>(QStringLiteral("KindItem%1").arg(kind));
}

void KeyboardOnX11Test::aQuizByKeyboardAlone()
{
    TForm1 &form = *fixture_.form;
    QTRY_COMPARE(QApplication::focusWidget(), form.Button1);

    QVERIFY(pressKeys({"Tab"}));
    QTRY_COMPARE(QApplication::focusWidget(), kindItem(0));
    QVERIFY(pressKeys({"Down"}));
    QTRY_COMPARE(drill().QuestionNo, 1);
    QCOMPARE(form.selectedKind(), 1);
    QCOMPARE(drill().QuestionKind, 1);
    QTRY_COMPARE(QApplication::focusWidget(), form.Edit2);

    QVERIFY(pressKeys({"1", "2"}));
    QTRY_COMPARE(form.Edit2->text(), QStringLiteral("12"));

    // Back to the selector the way a child would, and on to the next kind.
    QVERIFY(pressKeys({"shift+Tab", "shift+Tab", "shift+Tab"}));
    QTRY_COMPARE(QApplication::focusWidget(), kindItem(1));
    QVERIFY(pressKeys({"Right"}));
    QTRY_COMPARE(drill().QuestionKind, 2);
    QTRY_COMPARE(QApplication::focusWidget(), form.Edit2);
    QVERIFY(fixture_.boxes->seen().isEmpty());
}

void KeyboardOnX11Test::arrowKeysGoInItemOrder_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("to");
    // Up and Left on the top of the right column, Right at the foot of the
    // left one: by screen position Qt would go elsewhere or nowhere.
    QTest::newRow("up from 6") << 6 << "Up" << 5;
    QTest::newRow("left from 6") << 6 << "Left" << 5;
    QTest::newRow("down from 5") << 5 << "Down" << 6;
    QTest::newRow("right from 5") << 5 << "Right" << 6;
    QTest::newRow("down from 10, round") << 10 << "Down" << 0;
    QTest::newRow("right from 10, round") << 10 << "Right" << 0;
    QTest::newRow("up from 0, round") << 0 << "Up" << 10;
    QTest::newRow("left from 0, round") << 0 << "Left" << 10;
}

void KeyboardOnX11Test::arrowKeysGoInItemOrder()
{
    QFETCH(int, from);
    QFETCH(QString, key);
    QFETCH(int, to);
    TForm1 &form = *fixture_.form;
    kindItem(from)->setChecked(true);
    kindItem(from)->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), kindItem(from));
    drill().QuestionNo = 7;

    QVERIFY(pressKeys({key}));
    QTRY_COMPARE(form.selectedKind(), to);
    QCOMPARE(drill().QuestionKind, to);
    // A new quiz of the new kind, with the focus ready for the answer.
    QCOMPARE(drill().QuestionNo, 1);
    QTRY_COMPARE(QApplication::focusWidget(), form.Edit2);
}

void KeyboardOnX11Test::inputMethodLeavesTheAnswerBoxAlone()
{
    if (qEnvironmentVariableIsEmpty("QT_IM_MODULE"))
        QSKIP("runs with an input method switched on: see the input-method run of this test");
    TForm1 &form = *fixture_.form;
    QVERIFY(pressKeys({"Return"}));
    QTRY_COMPARE(QApplication::focusWidget(), form.Edit2);

    form.Edit2->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), form.Edit2);
    QVERIFY(pressKeys({"1", "2"}));
    QTRY_COMPARE(form.Edit2->text(), QStringLiteral("12"));

    // The question-count box is an ordinary box: the input method is on
    // there, and the same keys come out full-width once committed.
    form.Edit7->setText({});
    form.Edit7->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), form.Edit7);
    QTRY_VERIFY_WITH_TIMEOUT(inputMethodOn(), 20000);
    QVERIFY(pressKeys({"1", "2", "Return"}));
    QTRY_COMPARE(form.Edit7->text(), QStringLiteral("１２"));

    form.Edit2->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), form.Edit2);

    // Typed straight through, the answer is judged as typed.
    const double answer = drill().AnswerValue;
    form.Edit2->setText(QString::number(answer, 'f', 6));
    QVERIFY(pressKeys({"End", "Return"}));
    QTRY_COMPARE(form.Edit6->text(), QStringLiteral("せいかいです！！"));
}

// The count box takes digits as the answer box does, with the input method
// switched on everywhere else: 5 is five, not "５", which is no number.
void KeyboardOnX11Test::inputMethodLeavesTheCountBoxAlone()
{
    if (qEnvironmentVariableIsEmpty("QT_IM_MODULE"))
        QSKIP("runs with an input method switched on: see the input-method run of this test");
    TForm1 &form = *fixture_.form;
    // The box runs a loop of its own; this timer answers it from inside.
    QString typed;
    bool answered = false;
    QTimer inside;
    connect(&inside, &QTimer::timeout, this, [&] {
        auto *box = qobject_cast<QInputDialog *>(QApplication::activeModalWidget());
        if (!box || answered)
            return;
        answered = true;
        auto *field = box->findChild<QLineEdit *>();
        QTRY_COMPARE(QApplication::focusWidget(), field);
        // fcitx5 learns of a new field a little after Qt does.
        QTest::qWait(1500);
        QVERIFY(pressKeys({"5"}));
        QTest::qWait(300);
        typed = field->text();
        QVERIFY(pressKeys({"Return"}));
        QTest::qWait(500);
        if (box->isVisible())
            box->reject(); // the method kept the key: the box would wait for good
    });
    inside.start(50);
    form.CheckBox1->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), form.CheckBox1);
    QVERIFY(pressKeys({"space"}));
    QTRY_VERIFY(answered);
    QCOMPARE(typed, QStringLiteral("5"));
    QTRY_COMPARE(drill().QuestionTotal, 5);
    QVERIFY(fixture_.boxes->seen().isEmpty());
}

SORATOKO_TEST_MAIN(KeyboardOnX11Test)
#include "test_keyboard_on_x11.moc"
