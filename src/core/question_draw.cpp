// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/question_draw.h"

#include "core/number_text.h"
#include "core/kinds.h"

QuestionRecord drawQuestion(int kind, bool wholeOnly, RandomSource &random)
{
    const QuestionKindInfo &info = questionKind(kind);

    // One IEEE division (or an exact product), so that the answer is the very
    // double that reading its decimal text gives.
    double smaller = 0;
    double larger = 0;
    if (wholeOnly) {
        larger = static_cast<double>(random.below(info.wholeBound) + 1);
        smaller = larger * info.factor;
    } else {
        smaller = static_cast<double>(random.below(info.normalBound) + info.normalOffset);
        larger = smaller / info.factor;
    }
    const std::int32_t direction = random.below(2);

    const std::string smallerText = NumberText(smaller, info.width, 0);
    const std::string largerText = NumberText(larger, info.width, info.largerDecimals);

    QuestionRecord record;
    if (direction == 0) {
        record.questionText = smallerText + info.smallerUnit;
        record.answerUnit = info.largerUnit;
        record.answerValue = larger;
        record.answerText = largerText;
    } else {
        record.questionText = info.largerIsBareDecimal ? largerText : largerText + info.largerUnit;
        record.answerUnit = info.smallerUnit;
        record.answerValue = smaller;
        record.answerText = smallerText;
    }
    return record;
}
