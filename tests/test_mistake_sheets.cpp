// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The sets made from each pupil's mistakes: what a set holds and in which
// order, that it follows from the seed and the pupil alone, and the pupil's
// name and footer on its pages, recorded from the maker's page drawing.
#include "core/kinds.h"
#include "core/question_draw.h"
#include "core/seeded_random.h"
#include "sheet_layout/layout_resolution.h"
#include "sheet_layout/maker_page.h"
#include "sheet_layout/mistake_sheets.h"
#include "sheet_layout/sheet_text_width.h"

#include <QRect>
#include <QSet>
#include <QStringList>
#include <QTest>

#include <algorithm>
#include <cstdlib>
#include <string>

namespace {

// A question of `kind` as the drill asks it: the `draw`th of a stream.
SheetEntry asked(int kind, int draw, bool wholeOnly = false)
{
    SeededRandom random(7, static_cast<std::uint32_t>(draw));
    QuestionRecord record = drawQuestion(kind, wholeOnly, random);
    return {record.questionText, record.answerUnit, record.answerText, {}};
}

int kindNamed(const char *name)
{
    return *kindOfName(name);
}

// A pupil's wrong questions: kind, which question of it, times wrong.
struct Wrong {
    const char *kind;
    int draw;
    int times;
};

MistakePupil pupilOf(const std::string &name, const std::vector<Wrong> &wrong, bool wholeOnly = false)
{
    MistakePupil pupil{name, {}};
    for (const Wrong &question : wrong)
        pupil.questions.push_back({kindNamed(question.kind), asked(kindNamed(question.kind), question.draw, wholeOnly), question.times});
    return pupil;
}

QString keyOf(const SheetEntry &entry)
{
    return QString::fromStdString(entry.questionText + '\t' + entry.answerUnit);
}

// The number at the start of a number text, its leading blanks and a unit
// after it left out.
double numberIn(const std::string &text)
{
    return std::strtod(text.c_str(), nullptr);
}

// The kind among `kinds` whose units the entry converts between, and whether
// its answer is right by that kind's factor: the larger number is the
// smaller divided by it, as the drill computes it. -1 for none.
int rightKindOf(const SheetEntry &entry, const std::vector<int> &kinds)
{
    for (const int kind : kinds) {
        const QuestionKindInfo &info = questionKind(kind);
        const bool toLarger = entry.answerUnit == info.largerUnit;
        if (!toLarger && entry.answerUnit != info.smallerUnit)
            continue;
        const std::string unitAsked = toLarger ? info.smallerUnit : (info.largerIsBareDecimal ? "" : info.largerUnit);
        const std::string question = entry.questionText;
        if (question.size() < unitAsked.size() || question.compare(question.size() - unitAsked.size(), unitAsked.size(), unitAsked) != 0)
            continue;
        const double smaller = toLarger ? numberIn(question) : numberIn(entry.answerText);
        const double larger = toLarger ? numberIn(entry.answerText) : numberIn(question);
        if (smaller / info.factor == larger)
            return kind;
    }
    return -1;
}

// What a page draws: the closed boxes, and each text with the room it takes
// in the sheet font at its size.
class RecordingCanvas final : public SheetCanvas {
public:
    struct Text {
        std::string text;
        double points;
        QRect room;
    };
    void moveTo(std::int32_t x, std::int32_t y) override { path_ = {QPoint(x, y)}; }
    void lineTo(std::int32_t x, std::int32_t y) override
    {
        path_ << QPoint(x, y);
        if (path_.size() == 5 && path_.first() == path_.last())
            boxes << QRect(path_[0], path_[2]).normalized();
    }
    void textOut(std::int32_t x, std::int32_t y, const std::string &text) override
    {
        const std::int32_t pixels = sheetFontPixels(points_, kMakerLayoutDpi);
        texts.push_back({text, points_, QRect(x, y, textPixels(text, pixels), pixels)});
    }
    void setTextPoints(double points) override { points_ = points; }

    const Text *find(const std::string &text) const
    {
        for (const Text &drawn : texts) {
            if (drawn.text == text)
                return &drawn;
        }
        return nullptr;
    }

    QList<QRect> boxes;
    std::vector<Text> texts;

private:
    QList<QPoint> path_;
    double points_ = kSheetFontPoints;
};

QString planOf(const MistakeJob &job)
{
    QStringList planned;
    for (const PlannedPage &page : job.pages)
        planned << QStringLiteral("%1%2%3").arg(page.set + 1).arg(page.kind == SheetKind::Answer ? 'A' : 'Q').arg(page.pair + 1);
    return planned.join(' ');
}

// A class: one pupil who got nothing wrong, one without a name.
std::vector<MistakePupil> aClass()
{
    return {pupilOf("山田 花子", {{"cm-m", 1, 3}, {"mm-cm", 2, 1}}), pupilOf("佐藤 一郎", {}),
            pupilOf("鈴木 次郎", {{"percent", 3, 2}}), pupilOf("", {{"g-kg", 4, 1}, {"m2-ha", 5, 4}, {"g-kg", 6, 2}}),
            pupilOf("高橋 三郎", {{"cm3-l", 7, 1}})};
}

SheetOptions optionsOf(int count, std::uint32_t seed, AnswerOrder answers = AnswerOrder::Pairs,
                       SheetLayout layout = SheetLayout::Drill)
{
    SheetOptions options;
    options.count = count;
    options.seed = seed;
    options.answers = answers;
    options.layout = layout;
    return options;
}

} // namespace

Q_DECLARE_METATYPE(MistakePupil)
Q_DECLARE_METATYPE(SheetOptions)

class MistakeSheetsTest : public QObject {
    Q_OBJECT

private slots:
    void wrongFirstThenTheirKinds_data();
    void wrongFirstThenTheirKinds();
    void sameSeedSameSets();
    void chosenPupilsGetTheWholeJobsSets_data();
    void chosenPupilsGetTheWholeJobsSets();
    void noSetWithoutMistakes();
    void answersAsTheMakersOrder_data();
    void answersAsTheMakersOrder();
    void nameAndFooterOnThePage_data();
    void nameAndFooterOnThePage();
};

void MistakeSheetsTest::wrongFirstThenTheirKinds_data()
{
    QTest::addColumn<MistakePupil>("pupil");
    QTest::addColumn<SheetOptions>("options");
    QTest::addColumn<QList<int>>("first"); // the pupil's questions the set begins with, by their place given
    QTest::newRow("most often wrong first")
        << pupilOf("a", {{"mm-cm", 1, 1}, {"cm-m", 2, 3}, {"m-km", 3, 2}}) << optionsOf(10, 4711) << QList<int>{1, 2, 0};
    QTest::newRow("as often: in the order given")
        << pupilOf("b", {{"g-kg", 1, 2}, {"g-kg", 2, 2}, {"g-kg", 3, 5}}) << optionsOf(10, 4711) << QList<int>{2, 0, 1};
    // The same question twice is one, wrong as often as both together.
    QTest::newRow("each once, its times added")
        << pupilOf("c", {{"mm-cm", 1, 1}, {"cm-m", 2, 2}, {"mm-cm", 1, 2}}) << optionsOf(5, 0) << QList<int>{0, 1};
    QTest::newRow("more wrong than the count")
        << pupilOf("d", {{"percent", 1, 1}, {"percent", 2, 1}, {"m2-km2", 3, 9}, {"percent", 4, 1}}) << optionsOf(2, 1)
        << QList<int>{2, 0};
    QTest::newRow("as many as the count")
        << pupilOf("e", {{"kg-t", 1, 1}, {"a-ha", 2, 1}, {"ml-l", 3, 1}}) << optionsOf(3, 1) << QList<int>{0, 1, 2};
    QTest::newRow("one wrong, a hundred questions")
        << pupilOf("f", {{"cm3-m3", 1, 1}}) << optionsOf(100, 4294967295u) << QList<int>{0};
    // A kind's twenty whole-number questions, the wrong one among them:
    // every one before any comes again.
    SheetOptions whole = optionsOf(30, 3);
    whole.wholeOnly = true;
    QTest::newRow("whole numbers: the pool asked out first") << pupilOf("g", {{"mm-cm", 1, 1}}, true) << whole << QList<int>{0};
    QTest::newRow("worksheet, four kinds")
        << pupilOf("h", {{"dl-l", 1, 1}, {"ml-dl", 2, 1}, {"m2-a", 3, 1}, {"cm2-m2", 4, 1}})
        << optionsOf(50, 12, AnswerOrder::End, SheetLayout::Worksheet) << QList<int>{0, 1, 2, 3};
}

void MistakeSheetsTest::wrongFirstThenTheirKinds()
{
    QFETCH(MistakePupil, pupil);
    QFETCH(SheetOptions, options);
    QFETCH(QList<int>, first);
    const std::vector<SheetEntry> set = pupilSet(options, pupil);
    QCOMPARE(static_cast<int>(set.size()), options.count);
    for (qsizetype at = 0; at < first.size(); ++at)
        QCOMPARE(keyOf(set[static_cast<std::size_t>(at)]), keyOf(pupil.questions[static_cast<std::size_t>(first[at])].entry));

    std::vector<int> kinds;
    std::int64_t pool = 0;
    for (const WrongQuestion &question : pupil.questions) {
        if (std::find(kinds.begin(), kinds.end(), question.kind) == kinds.end()) {
            kinds.push_back(question.kind);
            const QuestionKindInfo &info = questionKind(question.kind);
            pool += 2 * (options.wholeOnly ? info.wholeBound : info.normalBound);
        }
    }
    QSet<QString> seen;
    for (std::size_t at = 0; at < set.size(); ++at) {
        const SheetEntry &entry = set[at];
        QVERIFY2(rightKindOf(entry, kinds) >= 0, qPrintable(keyOf(entry) + " = " + QString::fromStdString(entry.answerText)));
        if (static_cast<std::int64_t>(at) < pool)
            QVERIFY2(!seen.contains(keyOf(entry)), qPrintable("again: " + keyOf(entry)));
        seen.insert(keyOf(entry));
    }
    // The new questions are of the pupil's kinds and of no other: with
    // enough of them, each kind comes.
    if (options.count >= 50) {
        QSet<int> cameKinds;
        for (std::size_t at = static_cast<std::size_t>(first.size()); at < set.size(); ++at)
            cameKinds.insert(rightKindOf(set[at], kinds));
        QCOMPARE(cameKinds.size(), static_cast<qsizetype>(kinds.size()));
    }
}

void MistakeSheetsTest::sameSeedSameSets()
{
    const std::vector<MistakePupil> pupils = aClass();
    const auto setsOf = [&](std::uint32_t seed) {
        QList<QStringList> sets;
        for (const PupilSet &set : planMistakeJob(optionsOf(20, seed), pupils).sets) {
            QStringList questions;
            for (const SheetEntry &entry : set.questions)
                questions << keyOf(entry) + '\t' + QString::fromStdString(entry.answerText);
            sets << questions;
        }
        return sets;
    };
    const QList<QStringList> sets = setsOf(4711);
    QCOMPARE(sets.size(), 4);
    QCOMPARE(setsOf(4711), sets);
    // Another seed: the same wrong questions first, other new ones after them.
    const QList<QStringList> others = setsOf(4712);
    const MistakeJob job = planMistakeJob(optionsOf(20, 4711), pupils);
    for (qsizetype set = 0; set < sets.size(); ++set) {
        const auto wrong = static_cast<qsizetype>(pupils[static_cast<std::size_t>(job.sets[static_cast<std::size_t>(set)].pupil)].questions.size());
        QCOMPARE(others[set].mid(0, wrong), sets[set].mid(0, wrong));
        QVERIFY(others[set].mid(wrong) != sets[set].mid(wrong));
    }
    // Two pupils with the same mistakes and other names get other new questions.
    const MistakeJob twins = planMistakeJob(optionsOf(10, 4711), {pupilOf("一", {{"mm-cm", 1, 1}}), pupilOf("二", {{"mm-cm", 1, 1}})});
    QCOMPARE(keyOf(twins.sets[0].questions[0]), keyOf(twins.sets[1].questions[0]));
    QVERIFY(keyOf(twins.sets[0].questions[1]) != keyOf(twins.sets[1].questions[1]));
}

void MistakeSheetsTest::chosenPupilsGetTheWholeJobsSets_data()
{
    QTest::addColumn<QList<int>>("chosen"); // of the class, in this order
    QTest::newRow("one") << QList<int>{2};
    QTest::newRow("two, the other way round") << QList<int>{4, 0};
    QTest::newRow("with one who gets no set") << QList<int>{1, 3};
    QTest::newRow("every one, backwards") << QList<int>{4, 3, 2, 1, 0};
}

void MistakeSheetsTest::chosenPupilsGetTheWholeJobsSets()
{
    QFETCH(QList<int>, chosen);
    const std::vector<MistakePupil> everyone = aClass();
    const MistakeJob whole = planMistakeJob(optionsOf(15, 31), everyone);
    std::vector<MistakePupil> few;
    for (const int pupil : chosen)
        few.push_back(everyone[static_cast<std::size_t>(pupil)]);
    const MistakeJob job = planMistakeJob(optionsOf(15, 31), few);
    QVERIFY(!job.sets.empty());
    for (const PupilSet &set : job.sets) {
        const int pupil = chosen[set.pupil];
        const auto same = std::find_if(whole.sets.begin(), whole.sets.end(), [&](const PupilSet &known) { return known.pupil == pupil; });
        QVERIFY(same != whole.sets.end());
        QCOMPARE(set.name, same->name);
        QCOMPARE(set.questions.size(), same->questions.size());
        for (std::size_t at = 0; at < set.questions.size(); ++at) {
            QCOMPARE(keyOf(set.questions[at]), keyOf(same->questions[at]));
            QCOMPARE(set.questions[at].answerText, same->questions[at].answerText);
        }
    }
}

void MistakeSheetsTest::noSetWithoutMistakes()
{
    std::vector<MistakePupil> pupils = aClass();
    pupils.push_back(pupilOf("", {}));
    const MistakeJob job = planMistakeJob(optionsOf(10, 1), pupils);
    QStringList names;
    for (const PupilSet &set : job.sets)
        names << QString::number(set.pupil) + ' ' + QString::fromStdString(set.name);
    QCOMPARE(names, (QStringList{"0 山田 花子", "2 鈴木 次郎", "3 ", "4 高橋 三郎"}));
    QCOMPARE(job.withoutMistakes.size(), std::size_t{2});
    QCOMPARE(job.withoutMistakes[0].pupil, 1);
    QCOMPARE(job.withoutMistakes[1].pupil, 5);
    QCOMPARE(QString::fromStdString(withoutMistakesLine(job)),
             QStringLiteral("まちがえた問題がないので、用紙はありません：佐藤 一郎、（名前なし）"));
    QCOMPARE(job.pages.size(), std::size_t{8});
    QCOMPARE(withoutMistakesLine(planMistakeJob(optionsOf(10, 1), {pupilOf("x", {{"mm-cm", 1, 1}})})), std::string());
    const MistakeJob nobody = planMistakeJob(optionsOf(10, 1), {pupilOf("佐藤 一郎", {})});
    QVERIFY(nobody.sets.empty());
    QVERIFY(nobody.pages.empty());
}

void MistakeSheetsTest::answersAsTheMakersOrder_data()
{
    QTest::addColumn<SheetOptions>("options");
    QTest::addColumn<QString>("plan"); // the set (from 1), Q or A, the page of the set (from 1)
    QTest::newRow("pairs") << optionsOf(15, 0) << "1Q1 1A1 1Q2 1A2 2Q1 2A1 2Q2 2A2 3Q1 3A1 3Q2 3A2 4Q1 4A1 4Q2 4A2";
    QTest::newRow("end") << optionsOf(10, 0, AnswerOrder::End) << "1Q1 2Q1 3Q1 4Q1 1A1 2A1 3A1 4A1";
    QTest::newRow("none") << optionsOf(10, 0, AnswerOrder::None) << "1Q1 2Q1 3Q1 4Q1";
    // As many pages a set as the worksheet's rows of the pupils' kinds take.
    QTest::newRow("worksheet, end") << optionsOf(kMaxQuestionCount, 0, AnswerOrder::End, SheetLayout::Worksheet)
                                    << "by the layout";
}

void MistakeSheetsTest::answersAsTheMakersOrder()
{
    QFETCH(SheetOptions, options);
    QFETCH(QString, plan);
    const MistakeJob job = planMistakeJob(options, aClass());
    if (plan == QStringLiteral("by the layout")) {
        QVERIFY(pagesPerSet(job.options) >= 2);
        QStringList pages;
        for (const char kind : {'Q', 'A'}) {
            for (int set = 1; set <= 4; ++set) {
                for (int pair = 1; pair <= pagesPerSet(job.options); ++pair)
                    pages << QStringLiteral("%1%2%3").arg(set).arg(kind).arg(pair);
            }
        }
        plan = pages.join(' ');
    }
    QCOMPARE(planOf(job), plan);
    // Each answer page answers its question page's questions, in their order.
    const PaperArea area = paperArea(options.paper);
    const PageGeometry page = PageGeometry::ofPrintableArea(area.width, area.height);
    for (std::size_t index = 0; index < job.pages.size(); ++index) {
        const PlannedPage &planned = job.pages[index];
        if (planned.kind != SheetKind::Answer)
            continue;
        RecordingCanvas canvas;
        drawMistakePage(canvas, page, job, index);
        const std::vector<SheetEntry> &questions = job.sets[static_cast<std::size_t>(planned.set)].questions;
        const auto perPage = static_cast<std::size_t>(questionsPerPage(job.options));
        std::size_t row = planned.pair * perPage;
        if (options.layout == SheetLayout::Worksheet) {
            // Each answer in its box, in the questions' order.
            std::vector<std::string> expected;
            for (std::size_t index = row; index < std::min(questions.size(), row + perPage); ++index) {
                for (const QuantityPart &part : questions[index].quantity.asked)
                    expected.push_back(part.number);
            }
            std::vector<std::string> answers;
            for (const RecordingCanvas::Text &text : canvas.texts) {
                if (!text.text.empty() && text.text.find_first_not_of("0123456789.") == std::string::npos)
                    answers.push_back(text.text);
            }
            QVERIFY(!expected.empty());
            QCOMPARE(answers, expected);
            continue;
        }
        for (const RecordingCanvas::Text &text : canvas.texts) {
            if (row == questions.size())
                break;
            const SheetEntry &entry = questions[row];
            if (text.points == kSheetFontPoints &&
                text.text.find(entry.questionText + " = " + entry.answerText + " " + entry.answerUnit) != std::string::npos)
                ++row;
        }
        QCOMPARE(row, std::min(questions.size(), (planned.pair + 1) * perPage));
    }
}

void MistakeSheetsTest::nameAndFooterOnThePage_data()
{
    QTest::addColumn<SheetOptions>("options");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("smaller"); // set smaller than the rows to fit its box
    // Thirteen characters: more than the box of A4, B5 or Letter holds at the
    // rows' size; the larger papers' boxes take more.
    const QString longName = QStringLiteral("寿限無寿限無五劫の擦り切れ");
    const QString longerName = QStringLiteral("寿限無寿限無五劫の擦り切れ海砂利水魚の水行末");
    for (const Paper paper : kPapers) {
        const bool larger = paper == Paper::B4 || paper == Paper::A3;
        for (const SheetLayout layout : kLayouts) {
            SheetOptions options = optionsOf(30, 4711, AnswerOrder::Pairs, layout);
            options.paper = paper;
            const QString row = QStringLiteral("paper %1, %2").arg(static_cast<int>(paper)).arg(layout == SheetLayout::Worksheet ? "worksheet" : "drill");
            QTest::newRow(qPrintable(row)) << options << QStringLiteral("山田 花子") << false;
            QTest::newRow(qPrintable(row + ", a long name")) << options << (larger ? longerName : longName) << true;
        }
    }
}

void MistakeSheetsTest::nameAndFooterOnThePage()
{
    QFETCH(SheetOptions, options);
    QFETCH(QString, name);
    QFETCH(bool, smaller);
    const std::string pupilName = name.toStdString();
    const MistakeJob job = planMistakeJob(options, {pupilOf(pupilName, {{"cm-m", 1, 2}, {"m-km", 2, 1}})});
    const PaperArea area = paperArea(options.paper);
    const PageGeometry page = PageGeometry::ofPrintableArea(area.width, area.height);
    const char *label = options.layout == SheetLayout::Worksheet ? "名前" : "なまえ";
    QCOMPARE(job.pages.size(), static_cast<std::size_t>(2 * pagesPerSet(job.options)));
    if (options.layout == SheetLayout::Drill)
        QCOMPARE(job.pages.size(), std::size_t{6});
    for (std::size_t index = 0; index < job.pages.size(); ++index) {
        RecordingCanvas canvas;
        drawMistakePage(canvas, page, job, index);
        // The name in the box of its label, after the label.
        const RecordingCanvas::Text *labelled = canvas.find(label);
        const RecordingCanvas::Text *named = canvas.find(pupilName);
        QVERIFY(labelled && named);
        const auto box = std::find_if(canvas.boxes.begin(), canvas.boxes.end(),
                                      [&](const QRect &box) { return box.contains(labelled->room.topLeft()); });
        QVERIFY(box != canvas.boxes.end());
        QVERIFY2(box->contains(named->room), qPrintable(QStringLiteral("%1,%2 %3x%4").arg(named->room.x()).arg(named->room.y()).arg(named->room.width()).arg(named->room.height())));
        QVERIFY(named->room.left() > labelled->room.right());
        QCOMPARE(named->points < kSheetFontPoints, smaller);
        QVERIFY(named->points >= kSheetFontPoints / 2);
        // The footer names the pupil's set and the seed; no options line
        // under it, since no command line makes the set again.
        const bool answers = job.pages[index].kind == SheetKind::Answer;
        QVERIFY(canvas.find((answers ? "こたえ\u3000" : "") + pupilName + "さんのセット\u3000シード 4711"));
        for (const RecordingCanvas::Text &text : canvas.texts)
            QVERIFY2(text.text.rfind("--", 0) != 0, text.text.c_str());
    }
    QCOMPARE(pupilFooterText("", 0, SheetKind::Answer), std::string("こたえ\u3000セット\u3000シード 0"));
}

QTEST_APPLESS_MAIN(MistakeSheetsTest)
#include "test_mistake_sheets.moc"
