#include "asset_folder.h"
#include "drill_state.h"
#include "modal_box_catcher.h"
#include "test_main.h"
#include "tform1.h"

#include <QFile>
#include <memory>

namespace {

QImage picture(const QString &path)
{
    return QImage(path, "BMP").convertToFormat(QImage::Format_RGB32);
}

} // namespace

// Pictures (and sounds) that answer the child, on the real window.
class FeedbackTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void rightAnswerShowsItsPictureUntilTheNextKey_data();
    void rightAnswerShowsItsPictureUntilTheNextKey();
    void wrongAnswerTwiceReloadsTheMascotFirst();
    void revealBringsTheMascotBackButNotAtTheLastQuestion();
    void endOfQuizLeavesTheRightPictureAndARedPrompt();
    void replacedFileIsUsedFromItsNextShowing();

    void missingRightPicture();
    void missingWrongPicture();
    void missingMascotAtTheNextKey();
    void missingMascotAtAReveal();
    void missingMascotAtTheQuizStart();

private:
    void start();
    void answerRight();
    void answerWrong();
    QImage shown() const { return form_->Image1->picture().convertToFormat(QImage::Format_RGB32); }
    QImage asset(const char *name) const { return picture(assets_->path(name)); }

    std::unique_ptr<AssetFolder> assets_;
    std::unique_ptr<ModalBoxCatcher> boxes_;
    std::unique_ptr<TForm1> form_;
};

void FeedbackTest::init()
{
    drill() = DrillState{};
    assets_ = std::make_unique<AssetFolder>();
    boxes_ = std::make_unique<ModalBoxCatcher>();
    form_ = std::make_unique<TForm1>();
    form_->show();
    QVERIFY(QTest::qWaitForWindowActive(form_.get()));
}

void FeedbackTest::cleanup()
{
    form_.reset();
    boxes_.reset();
    assets_.reset();
}

void FeedbackTest::start()
{
    QTest::mouseClick(form_->Button1, Qt::LeftButton);
    QCOMPARE(drill().QuestionNo, 1);
}

void FeedbackTest::answerRight()
{
    form_->Edit2->setText(QString::fromStdString(drill().AnswerText));
    QTest::keyClick(form_->Edit2, Qt::Key_End);
    QTest::keyClick(form_->Edit2, Qt::Key_Return);
}

void FeedbackTest::answerWrong()
{
    form_->Edit2->setText(QString::fromStdString(drill().AnswerText) + "9");
    QTest::keyClick(form_->Edit2, Qt::Key_End);
    QTest::keyClick(form_->Edit2, Qt::Key_Return);
}

void FeedbackTest::rightAnswerShowsItsPictureUntilTheNextKey_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("digit") << int(Qt::Key_5);
    QTest::newRow("Backspace") << int(Qt::Key_Backspace);
    QTest::newRow("Shift") << int(Qt::Key_Shift);
}

void FeedbackTest::rightAnswerShowsItsPictureUntilTheNextKey()
{
    QFETCH(int, key);
    start();
    QCOMPARE(shown(), asset("mascot.bmp"));
    answerRight();
    QCOMPARE(form_->Edit6->text(), QStringLiteral("せいかいです！！"));
    QCOMPARE(shown(), asset("maru1.bmp"));
    QVERIFY(!drill().MascotShown);
    QCOMPARE(drill().QuestionNo, 2); // the next question beside the right picture

    QTest::keyPress(form_->Edit2, Qt::Key(key));
    QCOMPARE(shown(), asset("mascot.bmp"));
    QVERIFY(drill().MascotShown);
    QCOMPARE(form_->Edit6->text(), QStringLiteral("答えを入れてリターン"));
    QTest::keyRelease(form_->Edit2, Qt::Key(key));
    QVERIFY(boxes_->seen().isEmpty());
}

void FeedbackTest::wrongAnswerTwiceReloadsTheMascotFirst()
{
    start();
    answerWrong();
    QCOMPARE(shown(), asset("batu1.bmp"));
    // Replace the mascot so that its load can be told apart: Enter loads it,
    // then the check replaces it at once with the wrong picture.
    assets_->remove("mascot.bmp");
    QVERIFY(QFile::copy(assets_->path("maru1.bmp"), assets_->path("mascot.bmp")));
    QTest::keyClick(form_->Edit2, Qt::Key_Return);
    QCOMPARE(form_->Edit6->text(), QStringLiteral("ちがうよ！"));
    QCOMPARE(shown(), asset("batu1.bmp"));
    QVERIFY(!drill().MascotShown);
    QVERIFY(boxes_->seen().isEmpty());
}

void FeedbackTest::revealBringsTheMascotBackButNotAtTheLastQuestion()
{
    drill().CustomTotal = true;
    drill().QuestionTotal = 2;
    start();
    answerWrong();
    QTest::mouseClick(form_->Button3, Qt::LeftButton);
    QCOMPARE(shown(), asset("mascot.bmp"));
    QVERIFY(drill().MascotShown);
    QCOMPARE(form_->Edit6->text(), QStringLiteral("ちがうよ！"));
    QTest::mouseClick(form_->Button3, Qt::LeftButton);
    QCOMPARE(drill().QuestionNo, 2);
    form_->Edit2->setFocus();
    answerWrong();
    QTest::mouseClick(form_->Button3, Qt::LeftButton); // the last question: the quiz ends
    QCOMPARE(shown(), asset("batu1.bmp"));
    QVERIFY(!drill().MascotShown);
}

void FeedbackTest::endOfQuizLeavesTheRightPictureAndARedPrompt()
{
    drill().CustomTotal = true;
    drill().QuestionTotal = 1;
    start();
    answerRight();
    QCOMPARE(form_->Edit6->text(), QStringLiteral("おしまいです。100点です。"));
    QCOMPARE(shown(), asset("maru1.bmp"));
    QTest::keyClick(form_->Edit2, Qt::Key_Backspace);
    QCOMPARE(shown(), asset("mascot.bmp"));
    QCOMPARE(form_->Edit6->text(), QStringLiteral("答えを入れてリターン"));
    QCOMPARE(form_->Edit6->palette().color(QPalette::Text), QColor(255, 0, 0));
}

void FeedbackTest::replacedFileIsUsedFromItsNextShowing()
{
    start();
    answerRight();
    QCOMPARE(shown(), asset("maru1.bmp"));
    assets_->remove("maru1.bmp");
    QVERIFY(QFile::copy(assets_->path("batu1.bmp"), assets_->path("maru1.bmp")));
    answerRight();
    QCOMPARE(shown(), asset("batu1.bmp"));
}

void FeedbackTest::missingRightPicture()
{
    start();
    answerWrong();
    QTest::keyClick(form_->Edit2, Qt::Key_Backspace); // the mascot is back
    const QImage before = shown();
    assets_->remove("maru1.bmp");
    for (int attempt = 0; attempt < 2; ++attempt) {
        answerRight();
        QCOMPARE(boxes_->texts(), QStringList{"ファイル maru1.bmp は開けません."});
        boxes_->clear();
        QCOMPARE(form_->Edit6->text(), QStringLiteral("せいかいです！！"));
        QCOMPARE(shown(), before);
        QVERIFY(drill().MascotShown);
        QCOMPARE(drill().QuestionNo, 1);
        QCOMPARE(drill().CorrectCount, 0);
        QCOMPARE(form_->Edit4->text(), QStringLiteral("0"));
    }
    // Only the show-answer button moves the quiz on.
    QTest::mouseClick(form_->Button3, Qt::LeftButton);
    QTest::mouseClick(form_->Button3, Qt::LeftButton);
    QCOMPARE(drill().QuestionNo, 2);
}

void FeedbackTest::missingWrongPicture()
{
    start();
    const QImage before = shown();
    assets_->remove("batu1.bmp");
    answerWrong();
    QCOMPARE(boxes_->texts(), QStringList{"ファイル batu1.bmp は開けません."});
    boxes_->clear();
    QCOMPARE(form_->Edit6->text(), QStringLiteral("ちがうよ！"));
    QCOMPARE(shown(), before);
    QVERIFY(drill().FirstTry);
    QVERIFY(drill().MascotShown);
    QCOMPARE(form_->Edit4->text(), QStringLiteral("0"));
    answerRight(); // still the first try: it counts
    QCOMPARE(drill().CorrectCount, 1);
}

void FeedbackTest::missingMascotAtTheNextKey()
{
    start();
    answerWrong();
    assets_->remove("mascot.bmp");
    for (int attempt = 0; attempt < 3; ++attempt) {
        form_->Edit6->setText(QStringLiteral("unchanged"));
        answerRight(); // two keys go down: End and Enter
        QCOMPARE(boxes_->texts(), QStringList(2, "ファイル mascot.bmp は開けません."));
        boxes_->clear();
        QVERIFY(!drill().MascotShown);
        QCOMPARE(form_->Edit6->text(), QStringLiteral("unchanged"));
        QCOMPARE(shown(), asset("batu1.bmp"));
        QCOMPARE(drill().QuestionNo, 1); // the check never runs
    }
}

void FeedbackTest::missingMascotAtAReveal()
{
    start();
    answerWrong();
    assets_->remove("mascot.bmp");
    QTest::mouseClick(form_->Button3, Qt::LeftButton);
    QCOMPARE(boxes_->texts(), QStringList{"ファイル mascot.bmp は開けません."});
    boxes_->clear();
    QCOMPARE(form_->Edit8->text(), QString::fromStdString(drill().AnswerText));
    QCOMPARE(form_->Button3->text(), QStringLiteral("次をやる"));
    QVERIFY(drill().AnswerShown);
    QVERIFY(!drill().FirstTry);
    QVERIFY(!drill().MascotShown);
    QCOMPARE(shown(), asset("batu1.bmp"));
    form_->Edit4->setText(QStringLiteral("kept"));
    QTest::mouseClick(form_->Button3, Qt::LeftButton);
    QCOMPARE(drill().QuestionNo, 2);
}

void FeedbackTest::missingMascotAtTheQuizStart()
{
    assets_->remove("mascot.bmp");
    QTest::mouseClick(form_->Button1, Qt::LeftButton);
    QCOMPARE(boxes_->texts(), QStringList{"ファイル mascot.bmp は開けません."});
    boxes_->clear();
    QCOMPARE(drill().QuestionNo, 0);
    QVERIFY(drill().MascotShown); // as the window's creation left it
    QCOMPARE(form_->Edit1->text(), QString());
}

SORATOKO_TEST_MAIN(FeedbackTest)
#include "test_feedback.moc"
