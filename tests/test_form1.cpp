// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/drill_state.h"
#include "drill_window/error_box.h"
#include "drill_window/make_question.h"
#include "outer_frame.h"
#include "scripted_random.h"
#include "test_main.h"
#include "window_fixture.h"

#include <QAbstractButton>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QScopeGuard>
#include <QScrollBar>
#include <QStyle>
#include <QSignalSpy>
#include <QToolTip>
#include <memory>

namespace {

// Expected text colours of the line edits; black is also the default for table rows that name no
// colour.
const QColor kBlack(0, 0, 0);
const QColor kNavy(0, 0, 128);
const QColor kTeal(0, 128, 128);
const QColor kGreen(0, 128, 0);

// Converts to RGB32 because QImage counts two images of different formats as unequal, even when
// they show the same pixels. A file that does not load as a BMP gives a null image.
QImage fileImage(const QString &path)
{
    QImage image(path, "BMP");
    return image.convertToFormat(QImage::Format_RGB32);
}

// Which of the watched widgets Qt painted.
class PaintWatcher : public QObject {
public:
    // The filter takes no ownership of the widget. Qt drops it when the watcher is destroyed, so a
    // watcher may live for one pass of a loop only.
    void watch(QWidget *widget) { widget->installEventFilter(this); }
    // Holds pointers for membership tests only; several paints of one widget leave a single entry.
    QSet<QObject *> painted;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Returning false below lets the event go on to the widget, so watching does not change
        // what is painted.
        if (event->type() == QEvent::Paint)
            painted.insert(watched);
        return false;
    }
};

} // namespace

// Qt Test runs the private slots as tests, takes the rows of a test from the slot of the same name
// ending in _data, and calls init() and cleanup() around each row. Most tests then call
// createWindow(), act on the form through simulated clicks and keys, and compare both the controls
// and the shared state behind drill(). Files and recorded message boxes are reached through
// fixture_.
class Form1Test : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void controlsAsDesigned_data();
    void controlsAsDesigned();
    void kindItemsInTwoColumns();
    void fontsResolveToAJapaneseGothic();
    void printButtonAboveTheKindSelector();
    void tabOrderSkipsReadOnlyBoxes();
    void creationValues();
    void enterPressesTheFocusedButton();
    void kindSelectorStartsOnlyOnAChange();
    void arrowKeysMoveTheKindAndStart();
    void formCreateWithoutMascot_data();
    void formCreateWithoutMascot();
    void errorBoxText_data();
    void errorBoxText();
    void errorBoxLooksAsDesigned();
    void quizStartKeepsACustomTotal_data();
    void quizStartKeepsACustomTotal();
    void quizStartStopsAtAMissingMascot();
    void makeQuestionShowsTheWorkedExample();
    void makeQuestionReseedsOutsidePrinting();
    void resizingMovesNoControl();
    void quitButtonClosesTheWindow();
    void focusElsewhereRepaintsOnlyASelection();

private:
    // Declared outside the slots section so that Qt Test does not run it as a test of its own.
    void createWindow();

    WindowFixture fixture_;
};

void Form1Test::init()
{
    fixture_.prepare();
}

void Form1Test::cleanup()
{
    fixture_.close();
}

// Builds and shows a new form, then waits until it is active. Tests that use the normal start of
// the program call this first; those that change drill() do so afterwards, because creating the
// form sets values there, such as a total of 100.
void Form1Test::createWindow()
{
    // The new form is constructed before the assignment destroys any form held so far, so for a
    // moment both can exist.
    fixture_.form = std::make_unique<TForm1>();
    fixture_.form->show();
    QVERIFY(QTest::qWaitForWindowExposed(fixture_.form.get()));
    fixture_.form->activateWindow();
    // QApplication::focusWidget() is null while no window of the program is active, so the focus
    // checks depend on this wait.
    QVERIFY(QTest::qWaitForWindowActive(fixture_.form.get()));
}

void Form1Test::controlsAsDesigned_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("pixelSize");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<bool>("readOnly");

    // The last two arguments matter for line edits only; the other kinds of control are not
    // checked for colour or read-only state, so their rows leave the defaults.
    auto row = [](const char *name, QRect geometry, const QString &text, int pixels, bool bold,
                  QColor colour = kBlack, bool readOnly = false) {
        // The name serves twice: as the row's label in the test report and as the object name by
        // which the control is looked up.
        QTest::newRow(name) << QString::fromLatin1(name) << geometry << text << pixels << bold << colour << readOnly;
    };
    row("Image1", {136, 176, 105, 105}, {}, 13, false);
    row("Label1", {224, 304, 24, 24}, "＝", 24, false);
    row("Label2", {96, 208, 32, 16}, "問目", 16, false);
    row("Label3", {96, 264, 20, 19}, "％", 19, false);
    row("Label4", {16, 240, 48, 16}, "正解率", 16, false);
    row("Label5", {264, 184, 196, 13}, "コンピュータからのメッセージ", 13, false);
    row("Label6", {264, 296, 128, 16}, "↓答をいれてね！", 16, false);
    row("Label7", {456, 296, 64, 16}, "答の単位", 16, false);
    row("Label9", {24, 296, 32, 16}, "問題", 16, false);
    row("Label10", {96, 168, 32, 16}, "問中", 16, false);
    row("Label11", {280, 256, 64, 16}, "正解は→", 16, false);
    row("Button1", {40, 368, 137, 41}, "スタート", 16, true);
    row("Edit1", {16, 312, 201, 32}, {}, 24, false, kBlack, true);
    row("Edit2", {256, 312, 193, 32}, {}, 24, false, kNavy);
    row("RadioGroup1", {24, 8, 553, 145}, "問題の種類", 16, false);
    row("Button2", {424, 368, 105, 41}, "おしまい", 16, true);
    row("Edit3", {16, 200, 73, 27}, "0", 19, false, kBlack, true);
    row("Edit4", {16, 256, 73, 27}, {}, 19, false, kBlack, true);
    row("Edit5", {456, 312, 105, 32}, {}, 24, false, kNavy, true);
    row("Edit6", {256, 200, 305, 32}, "問題を選んでｽﾀｰﾄﾎﾞﾀﾝ！", 24, false, kTeal, true);
    row("Button3", {232, 368, 137, 41}, "せいかいを見る", 16, true);
    row("Edit7", {16, 160, 73, 27}, "100", 19, false);
    row("CheckBox1", {24, 424, 177, 17}, "何問やるかを決める", 15, true);
    row("Edit8", {352, 248, 209, 32}, {}, 24, false, kGreen);
    row("BitBtn1", {528, 24, 49, 49}, {}, 13, false);
    row("CheckBox2", {280, 424, 265, 17}, "せいすうだけのもんだいにする", 15, true);
}

void Form1Test::controlsAsDesigned()
{
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    QFETCH(QString, text);
    QFETCH(int, pixelSize);
    QFETCH(bool, bold);
    QFETCH(QColor, colour);
    QFETCH(bool, readOnly);
    createWindow();

    // The search goes through all levels of children, so a control is found wherever it sits in
    // the form. The geometry compared below is relative to the control's direct parent.
    auto *control = fixture_.form->findChild<QWidget *>(name);
    QVERIFY(control);
    // Style and font settings may be applied as late as the first polish, so this has to come
    // before the font is read.
    control->ensurePolished();
    QCOMPARE(control->geometry(), geometry);
    QCOMPARE(control->font().pixelSize(), pixelSize);
    QCOMPARE(control->font().bold(), bold);
    // This is the family asked for, not the one Qt found for it; fontsResolveToAJapaneseGothic()
    // checks the latter.
    QCOMPARE(control->font().family(), QStringLiteral("ＭＳ ゴシック"));
    // Compares two truth values: for BitBtn1 the right side is false, so its tooltip must not be
    // empty, while every other row requires an empty one.
    QCOMPARE(control->toolTip().isEmpty(), name != QLatin1String("BitBtn1"));

    // A control that fits none of these casts has only its geometry, font and tooltip checked.
    if (auto *edit = qobject_cast<QLineEdit *>(control)) {
        QCOMPARE(edit->text(), text);
        QCOMPARE(edit->palette().color(QPalette::Text), colour);
        QCOMPARE(edit->palette().color(QPalette::Base), QColor(Qt::white));
        QCOMPARE(edit->isReadOnly(), readOnly);
        QVERIFY(!edit->accessibleName().isEmpty());
    } else if (auto *label = qobject_cast<QLabel *>(control)) {
        QCOMPARE(label->text(), text);
    } else if (auto *button = qobject_cast<QAbstractButton *>(control)) {
        QCOMPARE(button->text(), text);
        // A check box is also a QAbstractButton, so it arrives in this branch and gets one more
        // check: it starts unticked.
        if (auto *check = qobject_cast<QCheckBox *>(control))
            QVERIFY(!check->isChecked());
    } else if (auto *group = qobject_cast<QGroupBox *>(control)) {
        QCOMPARE(group->title(), text);
    }
}

void Form1Test::kindItemsInTwoColumns()
{
    createWindow();
    // The position in this list is the kind number that drill().QuestionKind holds: 3 is metres
    // and kilometres, 10 is ratio and per cent. Other tests use these numbers directly.
    const QStringList texts{"ｍｍ←→ｃｍ", "ｃｍ←→ｍ", "ｍｍ←→ｍ", "ｍ←→ｋｍ", "ｇ←→ｋｇ", "平方ｃｍ←→平方ｍ",
                            "平方ｍ←→平方ｋｍ", "平方ｍ←→ha", "立方ｃｍ←→立方ｍ", "立方ｃｍ←→リットル", "割合←→％"};
    QList<QRadioButton *> items;
    for (int index = 0; index < texts.size(); ++index) {
        auto *item = fixture_.form->RadioGroup1->findChild<QRadioButton *>(QStringLiteral("KindItem%1").arg(index));
        QVERIFY(item);
        QCOMPARE(item->text(), texts[index]);
        // Only the first kind is selected in a new window.
        QCOMPARE(item->isChecked(), index == 0);
        items << item;
    }
    // Eleven items fill a column of six and a column of five, going down first: items 0 to 5 on
    // the left, 6 to 10 on the right.
    for (int row = 0; row < 6; ++row) {
        QCOMPARE(items[row]->x(), items[0]->x());
        // Rows follow each other without a gap, so row 3 must lie exactly three item heights below
        // row 0.
        QCOMPARE(items[row]->y() - items[0]->y(), row * items[0]->height());
        // The right column has no sixth item; row 5 would read items[11], past the end of the
        // list.
        if (row < 5) {
            // Uses the width the left item needs for its text rather than its actual width, so the
            // check is that no text runs under the right column.
            QVERIFY(items[6 + row]->x() > items[row]->x() + items[row]->sizeHint().width());
            QCOMPARE(items[6 + row]->y(), items[row]->y());
        }
    }
    QVERIFY(items[5]->geometry().bottom() < fixture_.form->RadioGroup1->height());
}

void Form1Test::fontsResolveToAJapaneseGothic()
{
    createWindow();
    // The casts give the list a single element type, which the braces need because the three
    // members are of different classes.
    for (QWidget *control : {static_cast<QWidget *>(fixture_.form->Edit1), static_cast<QWidget *>(fixture_.form->Button1),
                             static_cast<QWidget *>(fixture_.form->Label5)}) {
        control->ensurePolished();
        // QFontInfo names the font really in use, so this passes only where IPAGothic is available
        // and the requested family leads to it.
        QCOMPARE(QFontInfo(control->font()).family(), QStringLiteral("IPAGothic"));
    }
    // A second spelling of the family, without the space between the two words, has to lead to the
    // same font.
    QFont printerFace(QStringLiteral("ＭＳゴシック"));
    QCOMPARE(QFontInfo(printerFace).family(), QStringLiteral("IPAGothic"));
}

// The button covers x 528 to 576 and the group box x 24 to 576, so the two overlap and the
// stacking order decides which one gets a click.
void Form1Test::printButtonAboveTheKindSelector()
{
    createWindow();
    QWidget *client = fixture_.form->BitBtn1->parentWidget();
    // The point lies inside both the button and the group box. childAt() returns the topmost child
    // there, so this fails if the group box is raised over the button.
    QCOMPARE(client->childAt(550, 40), fixture_.form->BitBtn1);
    QCOMPARE(fixture_.form->BitBtn1->iconSize(), QSize(33, 33));
    const QImage printer = fixture_.form->BitBtn1->icon().pixmap(QSize(33, 33)).toImage();
    QCOMPARE(printer.size(), QSize(33, 33));
    // The comparison includes alpha: the green corner has to come out opaque, not masked away as a
    // transparent colour.
    QCOMPARE(printer.pixelColor(0, 0), QColor(0, 255, 0));
    QVERIFY(!fixture_.form->windowIcon().pixmap(QSize(32, 32)).isNull());
    QVERIFY(fixture_.form->BitBtn1->text().isEmpty());
}

void Form1Test::tabOrderSkipsReadOnlyBoxes()
{
    createWindow();
    QCOMPARE(QApplication::focusWidget(), fixture_.form->Button1);
    // One full round from Button1 back to itself. The read-only boxes Edit1, Edit3, Edit4, Edit5
    // and Edit6 are left out, and the whole kind selector counts as one stop, at its selected
    // item.
    const QStringList forward{"KindItem0", "Button3", "Button2", "Edit2", "Edit7", "CheckBox1",
                              "Edit8", "BitBtn1", "CheckBox2", "Button1"};
    QStringList visited;
    for (int step = 0; step < forward.size(); ++step) {
        // Each key goes to the control that has the focus at that moment, as it would for a user.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(visited, forward);

    QStringList backward;
    for (int step = 0; step < forward.size(); ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        backward << QApplication::focusWidget()->objectName();
    }
    // The same round in reverse. It can start from Button1 because the forward walk ended there.
    QStringList expectedBackward{"CheckBox2", "BitBtn1", "Edit8", "CheckBox1", "Edit7", "Edit2",
                                 "Button2", "Button3", "KindItem0", "Button1"};
    QCOMPARE(backward, expectedBackward);
}

// Checks what creating the form leaves behind before any input. The window's outer rectangle is
// compared with a retrying check, since the window system may set the frame and position some time
// after the window is shown.
void Form1Test::creationValues()
{
    createWindow();
    const DrillState &state = drill();
    QVERIFY(state.MascotShown);
    QCOMPARE(state.QuestionTotal, 100);
    QVERIFY(!state.CustomTotal);
    QVERIFY(!state.KeyReleased);
    QVERIFY(!state.Printing);
    QVERIFY(!state.WholeOnly);
    QCOMPARE(state.QuestionNo, 0);
    QVERIFY(!state.FirstTry);
    QCOMPARE(fixture_.form->BitBtn1->toolTip(), QStringLiteral("問題を印刷"));
    QCOMPARE(fixture_.form->BitBtn1->toolTipDuration(), 2500);
    // Asked of the button's own style with the button as argument, so that a delay set for this
    // control alone is seen.
    QCOMPARE(fixture_.form->BitBtn1->style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay, nullptr, fixture_.form->BitBtn1), 500);
    QCOMPARE(fixture_.form->Image1->picture(), fileImage(fixture_.assets->path("mascot.bmp")));
    QCOMPARE(fixture_.form->windowTitle(), QStringLiteral("ソラトコ  Ver3.00 R2"));
    // The designed place and size include the frame.
    QTRY_COMPARE(outerFrame(fixture_.form.get()), QRect(9, 16, 604, 489));
    QCOMPARE(QApplication::focusWidget(), fixture_.form->Button1);
    // A normal start shows no message box at all.
    QVERIFY(fixture_.boxes->seen().isEmpty());
}

void Form1Test::enterPressesTheFocusedButton()
{
    createWindow();
    QTest::keyClick(fixture_.form->Button1, Qt::Key_Return);
    QCOMPARE(drill().QuestionNo, 1);
    QCOMPARE(fixture_.form->Edit3->text(), QStringLiteral("1"));
    // Starting the quiz moves the focus on to the answer box, ready for typing.
    QCOMPARE(QApplication::focusWidget(), fixture_.form->Edit2);

    // Space presses it too; the quiz starts over at question 1.
    fixture_.form->Button1->setFocus();
    QTest::keyClick(fixture_.form->Button1, Qt::Key_Space);
    // Still 1 and not 2: the button starts a new quiz instead of going on to the next question.
    QCOMPARE(drill().QuestionNo, 1);
    QCOMPARE(fixture_.form->Edit6->text(), QStringLiteral("答えを入れてリターン"));
}

void Form1Test::kindSelectorStartsOnlyOnAChange()
{
    createWindow();
    auto *first = fixture_.form->RadioGroup1->findChild<QRadioButton *>("KindItem0");
    auto *fourth = fixture_.form->RadioGroup1->findChild<QRadioButton *>("KindItem3");
    // Click on the item's button, not in the empty rest of its row.
    const QPoint onButton(8, first->height() / 2);
    // Item 0 is already selected, so the click changes nothing: the question number stays 0 and
    // the question box stays empty.
    QTest::mouseClick(first, Qt::LeftButton, {}, onButton);
    QCOMPARE(drill().QuestionNo, 0);
    QCOMPARE(fixture_.form->Edit1->text(), QString());

    // Scripted numbers make the drawn question predictable. They have to be pushed before the
    // click, because the click itself draws the question: for kind 3, the values 3 and then 0 give
    // 4 m, to be answered in km.
    ScriptedRandom random;
    random.push(3);
    random.push(0);
    QTest::mouseClick(fourth, Qt::LeftButton, {}, onButton);
    QCOMPARE(drill().QuestionKind, 3);
    QCOMPARE(drill().QuestionNo, 1);
    QCOMPARE(fixture_.form->Edit1->text(), QStringLiteral("     4m"));
    QCOMPARE(fixture_.form->Edit5->text(), QStringLiteral("km"));

    // Clicks the item that is now selected. The unchanged text alone could be chance, but each new
    // question outside printing reseeds once, so a count of 1 proves that only the first click
    // made one.
    QTest::mouseClick(fourth, Qt::LeftButton, {}, onButton);
    QCOMPARE(fixture_.form->Edit1->text(), QStringLiteral("     4m"));
    QCOMPARE(random.reseeds(), 1);
}

void Form1Test::arrowKeysMoveTheKindAndStart()
{
    createWindow();
    QTest::keyClick(fixture_.form->Button1, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("KindItem0"));
    // In a group of radio buttons an arrow key moves the selection along with the focus, so this
    // counts as a change of kind and starts the quiz just as a click does.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QCOMPARE(fixture_.form->selectedKind(), 1);
    QCOMPARE(drill().QuestionKind, 1);
    QCOMPARE(drill().QuestionNo, 1);
    QCOMPARE(fixture_.form->Edit5->text().isEmpty(), false);
    // The quiz takes the focus to the answer box, and the arrow key leaves it there.
    QCOMPARE(QApplication::focusWidget(), fixture_.form->Edit2);
}

void Form1Test::formCreateWithoutMascot_data()
{
    QTest::addColumn<QByteArray>("mascot"); // empty: no file at all
    QTest::addColumn<QString>("message");
    QTest::newRow("missing") << QByteArray() << QStringLiteral("ファイル mascot.bmp は開けません.");
    // The file exists but does not hold a bitmap, which must give a different message from a file
    // that cannot be opened.
    QTest::newRow("not a bitmap") << QByteArray("\x89PNG\r\n\x1a\n not really") << QStringLiteral("ビットマップイメージが不正です.");
}

// A failed picture ends the setup of the form early. The checks below pin down what is left
// undone: the boxes still show their own names, the total is 0 and the print button has no
// tooltip.
void Form1Test::formCreateWithoutMascot()
{
    QFETCH(QByteArray, mascot);
    QFETCH(QString, message);
    // The file has to be changed before the form is constructed, since construction reads it.
    fixture_.assets->remove("mascot.bmp");
    if (!mascot.isEmpty())
        fixture_.assets->write("mascot.bmp", mascot);

    fixture_.form = std::make_unique<TForm1>();
    // The box came before the window was shown, and the window still comes up.
    QCOMPARE(fixture_.boxes->texts(), QStringList{message});
    QVERIFY(!fixture_.form->isVisible());
    // This builds a second form instead of showing the first. The check of the recorded messages
    // stands before it because the second construction reads the same bad file again.
    createWindow();

    for (int index = 1; index <= 8; ++index) {
        const QString name = QStringLiteral("Edit%1").arg(index);
        QCOMPARE(fixture_.form->findChild<QLineEdit *>(name)->text(), name);
    }
    // RGB32 again, so that the comparison is about the pixels and not the format.
    QImage blank(81, 81, QImage::Format_RGB32);
    blank.fill(Qt::white);
    QCOMPARE(fixture_.form->Image1->picture(), blank);
    QVERIFY(fixture_.form->BitBtn1->toolTip().isEmpty());
    QCOMPARE(drill().QuestionTotal, 0);
    QVERIFY(!drill().MascotShown);
}

// The rows follow character codes: a point is added when the last character lies above the point
// itself, which is 0x2E. So "a/" (0x2F) becomes "a/.", while "a-" (0x2D), a closing parenthesis,
// an exclamation mark and a blank stay as they are.
void Form1Test::errorBoxText_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("shown");
    QTest::newRow("letter") << "abc" << "abc.";
    QTest::newRow("digit") << "code 5" << "code 5.";
    QTest::newRow("Japanese") << "ちがう" << "ちがう.";
    // The Japanese full stop does not count as an end mark, so an ASCII point follows it.
    QTest::newRow("full-width stop") << "ちがう。" << "ちがう。.";
    QTest::newRow("exclamation") << "stop!" << "stop!";
    QTest::newRow("point") << "done." << "done.";
    QTest::newRow("blank") << "trailing " << "trailing ";
    QTest::newRow("parenthesis") << "(x)" << "(x)";
    QTest::newRow("hyphen") << "a-" << "a-";
    QTest::newRow("slash, above the point") << "a/" << "a/.";
    // An empty message has no last character to judge and stays empty.
    QTest::newRow("empty") << "" << "";
}

void Form1Test::errorBoxText()
{
    QFETCH(QString, message);
    QFETCH(QString, shown);
    // The leading :: selects the free function; without it the name would mean this test slot,
    // which hides it inside the class.
    QCOMPARE(QString::fromStdString(::errorBoxText(message.toStdString())), shown);
}

void Form1Test::errorBoxLooksAsDesigned()
{
    createWindow();
    // Removed only after the window is up, so the box comes from starting the quiz and not from
    // creating the form. The count of 1 below depends on this order.
    fixture_.assets->remove("mascot.bmp");
    QTest::mouseClick(fixture_.form->Button1, Qt::LeftButton);
    QCOMPARE(fixture_.boxes->seen().size(), 1);
    const ModalBoxCatcher::Seen box = fixture_.boxes->seen().first();
    QCOMPARE(box.title, QStringLiteral("ソラトコ"));
    QCOMPARE(box.icon, QMessageBox::Critical);
    QCOMPARE(box.buttons, QStringList{QStringLiteral("OK")});
    QCOMPARE(box.text, QStringLiteral("ファイル mascot.bmp は開けません."));
    // The window carries on after OK.
    QVERIFY(fixture_.form->isVisible());
}

void Form1Test::quizStartKeepsACustomTotal_data()
{
    QTest::addColumn<bool>("custom");
    QTest::addColumn<int>("total");
    QTest::addColumn<int>("expected");
    QTest::newRow("custom total kept") << true << 20 << 20;
    // The flag decides, not the number: a total of 0 that the user chose is kept and is not
    // replaced by 100.
    QTest::newRow("custom zero kept") << true << 0 << 0;
    QTest::newRow("no custom total") << false << 20 << 100;
}

void Form1Test::quizStartKeepsACustomTotal()
{
    QFETCH(bool, custom);
    QFETCH(int, total);
    QFETCH(int, expected);
    createWindow();
    // Set after createWindow(), which would otherwise overwrite both values.
    drill().CustomTotal = custom;
    drill().QuestionTotal = total;
    // Left over from an earlier answer; the start has to clear it.
    fixture_.form->Edit8->setText("old answer");
    QTest::mouseClick(fixture_.form->Button1, Qt::LeftButton);
    QCOMPARE(drill().QuestionTotal, expected);
    QCOMPARE(fixture_.form->Edit7->text(), QString::number(expected));
    QCOMPARE(fixture_.form->Edit8->text(), QString());
    QCOMPARE(drill().QuestionNo, 1);
    QVERIFY(drill().FirstTry);
    QVERIFY(!drill().AnswerShown);
    QCOMPARE(fixture_.form->Button3->text(), QStringLiteral("せいかいを見る"));
}

// Shows the order of steps in a quiz start by making the picture fail halfway. Values reset by
// then belong to the steps before the picture; values that keep their old content belong to the
// steps after it.
void Form1Test::quizStartStopsAtAMissingMascot()
{
    createWindow();
    // A complete first start supplies a question and a unit whose survival can be checked after
    // the failed one.
    QTest::mouseClick(fixture_.form->Button1, Qt::LeftButton);
    const QString question = fixture_.form->Edit1->text();
    const QString unit = fixture_.form->Edit5->text();
    // These values differ from what a start writes, so each check can tell a step that ran from
    // one that did not. With no custom total, for example, a complete start would turn 30 into
    // 100.
    drill().CorrectCount = 3;
    drill().CorrectRate = 50;
    drill().MascotShown = false;
    drill().QuestionTotal = 30;
    fixture_.form->Edit7->setText("30");
    fixture_.form->setMessageColour(Qt::red);
    fixture_.form->Edit2->setText("typed");

    fixture_.assets->remove("mascot.bmp");
    QTest::mouseClick(fixture_.form->Button1, Qt::LeftButton);
    QCOMPARE(fixture_.boxes->texts(), QStringList{"ファイル mascot.bmp は開けません."});
    const DrillState &state = drill();
    QCOMPARE(state.QuestionNo, 0);
    QCOMPARE(state.CorrectCount, 0);
    QCOMPARE(state.CorrectRate, 0);
    QVERIFY(state.FirstTry);
    QVERIFY(!state.AnswerShown);
    QCOMPARE(fixture_.form->Edit2->text(), QString());
    // Not the caption of a complete start, which ends with the one checked in
    // quizStartKeepsACustomTotal(); that one is put in place after the picture.
    QCOMPARE(fixture_.form->Button3->text(), QStringLiteral("答を見る"));
    QCOMPARE(fixture_.form->Edit6->text(), QStringLiteral("答えを入れてリターン"));
    QCOMPARE(fixture_.form->Edit6->palette().color(QPalette::Text), kTeal);
    // Steps after the picture did not run.
    QVERIFY(!state.MascotShown);
    QCOMPARE(state.QuestionTotal, 30);
    QCOMPARE(fixture_.form->Edit7->text(), QStringLiteral("30"));
    QCOMPARE(fixture_.form->Edit1->text(), question);
    QCOMPARE(fixture_.form->Edit5->text(), unit);
    // The box still shows the 1 of the first start although the state is already back at 0; making
    // a question is what refreshes it.
    QCOMPARE(fixture_.form->Edit3->text(), QStringLiteral("1"));
}

void Form1Test::makeQuestionShowsTheWorkedExample()
{
    createWindow();
    ScriptedRandom random;
    // Kind 10 asks for a ratio as a percentage: with the scripted values 50 and 1 the question is
    // 0.5 and the answer 0.5 × 100 = 50.
    drill().QuestionKind = 10;
    drill().CorrectRate = 66;
    drill().QuestionNo = 4;
    random.push(50);
    random.push(1);
    // MakeQuestion() must leave the message box alone; this text would show if it wrote there.
    fixture_.form->Edit6->setText("kept");
    MakeQuestion();
    const DrillState &state = drill();
    QCOMPARE(fixture_.form->Edit1->text(), QStringLiteral("  0.5"));
    QCOMPARE(fixture_.form->Edit5->text(), QStringLiteral("％"));
    // The number goes up by one with each question, here from 4 to 5.
    QCOMPARE(fixture_.form->Edit3->text(), QStringLiteral("5"));
    QCOMPARE(fixture_.form->Edit4->text(), QStringLiteral("66"));
    QCOMPARE(fixture_.form->Edit6->text(), QStringLiteral("kept"));
    QCOMPARE(state.AnswerValue, 50.0);
    // The leading blanks are part of the stored text, so the padding is checked too.
    QCOMPARE(QString::fromStdString(state.AnswerText), QStringLiteral("    50"));
    QCOMPARE(QString::fromStdString(state.AnswerUnit), QStringLiteral("％"));
    QCOMPARE(QApplication::focusWidget(), fixture_.form->Edit2);
}

void Form1Test::makeQuestionReseedsOutsidePrinting()
{
    createWindow();
    ScriptedRandom random;
    MakeQuestion();
    MakeQuestion();
    QCOMPARE(random.reseeds(), 2);
    // Two calls outside printing reseeded twice. With this flag set, two more calls have to leave
    // the count at 2, so a printed series runs on from one seed.
    drill().Printing = true;
    MakeQuestion();
    MakeQuestion();
    QCOMPARE(random.reseeds(), 2);
}

void Form1Test::resizingMovesNoControl()
{
    createWindow();
    // Smaller than the designed area, so scroll bars must appear while the controls keep their
    // places. The checks retry because layout and scroll bars follow the resize with a delay.
    fixture_.form->resize(300, 200);
    QTRY_VERIFY(fixture_.form->horizontalScrollBar()->isVisible());
    QVERIFY(fixture_.form->verticalScrollBar()->isVisible());
    QCOMPARE(fixture_.form->Edit6->geometry(), QRect(256, 200, 305, 32));
    fixture_.form->resize(900, 700);
    QTRY_VERIFY(!fixture_.form->horizontalScrollBar()->isVisible());
    QCOMPARE(fixture_.form->Edit6->pos(), QPoint(256, 200));
    // The position within the whole form equals the position within the parent, so the content is
    // neither centred in the larger window nor left scrolled.
    QCOMPARE(fixture_.form->Edit6->mapTo(fixture_.form.get(), QPoint()), QPoint(256, 200));
}

void Form1Test::quitButtonClosesTheWindow()
{
    createWindow();
    // Quitting in the middle of a quiz has to close the window as well, without a box asking for
    // confirmation.
    QTest::mouseClick(fixture_.form->Button1, Qt::LeftButton);
    QTest::mouseClick(fixture_.form->Button2, Qt::LeftButton);
    QVERIFY(!fixture_.form->isVisible());
    QVERIFY(fixture_.boxes->seen().isEmpty());
}

// A box over the window, or any other window, makes it inactive. Windows
// greys a selection in an inactive window, and Qt repaints every control
// whose colours differ between the two: only a line edit that holds a
// selection keeps that look, so nothing else of the window is repainted
// when it loses or regains the focus.
void Form1Test::focusElsewhereRepaintsOnlyASelection()
{
    // A copy to build on and to restore from. The guard below refers to it, so it has to be
    // declared first and outlive the guard.
    const QPalette platform = QApplication::palette();
    QPalette windowsLike = platform;
    windowsLike.setColor(QPalette::Inactive, QPalette::Highlight, platform.color(QPalette::Active, QPalette::Window));
    windowsLike.setColor(QPalette::Inactive, QPalette::HighlightedText,
                         platform.color(QPalette::Active, QPalette::Text));
    // Set before the window is created, so that the form sees these colours from the start. The
    // guard puts the old palette back even when a check leaves the function early.
    QApplication::setPalette(windowsLike);
    const auto restore = qScopeGuard([&] { QApplication::setPalette(platform); });
    createWindow();
    TForm1 &form = *fixture_.form;
    const auto inactiveHighlight = [](const QWidget *control) {
        return control->palette().color(QPalette::Inactive, QPalette::Highlight);
    };
    form.Edit1->setText(QStringLiteral("    3cm"));
    QCoreApplication::processEvents(); // the new text's own deferred work ends its selection
    form.Edit1->selectAll();
    QCOMPARE(inactiveHighlight(form.Edit1), windowsLike.color(QPalette::Inactive, QPalette::Highlight));
    QCOMPARE(form.Edit1->palette().color(QPalette::Inactive, QPalette::HighlightedText),
             windowsLike.color(QPalette::Inactive, QPalette::HighlightedText));
    // Edit2 holds no selection, so its inactive colour equals its active one and a change of
    // activity gives it nothing to repaint.
    QCOMPARE(inactiveHighlight(form.Edit2), windowsLike.color(QPalette::Active, QPalette::Highlight));

    // The control with the focus shows it only in the active window (and
    // its group is drawn under it).
    QWidget *focused = form.focusWidget();
    QVERIFY(focused && !qobject_cast<QLineEdit *>(focused));
    QList<QWidget *> others;
    // Collects the controls that must stay unpainted. Edit1, the focused control and the parents
    // of the latter are left out, since these may be repainted.
    for (QWidget *control : form.findChildren<QWidget *>()) {
        if ((qobject_cast<QAbstractButton *>(control) || qobject_cast<QLabel *>(control)
             || qobject_cast<QGroupBox *>(control) || qobject_cast<QLineEdit *>(control) || control == form.Image1)
            && control != form.Edit1 && control != focused && !control->isAncestorOf(focused))
            others << control;
    }
    // Guards against a filter that matches too little, with which the loops below would pass
    // without checking much. The 26 controls of the design table and the 11 kind items leave room
    // above this limit.
    QVERIFY(others.size() > 25);

    QWidget elsewhere;
    // The form's frame ends at x = 9 + 604 = 613, so this window stands clear of it. An overlap
    // could cause repaints of its own when the window is shown or hidden.
    elsewhere.setGeometry(700, 16, 160, 90);
    // First the form loses activity, then it regains it. Each pass has a new watcher, so paints
    // from the first pass cannot count in the second.
    for (bool formActive : {false, true}) {
        PaintWatcher watcher;
        for (QWidget *control : others)
            watcher.watch(control);
        watcher.watch(form.Edit1);
        if (formActive) {
            elsewhere.hide();
            form.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&form));
        } else {
            elsewhere.show();
            elsewhere.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&elsewhere));
        }
        // The selection's repaint shows that the change of focus was taken
        // in; the window's other controls would be repainted along with it.
        QTRY_VERIFY(watcher.painted.contains(form.Edit1));
        for (QWidget *control : others)
            QVERIFY2(!watcher.painted.contains(control), qPrintable(control->objectName()));
    }
    form.Edit1->deselect();
    // Without a selection the box falls back to equal colours for both states, like the other line
    // edits.
    QCOMPARE(inactiveHighlight(form.Edit1), windowsLike.color(QPalette::Active, QPalette::Highlight));

    // Another theme: the window's controls take on its colours.
    QPalette otherTheme = windowsLike;
    // Without a colour group this sets the role for all groups, which is why both the active and
    // the inactive colour are checked below.
    otherTheme.setColor(QPalette::Button, QColor(200, 220, 240));
    QApplication::setPalette(otherTheme);
    // The event is sent by hand, as a change of theme in the system would bring it. sendEvent()
    // handles it before returning, so the event may live on the stack and the colours can be
    // compared at once.
    QEvent themeChange(QEvent::ThemeChange);
    QCoreApplication::sendEvent(&form, &themeChange);
    for (QWidget *control : {static_cast<QWidget *>(form.Button1), static_cast<QWidget *>(form.KindItem0),
                             static_cast<QWidget *>(form.Edit2)}) {
        QCOMPARE(control->palette().color(QPalette::Active, QPalette::Button), QColor(200, 220, 240));
        QCOMPARE(control->palette().color(QPalette::Inactive, QPalette::Button), QColor(200, 220, 240));
    }
}

// The class with Q_OBJECT is declared in a source file, so its generated moc code has to be
// included here, after the class.
SORATOKO_TEST_MAIN(Form1Test)
#include "test_form1.moc"
