#include "asset_folder.h"
#include "drill_state.h"
#include "error_box.h"
#include "make_question.h"
#include "modal_box_catcher.h"
#include "scripted_random.h"
#include "test_main.h"
#include "tform1.h"

#include <QFontInfo>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QSignalSpy>
#include <QToolTip>
#include <memory>

namespace {

const QColor kBlack(0, 0, 0);
const QColor kNavy(0, 0, 128);
const QColor kTeal(0, 128, 128);
const QColor kGreen(0, 128, 0);

QImage fileImage(const QString &path)
{
    QImage image(path, "BMP");
    return image.convertToFormat(QImage::Format_RGB32);
}

} // namespace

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

private:
    void createWindow();

    std::unique_ptr<AssetFolder> assets_;
    std::unique_ptr<ModalBoxCatcher> boxes_;
    std::unique_ptr<TForm1> form_;
};

void Form1Test::init()
{
    drill() = DrillState{};
    assets_ = std::make_unique<AssetFolder>();
    boxes_ = std::make_unique<ModalBoxCatcher>();
}

void Form1Test::cleanup()
{
    form_.reset();
    boxes_.reset();
    assets_.reset();
}

void Form1Test::createWindow()
{
    form_ = std::make_unique<TForm1>();
    form_->show();
    QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
    form_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form_.get()));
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

    auto row = [](const char *name, QRect geometry, const QString &text, int pixels, bool bold,
                  QColor colour = kBlack, bool readOnly = false) {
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

    auto *control = form_->findChild<QWidget *>(name);
    QVERIFY(control);
    control->ensurePolished();
    QCOMPARE(control->geometry(), geometry);
    QCOMPARE(control->font().pixelSize(), pixelSize);
    QCOMPARE(control->font().bold(), bold);
    QCOMPARE(control->font().family(), QStringLiteral("ＭＳ ゴシック"));
    QCOMPARE(control->toolTip().isEmpty(), name != QLatin1String("BitBtn1"));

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
        if (auto *check = qobject_cast<QCheckBox *>(control))
            QVERIFY(!check->isChecked());
    } else if (auto *group = qobject_cast<QGroupBox *>(control)) {
        QCOMPARE(group->title(), text);
    }
}

void Form1Test::kindItemsInTwoColumns()
{
    createWindow();
    const QStringList texts{"ｍｍ←→ｃｍ", "ｃｍ←→ｍ", "ｍｍ←→ｍ", "ｍ←→ｋｍ", "ｇ←→ｋｇ", "平方ｃｍ←→平方ｍ",
                            "平方ｍ←→平方ｋｍ", "平方ｍ←→ha", "立方ｃｍ←→立方ｍ", "立方ｃｍ←→リットル", "割合←→％"};
    QList<QRadioButton *> items;
    for (int index = 0; index < texts.size(); ++index) {
        auto *item = form_->RadioGroup1->findChild<QRadioButton *>(QStringLiteral("KindItem%1").arg(index));
        QVERIFY(item);
        QCOMPARE(item->text(), texts[index]);
        QCOMPARE(item->isChecked(), index == 0);
        items << item;
    }
    for (int row = 0; row < 6; ++row) {
        QCOMPARE(items[row]->x(), items[0]->x());
        QCOMPARE(items[row]->y() - items[0]->y(), row * items[0]->height());
        if (row < 5) {
            QVERIFY(items[6 + row]->x() > items[row]->x() + items[row]->sizeHint().width());
            QCOMPARE(items[6 + row]->y(), items[row]->y());
        }
    }
    QVERIFY(items[5]->geometry().bottom() < form_->RadioGroup1->height());
}

void Form1Test::fontsResolveToAJapaneseGothic()
{
    createWindow();
    for (QWidget *control : {static_cast<QWidget *>(form_->Edit1), static_cast<QWidget *>(form_->Button1),
                             static_cast<QWidget *>(form_->Label5)}) {
        control->ensurePolished();
        QCOMPARE(QFontInfo(control->font()).family(), QStringLiteral("IPAGothic"));
    }
    QFont printerFace(QStringLiteral("ＭＳゴシック"));
    QCOMPARE(QFontInfo(printerFace).family(), QStringLiteral("IPAGothic"));
}

void Form1Test::printButtonAboveTheKindSelector()
{
    createWindow();
    QWidget *client = form_->BitBtn1->parentWidget();
    QCOMPARE(client->childAt(550, 40), form_->BitBtn1);
    QCOMPARE(form_->BitBtn1->iconSize(), QSize(33, 33));
    const QImage printer = form_->BitBtn1->icon().pixmap(QSize(33, 33)).toImage();
    QCOMPARE(printer.size(), QSize(33, 33));
    QCOMPARE(printer.pixelColor(0, 0), QColor(0, 255, 0));
    QVERIFY(!form_->windowIcon().pixmap(QSize(32, 32)).isNull());
    QVERIFY(form_->BitBtn1->text().isEmpty());
}

void Form1Test::tabOrderSkipsReadOnlyBoxes()
{
    createWindow();
    QCOMPARE(QApplication::focusWidget(), form_->Button1);
    const QStringList forward{"KindItem0", "Button3", "Button2", "Edit2", "Edit7", "CheckBox1",
                              "Edit8", "BitBtn1", "CheckBox2", "Button1"};
    QStringList visited;
    for (int step = 0; step < forward.size(); ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(visited, forward);

    QStringList backward;
    for (int step = 0; step < forward.size(); ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        backward << QApplication::focusWidget()->objectName();
    }
    QStringList expectedBackward{"CheckBox2", "BitBtn1", "Edit8", "CheckBox1", "Edit7", "Edit2",
                                 "Button2", "Button3", "KindItem0", "Button1"};
    QCOMPARE(backward, expectedBackward);
}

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
    QCOMPARE(form_->BitBtn1->toolTip(), QStringLiteral("問題を印刷"));
    QCOMPARE(form_->BitBtn1->toolTipDuration(), 2500);
    QCOMPARE(form_->BitBtn1->style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay, nullptr, form_->BitBtn1), 500);
    QCOMPARE(form_->Image1->picture(), fileImage(assets_->path("mascot.bmp")));
    QCOMPARE(form_->windowTitle(), QStringLiteral("ソラトコ  Ver3.00 R2"));
    // The designed place and size include the frame.
    QTRY_COMPARE(form_->frameGeometry(), QRect(9, 16, 604, 489));
    QCOMPARE(QApplication::focusWidget(), form_->Button1);
    QVERIFY(boxes_->seen().isEmpty());
}

void Form1Test::enterPressesTheFocusedButton()
{
    createWindow();
    QTest::keyClick(form_->Button1, Qt::Key_Return);
    QCOMPARE(drill().QuestionNo, 1);
    QCOMPARE(form_->Edit3->text(), QStringLiteral("1"));
    QCOMPARE(QApplication::focusWidget(), form_->Edit2);

    // Space presses it too; the quiz starts over at question 1.
    form_->Button1->setFocus();
    QTest::keyClick(form_->Button1, Qt::Key_Space);
    QCOMPARE(drill().QuestionNo, 1);
    QCOMPARE(form_->Edit6->text(), QStringLiteral("答えを入れてリターン"));
}

void Form1Test::kindSelectorStartsOnlyOnAChange()
{
    createWindow();
    auto *first = form_->RadioGroup1->findChild<QRadioButton *>("KindItem0");
    auto *fourth = form_->RadioGroup1->findChild<QRadioButton *>("KindItem3");
    // Click on the item's button, not in the empty rest of its row.
    const QPoint onButton(8, first->height() / 2);
    QTest::mouseClick(first, Qt::LeftButton, {}, onButton);
    QCOMPARE(drill().QuestionNo, 0);
    QCOMPARE(form_->Edit1->text(), QString());

    ScriptedRandom random;
    random.push(3);
    random.push(0);
    QTest::mouseClick(fourth, Qt::LeftButton, {}, onButton);
    QCOMPARE(drill().QuestionKind, 3);
    QCOMPARE(drill().QuestionNo, 1);
    QCOMPARE(form_->Edit1->text(), QStringLiteral("     4m"));
    QCOMPARE(form_->Edit5->text(), QStringLiteral("km"));

    QTest::mouseClick(fourth, Qt::LeftButton, {}, onButton);
    QCOMPARE(form_->Edit1->text(), QStringLiteral("     4m"));
    QCOMPARE(random.reseeds(), 1);
}

void Form1Test::arrowKeysMoveTheKindAndStart()
{
    createWindow();
    QTest::keyClick(form_->Button1, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("KindItem0"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QCOMPARE(form_->selectedKind(), 1);
    QCOMPARE(drill().QuestionKind, 1);
    QCOMPARE(drill().QuestionNo, 1);
    QCOMPARE(form_->Edit5->text().isEmpty(), false);
}

void Form1Test::formCreateWithoutMascot_data()
{
    QTest::addColumn<QByteArray>("mascot"); // empty: no file at all
    QTest::addColumn<QString>("message");
    QTest::newRow("missing") << QByteArray() << QStringLiteral("ファイル mascot.bmp は開けません.");
    QTest::newRow("not a bitmap") << QByteArray("\x89PNG\r\n\x1a\n not really") << QStringLiteral("ビットマップイメージが不正です.");
}

void Form1Test::formCreateWithoutMascot()
{
    QFETCH(QByteArray, mascot);
    QFETCH(QString, message);
    assets_->remove("mascot.bmp");
    if (!mascot.isEmpty())
        assets_->write("mascot.bmp", mascot);

    form_ = std::make_unique<TForm1>();
    // The box came before the window was shown, and the window still comes up.
    QCOMPARE(boxes_->texts(), QStringList{message});
    QVERIFY(!form_->isVisible());
    createWindow();

    for (int index = 1; index <= 8; ++index) {
        const QString name = QStringLiteral("Edit%1").arg(index);
        QCOMPARE(form_->findChild<QLineEdit *>(name)->text(), name);
    }
    QImage blank(81, 81, QImage::Format_RGB32);
    blank.fill(Qt::white);
    QCOMPARE(form_->Image1->picture(), blank);
    QVERIFY(form_->BitBtn1->toolTip().isEmpty());
    QCOMPARE(drill().QuestionTotal, 0);
    QVERIFY(!drill().MascotShown);
}

void Form1Test::errorBoxText_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("shown");
    QTest::newRow("letter") << "abc" << "abc.";
    QTest::newRow("digit") << "code 5" << "code 5.";
    QTest::newRow("Japanese") << "ちがう" << "ちがう.";
    QTest::newRow("full-width stop") << "ちがう。" << "ちがう。.";
    QTest::newRow("exclamation") << "stop!" << "stop!";
    QTest::newRow("point") << "done." << "done.";
    QTest::newRow("blank") << "trailing " << "trailing ";
    QTest::newRow("parenthesis") << "(x)" << "(x)";
    QTest::newRow("hyphen") << "a-" << "a-";
    QTest::newRow("slash, above the point") << "a/" << "a/.";
    QTest::newRow("empty") << "" << "";
}

void Form1Test::errorBoxText()
{
    QFETCH(QString, message);
    QFETCH(QString, shown);
    QCOMPARE(QString::fromStdString(::errorBoxText(message.toStdString())), shown);
}

void Form1Test::errorBoxLooksAsDesigned()
{
    createWindow();
    assets_->remove("mascot.bmp");
    QTest::mouseClick(form_->Button1, Qt::LeftButton);
    QCOMPARE(boxes_->seen().size(), 1);
    const ModalBoxCatcher::Seen box = boxes_->seen().first();
    QCOMPARE(box.title, QStringLiteral("ソラトコ"));
    QCOMPARE(box.icon, QMessageBox::Critical);
    QCOMPARE(box.buttons, QStringList{QStringLiteral("OK")});
    QCOMPARE(box.text, QStringLiteral("ファイル mascot.bmp は開けません."));
    // The window carries on after OK.
    QVERIFY(form_->isVisible());
}

void Form1Test::quizStartKeepsACustomTotal_data()
{
    QTest::addColumn<bool>("custom");
    QTest::addColumn<int>("total");
    QTest::addColumn<int>("expected");
    QTest::newRow("custom total kept") << true << 20 << 20;
    QTest::newRow("custom zero kept") << true << 0 << 0;
    QTest::newRow("no custom total") << false << 20 << 100;
}

void Form1Test::quizStartKeepsACustomTotal()
{
    QFETCH(bool, custom);
    QFETCH(int, total);
    QFETCH(int, expected);
    createWindow();
    drill().CustomTotal = custom;
    drill().QuestionTotal = total;
    form_->Edit8->setText("old answer");
    QTest::mouseClick(form_->Button1, Qt::LeftButton);
    QCOMPARE(drill().QuestionTotal, expected);
    QCOMPARE(form_->Edit7->text(), QString::number(expected));
    QCOMPARE(form_->Edit8->text(), QString());
    QCOMPARE(drill().QuestionNo, 1);
    QVERIFY(drill().FirstTry);
    QVERIFY(!drill().AnswerShown);
    QCOMPARE(form_->Button3->text(), QStringLiteral("せいかいを見る"));
}

void Form1Test::quizStartStopsAtAMissingMascot()
{
    createWindow();
    QTest::mouseClick(form_->Button1, Qt::LeftButton);
    const QString question = form_->Edit1->text();
    const QString unit = form_->Edit5->text();
    drill().CorrectCount = 3;
    drill().CorrectRate = 50;
    drill().MascotShown = false;
    drill().QuestionTotal = 30;
    form_->Edit7->setText("30");
    form_->setMessageColour(Qt::red);
    form_->Edit2->setText("typed");

    assets_->remove("mascot.bmp");
    QTest::mouseClick(form_->Button1, Qt::LeftButton);
    QCOMPARE(boxes_->texts(), QStringList{"ファイル mascot.bmp は開けません."});
    const DrillState &state = drill();
    QCOMPARE(state.QuestionNo, 0);
    QCOMPARE(state.CorrectCount, 0);
    QCOMPARE(state.CorrectRate, 0);
    QVERIFY(state.FirstTry);
    QVERIFY(!state.AnswerShown);
    QCOMPARE(form_->Edit2->text(), QString());
    QCOMPARE(form_->Button3->text(), QStringLiteral("答を見る"));
    QCOMPARE(form_->Edit6->text(), QStringLiteral("答えを入れてリターン"));
    QCOMPARE(form_->Edit6->palette().color(QPalette::Text), kTeal);
    // Steps after the picture did not run.
    QVERIFY(!state.MascotShown);
    QCOMPARE(state.QuestionTotal, 30);
    QCOMPARE(form_->Edit7->text(), QStringLiteral("30"));
    QCOMPARE(form_->Edit1->text(), question);
    QCOMPARE(form_->Edit5->text(), unit);
    QCOMPARE(form_->Edit3->text(), QStringLiteral("1"));
}

void Form1Test::makeQuestionShowsTheWorkedExample()
{
    createWindow();
    ScriptedRandom random;
    drill().QuestionKind = 10;
    drill().CorrectRate = 66;
    drill().QuestionNo = 4;
    random.push(50);
    random.push(1);
    form_->Edit6->setText("kept");
    MakeQuestion();
    const DrillState &state = drill();
    QCOMPARE(form_->Edit1->text(), QStringLiteral("  0.5"));
    QCOMPARE(form_->Edit5->text(), QStringLiteral("％"));
    QCOMPARE(form_->Edit3->text(), QStringLiteral("5"));
    QCOMPARE(form_->Edit4->text(), QStringLiteral("66"));
    QCOMPARE(form_->Edit6->text(), QStringLiteral("kept"));
    QCOMPARE(state.AnswerValue, 50.0);
    QCOMPARE(QString::fromStdString(state.AnswerText), QStringLiteral("    50"));
    QCOMPARE(QString::fromStdString(state.AnswerUnit), QStringLiteral("％"));
    QCOMPARE(QApplication::focusWidget(), form_->Edit2);
}

void Form1Test::makeQuestionReseedsOutsidePrinting()
{
    createWindow();
    ScriptedRandom random;
    MakeQuestion();
    MakeQuestion();
    QCOMPARE(random.reseeds(), 2);
    drill().Printing = true;
    MakeQuestion();
    MakeQuestion();
    QCOMPARE(random.reseeds(), 2);
}

void Form1Test::resizingMovesNoControl()
{
    createWindow();
    form_->resize(300, 200);
    QTRY_VERIFY(form_->horizontalScrollBar()->isVisible());
    QVERIFY(form_->verticalScrollBar()->isVisible());
    QCOMPARE(form_->Edit6->geometry(), QRect(256, 200, 305, 32));
    form_->resize(900, 700);
    QTRY_VERIFY(!form_->horizontalScrollBar()->isVisible());
    QCOMPARE(form_->Edit6->pos(), QPoint(256, 200));
    QCOMPARE(form_->Edit6->mapTo(form_.get(), QPoint()), QPoint(256, 200));
}

void Form1Test::quitButtonClosesTheWindow()
{
    createWindow();
    QTest::mouseClick(form_->Button1, Qt::LeftButton);
    QTest::mouseClick(form_->Button2, Qt::LeftButton);
    QVERIFY(!form_->isVisible());
    QVERIFY(boxes_->seen().isEmpty());
}

SORATOKO_TEST_MAIN(Form1Test)
#include "test_form1.moc"
