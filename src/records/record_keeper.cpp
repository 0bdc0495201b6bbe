// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "records/record_keeper.h"

#include "core/kinds.h"

#include <array>
#include <chrono>
#include <random>
#include <utility>

RecordKeeper::RecordKeeper(Keep keep, NewQuizId newQuizId, Clock clock)
    : keep_(std::move(keep)), newQuizId_(std::move(newQuizId)), clock_(std::move(clock))
{
}

void RecordKeeper::quizStarted(int kind, std::int32_t total, bool wholeOnly)
{
    startQuiz(questionKind(kind).name, total, wholeOnly);
}

void RecordKeeper::startQuiz(const std::string &kind, std::int32_t total, bool wholeOnly)
{
    quiz_ = newQuizId_();
    nextStep_ = 0;
    kind_ = kind;
    total_ = total;
    wholeOnly_ = wholeOnly;
    ended_ = false;
    asking_ = false;
    RecordEntry start = entry(RecordEntry::Type::Start, clock_());
    start.total = total;
    start.wholeOnly = wholeOnly;
    keep_(start);
}

void RecordKeeper::questionAsked(int kind, std::int32_t number, const QuestionRecord &question)
{
    if (quiz_.empty() || ended_)
        startQuiz(questionKind(kind).name, total_, wholeOnly_);
    const RecordTime time = clock_();
    asking_ = true;
    number_ = number;
    question_ = question;
    askedAt_ = time.steadyMilliseconds;
    keep_(questionEntry(RecordEntry::Type::Question, time));
}

void RecordKeeper::answerJudged(const std::string &typed, bool right, bool firstTry)
{
    if (!asking_)
        return;
    askOnAfterTheEnd();
    const RecordTime time = clock_();
    RecordEntry answer = questionEntry(RecordEntry::Type::Answer, time);
    answer.typed = typed;
    answer.right = right;
    answer.firstTry = firstTry;
    answer.elapsed = time.steadyMilliseconds - askedAt_;
    keep_(answer);
}

void RecordKeeper::answerRevealed()
{
    if (!asking_)
        return;
    askOnAfterTheEnd();
    keep_(questionEntry(RecordEntry::Type::Reveal, clock_()));
}

void RecordKeeper::quizEnded(std::int32_t correct, std::int32_t asked, std::int32_t rate)
{
    if (quiz_.empty() || ended_)
        return;
    const RecordTime time = clock_();
    RecordEntry end = entry(RecordEntry::Type::End, time);
    end.correct = correct;
    end.asked = asked;
    end.rate = rate;
    keep_(end);
    ended_ = true;
    // The question stays on show, as the first of the next round.
    askedAt_ = time.steadyMilliseconds;
}

// The drill counts the question still on show after the end as the first of
// a new round; it is kept so, with the time taken counted from the end.
void RecordKeeper::askOnAfterTheEnd()
{
    if (!ended_)
        return;
    const std::int64_t shownSince = askedAt_;
    startQuiz(kind_, total_, wholeOnly_);
    asking_ = true;
    number_ = 1;
    askedAt_ = shownSince;
    keep_(questionEntry(RecordEntry::Type::Question, clock_()));
}

RecordEntry RecordKeeper::entry(RecordEntry::Type type, const RecordTime &time)
{
    RecordEntry entry;
    entry.quiz = quiz_;
    entry.step = nextStep_++;
    entry.type = type;
    entry.time = time.utcMilliseconds;
    entry.zoneMinutes = time.zoneMinutes;
    entry.kind = kind_;
    return entry;
}

RecordEntry RecordKeeper::questionEntry(RecordEntry::Type type, const RecordTime &time)
{
    RecordEntry entry = this->entry(type, time);
    entry.number = number_;
    entry.questionText = question_.questionText;
    entry.answerText = question_.answerText;
    entry.answerValue = question_.answerValue;
    entry.answerUnit = question_.answerUnit;
    return entry;
}

std::string randomQuizId()
{
    std::random_device entropy;
    std::array<unsigned char, 16> bytes{};
    for (std::size_t i = 0; i < bytes.size(); i += 4) {
        const unsigned int word = entropy();
        for (std::size_t j = 0; j < 4; ++j)
            bytes[i + j] = static_cast<unsigned char>(word >> (8 * j));
    }
    bytes[6] = static_cast<unsigned char>((bytes[6] & 0x0F) | 0x40);
    bytes[8] = static_cast<unsigned char>((bytes[8] & 0x3F) | 0x80);
    constexpr const char *kHex = "0123456789abcdef";
    std::string id;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10)
            id += '-';
        id += kHex[bytes[i] >> 4];
        id += kHex[bytes[i] & 0x0F];
    }
    return id;
}

RecordTime systemRecordTime(std::int32_t zoneMinutes)
{
    using namespace std::chrono;
    return {duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count(), zoneMinutes,
            duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count()};
}
