// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The rules of a quiz, driven through the session alone, with a face that
// records what it is told to show and play.
#include "core/drill_state.h"
#include "core/program_texts.h"
#include "core/quiz_session.h"
#include "scripted_random.h"

#include <QTest>
#include <map>

namespace {

class RecordingFace final : public QuizFace {
public:
    void showText(QuizField field, const std::string &text) override { texts[field] = text; }
    void setMessageColour(MessageColour colour) override { this->colour = colour; }
    void focusTypedAnswer() override { ++focused; }
    Outcome showPicture(Picture shown) override
    {
        if (missingPicture && *missingPicture == shown)
            return Outcome::failure("no picture");
        picture = shown;
        return {};
    }
    Outcome playSound(Sound sound) override
    {
        if (missingSound && *missingSound == sound)
            return Outcome::failure("no sound");
        sounds.push_back(sound == Sound::Right ? 'R' : 'W');
        return {};
    }
    std::optional<std::string> askCount(const std::string &caption, const std::string &prompt,
                                        const std::string &text) override
    {
        asked = {caption, prompt, text};
        return typedCount;
    }

    QString text(QuizField field) const
    {
        const auto found = texts.find(field);
        return found == texts.end() ? QString() : QString::fromStdString(found->second);
    }

    std::map<QuizField, std::string> texts;
    MessageColour colour = MessageColour::Teal;
    int focused = 0;
    std::optional<Picture> picture;
    std::string sounds;
    std::optional<Picture> missingPicture;
    std::optional<Sound> missingSound;
    std::optional<std::string> typedCount;
    std::array<std::string, 3> asked;
};

// What a child does, one letter each: r a right answer, w a wrong one, e
// Enter without a key going up first, s the show-answer button, k a key
// (not Enter) in the answer box.
Outcome act(QuizSession &session, char action)
{
    const std::string right = session.state().AnswerText;
    switch (action) {
    case 'r':
        session.keyUp();
        return session.keyDown(true, right);
    case 'w':
        session.keyUp();
        return session.keyDown(true, right + "9");
    case 'e':
        return session.keyDown(true, right);
    case 's':
        return session.reveal();
    case 'k':
        return session.keyDown(false, right);
    default:
        return Outcome::failure("unknown action");
    }
}

} // namespace

class QuizSessionTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void createdWindowWaitsForAStart();
    void startAsksTheFirstQuestion();
    void answers_data();
    void answers();
    void lastAnswerEndsTheQuiz_data();
    void lastAnswerEndsTheQuiz();
    void failedStepEndsTheAction_data();
    void failedStepEndsTheAction();
    void countOption_data();
    void countOption();
    void printingDrawsFromOneSeed();

private:
    DrillState state_;
    RecordingFace face_;
    std::unique_ptr<ScriptedRandom> random_;
    std::unique_ptr<QuizSession> session_;
};

void QuizSessionTest::init()
{
    state_ = DrillState();
    face_ = RecordingFace();
    random_.reset(); // the old one gives the draws back to the clock as it goes
    random_ = std::make_unique<ScriptedRandom>();
    session_ = std::make_unique<QuizSession>(state_, face_);
    QVERIFY(session_->create().ok());
}

void QuizSessionTest::createdWindowWaitsForAStart()
{
    QCOMPARE(face_.text(QuizField::Message), QString::fromUtf8(texts::kChooseAndStart));
    QCOMPARE(face_.text(QuizField::QuestionNumber), QStringLiteral("0"));
    QCOMPARE(face_.text(QuizField::Total), QStringLiteral("100"));
    QCOMPARE(face_.text(QuizField::PrintHint), QString::fromUtf8(texts::kPrintHint));
    QVERIFY(face_.picture == Picture::Resting);
    QVERIFY(state_.MascotShown);
    QCOMPARE(state_.QuestionTotal, 100);
}

void QuizSessionTest::startAsksTheFirstQuestion()
{
    random_->push(99); // 100 mm
    random_->push(0);  // asked in mm
    QVERIFY(session_->start(0).ok());
    QCOMPARE(face_.text(QuizField::Question), QStringLiteral("   100mm"));
    QCOMPARE(face_.text(QuizField::AnswerUnit), QStringLiteral("cm"));
    QCOMPARE(face_.text(QuizField::QuestionNumber), QStringLiteral("1"));
    QCOMPARE(face_.text(QuizField::Rate), QStringLiteral("0"));
    QCOMPARE(face_.text(QuizField::Message), QString::fromUtf8(texts::kTypeAnswer));
    QCOMPARE(face_.text(QuizField::RevealButton), QString::fromUtf8(texts::kSeeAnswer));
    QVERIFY(face_.colour == MessageColour::Teal);
    QCOMPARE(face_.focused, 1);
    QCOMPARE(state_.AnswerValue, 10.0);
    QCOMPARE(random_->reseeds(), 1);
}

void QuizSessionTest::answers_data()
{
    QTest::addColumn<QString>("actions");
    QTest::addColumn<int>("questionNo");
    QTest::addColumn<int>("correctCount");
    QTest::addColumn<QString>("rate");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("sounds");

    const QString right = QString::fromUtf8(texts::kRight), wrong = QString::fromUtf8(texts::kWrong);
    const QString prompt = QString::fromUtf8(texts::kTypeAnswer);
    QTest::newRow("right at once") << "r" << 2 << 1 << "100" << right << "R";
    QTest::newRow("wrong, then right: the question does not count") << "wr" << 2 << 0 << "0" << right << "WR";
    QTest::newRow("wrong shows the rate at once") << "w" << 1 << 0 << "0" << wrong << "W";
    QTest::newRow("Enter with no key up since the last: no answer") << "we" << 1 << 0 << "0" << prompt << "W";
    QTest::newRow("a key after a feedback brings back the prompt") << "rk" << 2 << 1 << "100" << prompt << "R";
    QTest::newRow("revealed, then next: the question does not count") << "ss" << 2 << 0 << "0" << prompt << "";
    QTest::newRow("revealed, then answered: no count") << "srr" << 3 << 1 << "50" << right << "RR";
    QTest::newRow("two right, one wrong") << "rrwr" << 4 << 2 << "66" << right << "RRWR";
}

void QuizSessionTest::answers()
{
    QFETCH(QString, actions);
    QFETCH(int, questionNo);
    QFETCH(int, correctCount);
    QFETCH(QString, rate);
    QFETCH(QString, message);
    QFETCH(QString, sounds);
    QVERIFY(session_->start(0).ok());
    for (const QChar action : actions)
        QVERIFY(act(*session_, action.toLatin1()).ok());
    QCOMPARE(state_.QuestionNo, questionNo);
    QCOMPARE(state_.CorrectCount, correctCount);
    QCOMPARE(face_.text(QuizField::Rate), rate);
    QCOMPARE(face_.text(QuizField::Message), message);
    QCOMPARE(QString::fromStdString(face_.sounds), sounds);
}

void QuizSessionTest::lastAnswerEndsTheQuiz_data()
{
    QTest::addColumn<QString>("actions");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("mascot"); // the reveal at the end leaves the right picture
    QTest::newRow("both right") << "rr" << "おしまいです。100点です。" << false;
    QTest::newRow("one wrong on the way") << "rwr" << "おしまいです。50点です。" << false;
    QTest::newRow("the last revealed") << "rs" << "おしまいです。50点です。" << false;
}

void QuizSessionTest::lastAnswerEndsTheQuiz()
{
    QFETCH(QString, actions);
    QFETCH(QString, message);
    QFETCH(bool, mascot);
    state_.CustomTotal = true;
    state_.QuestionTotal = 2;
    QVERIFY(session_->start(0).ok());
    for (const QChar action : actions)
        QVERIFY(act(*session_, action.toLatin1()).ok());
    QCOMPARE(face_.text(QuizField::Message), message);
    QVERIFY(face_.colour == MessageColour::Red);
    // Ready for the next round: the counters start again.
    QCOMPARE(state_.QuestionNo, 1);
    QCOMPARE(state_.CorrectCount, 0);
    QCOMPARE(state_.MascotShown, mascot);
}

void QuizSessionTest::failedStepEndsTheAction_data()
{
    QTest::addColumn<char>("action");
    QTest::addColumn<int>("missingPicture"); // -1: none
    QTest::addColumn<int>("missingSound");
    QTest::addColumn<QString>("failure");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("correctCount");
    QTest::addColumn<int>("questionNo");
    QTest::newRow("right picture") << 'r' << int(Picture::Right) << -1 << "no picture"
                                   << QString::fromUtf8(texts::kRight) << 0 << 1;
    QTest::newRow("right sound") << 'r' << -1 << int(Sound::Right) << "no sound"
                                 << QString::fromUtf8(texts::kRight) << 0 << 1;
    QTest::newRow("wrong sound") << 'w' << -1 << int(Sound::Wrong) << "no sound"
                                 << QString::fromUtf8(texts::kWrong) << 0 << 1;
}

// As a handler stops at its failing step: the message is out, nothing after it.
void QuizSessionTest::failedStepEndsTheAction()
{
    QFETCH(char, action);
    QFETCH(int, missingPicture);
    QFETCH(int, missingSound);
    QFETCH(QString, failure);
    QFETCH(QString, message);
    QFETCH(int, correctCount);
    QFETCH(int, questionNo);
    QVERIFY(session_->start(0).ok());
    if (missingPicture >= 0)
        face_.missingPicture = Picture(missingPicture);
    if (missingSound >= 0)
        face_.missingSound = Sound(missingSound);
    const Outcome outcome = act(*session_, action);
    QVERIFY(!outcome.ok());
    QCOMPARE(QString::fromStdString(outcome.message()), failure);
    QCOMPARE(face_.text(QuizField::Message), message);
    QCOMPARE(state_.CorrectCount, correctCount);
    QCOMPARE(state_.QuestionNo, questionNo);
    QVERIFY(state_.FirstTry);
    QVERIFY(state_.MascotShown);
}

void QuizSessionTest::countOption_data()
{
    QTest::addColumn<QStringList>("typed"); // one a tick; "-" for a cancelled box
    QTest::addColumn<int>("total");
    QTest::addColumn<bool>("custom");
    QTest::addColumn<QString>("failure");
    // Each case both ways: the window's box answers at once, the web page's
    // later, through countAnswered.
    QTest::addColumn<bool>("answeredLater");
    for (const bool later : {false, true}) {
        const char *way = later ? " (answered later)" : "";
        auto row = [&](const char *name) { return &QTest::newRow(qPrintable(QString::fromUtf8(name) + way)); };
        *row("a count") << QStringList{"25"} << 25 << true << "" << later;
        *row("more than 100") << QStringList{"150"} << 100 << true << "" << later;
        *row("cancelled: the default") << QStringList{"-"} << 10 << true << "" << later;
        *row("no number") << QStringList{"abc"} << 100 << false << "'abc' is not a valid integer value" << later;
        *row("full-width digits") << QStringList{"５"} << 100 << false << "'５' is not a valid integer value" << later;
        *row("untick: 100 again") << QStringList{"25", ""} << 100 << false << "" << later;
    }
}

void QuizSessionTest::countOption()
{
    QFETCH(QStringList, typed);
    QFETCH(int, total);
    QFETCH(bool, custom);
    QFETCH(QString, failure);
    QFETCH(bool, answeredLater);
    Outcome outcome;
    for (const QString &count : typed) {
        const std::optional<std::string> answer =
            count == QLatin1String("-") ? std::nullopt : std::optional(count.toStdString());
        if (!answeredLater) {
            face_.typedCount = answer;
            outcome = session_->toggleCount();
            continue;
        }
        if (const auto box = session_->toggleCountAsking()) {
            face_.asked = {box->caption, box->prompt, box->text};
            outcome = session_->countAnswered(answer);
        } else {
            outcome = {};
        }
    }
    QCOMPARE(QString::fromStdString(outcome.message()), failure);
    QCOMPARE(state_.QuestionTotal, total);
    QCOMPARE(state_.CustomTotal, custom);
    if (failure.isEmpty())
        QCOMPARE(face_.text(QuizField::Total), QString::number(total));
    QCOMPARE(QString::fromStdString(face_.asked[0]), QString::fromUtf8(texts::kCountCaption));
    QCOMPARE(QString::fromStdString(face_.asked[1]), QString::fromUtf8(texts::kCountPrompt));
    QCOMPARE(QString::fromStdString(face_.asked[2]), QString::fromUtf8(texts::kCountDefault));
}

void QuizSessionTest::printingDrawsFromOneSeed()
{
    QVERIFY(session_->start(0).ok());
    const int before = random_->reseeds();
    session_->beginPrinting();
    for (int question = 0; question < 10; ++question)
        session_->MakeQuestion();
    QCOMPARE(random_->reseeds(), before + 1);
    QVERIFY(session_->endPrinting(3).ok());
    QVERIFY(!state_.Printing);
    QCOMPARE(state_.QuestionKind, 3);
    QCOMPARE(state_.QuestionNo, 1);
    QCOMPARE(random_->reseeds(), before + 2);
}

QTEST_GUILESS_MAIN(QuizSessionTest)
#include "test_quiz_session.moc"
