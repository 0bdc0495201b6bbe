// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/quiz_recorder.h"
#include "records/record_entry.h"

#include <cstdint>
#include <functional>
#include <string>

// The moment of a step: the wall clock with the device's offset from UTC,
// for the record, and a steady clock, for the time an answer took.
struct RecordTime {
    std::int64_t utcMilliseconds = 0;
    std::int32_t zoneMinutes = 0;
    std::int64_t steadyMilliseconds = 0;
};

// Makes a record entry of every step a quiz tells and hands each to `keep`
// at once, so that what is judged is kept whatever happens next. A quiz that
// goes on after its end (the drill asks on until a new start) is kept as a
// new quiz of the same kind, whose first question is the one still on show
// at the end. Steps without a question on show (a reveal before the first
// start) are not kept.
class RecordKeeper final : public QuizRecorder {
public:
    using Keep = std::function<void(const RecordEntry &)>;
    using NewQuizId = std::function<std::string()>;
    using Clock = std::function<RecordTime()>;

    RecordKeeper(Keep keep, NewQuizId newQuizId, Clock clock);

    void quizStarted(int kind, std::int32_t total, bool wholeOnly) override;
    void questionAsked(int kind, std::int32_t number, const QuestionRecord &question) override;
    void answerJudged(const std::string &typed, bool right, bool firstTry) override;
    void answerRevealed() override;
    void quizEnded(std::int32_t correct, std::int32_t asked, std::int32_t rate) override;

private:
    RecordEntry entry(RecordEntry::Type type, const RecordTime &time);
    RecordEntry questionEntry(RecordEntry::Type type, const RecordTime &time);
    void startQuiz(const std::string &kind, std::int32_t total, bool wholeOnly);
    void askOnAfterTheEnd();

    Keep keep_;
    NewQuizId newQuizId_;
    Clock clock_;

    // The quiz under way, if any, and its next step.
    std::string quiz_;
    std::int32_t nextStep_ = 0;
    std::string kind_;
    std::int32_t total_ = 0;
    bool wholeOnly_ = false;
    bool ended_ = false;
    // The question on show and since when.
    bool asking_ = false;
    std::int32_t number_ = 0;
    QuestionRecord question_;
    std::int64_t askedAt_ = 0;
};

// A random version-4 UUID from the system's entropy: a quiz's id.
std::string randomQuizId();
// The system's clocks, with the offset from UTC given.
RecordTime systemRecordTime(std::int32_t zoneMinutes);
