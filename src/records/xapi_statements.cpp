// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "records/xapi_statements.h"

#include "core/kinds.h"
#include "records/json.h"
#include "records/local_time.h"
#include "records/name_based_uuid.h"
#include "records/record_object.h"
#include "records/record_text.h"
#include "records/records_texts.h"

#include <cstdint>

namespace {

using Type = RecordEntry::Type;

constexpr const char *kAnswered = "http://adlnet.gov/expapi/verbs/answered";
constexpr const char *kCompleted = "http://adlnet.gov/expapi/verbs/completed";
constexpr const char *kInteraction = "http://adlnet.gov/expapi/activities/cmi.interaction";
constexpr const char *kAssessment = "http://adlnet.gov/expapi/activities/assessment";
constexpr const char *kCourseOfStudy = "https://w3id.org/jp-cos/";

std::string kindActivityId(const Pupil &pupil, const QuestionKindInfo &kind)
{
    return pupil.homePage + "/kinds/" + kind.name;
}

Json activity(const std::string &id)
{
    return {{"objectType", "Activity"}, {"id", id}};
}

Json verb(const char *id, const char *japanese, const char *english)
{
    return {{"id", id}, {"display", {{"ja-JP", japanese}, {"en-US", english}}}};
}

Json context(const RecordEntry &entry, const Pupil &pupil, const QuestionKindInfo &kind, bool withParent)
{
    Json context = {{"platform", "ソラトコ"}, {"language", "ja-JP"}};
    if (isUuidText(entry.quiz))
        context["registration"] = entry.quiz;
    Json activities = Json::object();
    if (withParent)
        activities["parent"] = Json::array({activity(kindActivityId(pupil, kind))});
    if (*kind.courseOfStudyCode)
        activities["category"] = Json::array({activity(std::string(kCourseOfStudy) + kind.courseOfStudyCode)});
    if (!activities.empty())
        context["contextActivities"] = activities;
    Json record = recordObject(entry);
    record["name"] = pupil.name;
    record["group"] = pupil.group;
    context["extensions"] = {{kRecordExtension, std::move(record)}};
    return context;
}

Json answerStatement(const RecordEntry &entry, const Pupil &pupil, const QuestionKindInfo &kind)
{
    const std::string question = trimmedBlanks(entry.questionText);
    Json object = activity(kindActivityId(pupil, kind) + "/questions/" + percentEncoded(withoutBlanks(question)));
    object["definition"] = {{"type", kInteraction},
                            {"interactionType", "fill-in"},
                            {"correctResponsesPattern", Json::array({withoutBlanks(entry.answerText)})},
                            {"name", {{"ja-JP", question}}},
                            {"description", {{"ja-JP", kind.label}}}};
    return {{"verb", verb(kAnswered, records_texts::kStatementAnswered, "answered")},
            {"object", object},
            {"result", {{"response", entry.typed}, {"success", entry.right}, {"duration", isoDuration(entry.elapsed)}}},
            {"context", context(entry, pupil, kind, true)}};
}

Json endStatement(const RecordEntry &entry, const Pupil &pupil, const QuestionKindInfo &kind)
{
    Json object = activity(kindActivityId(pupil, kind));
    object["definition"] = {{"type", kAssessment}, {"name", {{"ja-JP", kind.label}}}};
    Json result = {{"completion", true}};
    if (entry.asked > 0 && entry.correct >= 0 && entry.correct <= entry.asked) {
        result["score"] = {{"raw", entry.correct},
                           {"min", 0},
                           {"max", entry.asked},
                           {"scaled", static_cast<double>(entry.correct) / entry.asked}};
    }
    return {{"verb", verb(kCompleted, records_texts::kStatementCompleted, "completed")},
            {"object", object},
            {"result", result},
            {"context", context(entry, pupil, kind, false)}};
}

} // namespace

std::string isoDuration(std::int64_t milliseconds)
{
    if (milliseconds < 0)
        milliseconds = 0;
    std::string text = "PT" + std::to_string(milliseconds / 1000);
    if (const std::int64_t fraction = milliseconds % 1000) {
        std::string digits = std::to_string(1000 + fraction).substr(1);
        while (digits.back() == '0')
            digits.pop_back();
        text += "." + digits;
    }
    return text + "S";
}

std::string percentEncoded(const std::string &text)
{
    constexpr const char *kHex = "0123456789ABCDEF";
    std::string encoded;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
            c == '_' || c == '~') {
            encoded += c;
        } else {
            encoded += '%';
            encoded += kHex[byte >> 4];
            encoded += kHex[byte & 0x0F];
        }
    }
    return encoded;
}

std::vector<std::string> xapiStatementList(const std::vector<RecordEntry> &entries, const Pupil &pupil)
{
    const std::string who = pupil.who();
    const Json actor = {{"objectType", "Agent"},
                        {"name", who},
                        {"account", {{"homePage", pupil.homePage}, {"name", who}}}};
    // Each statement written out as it is made: a whole array of them as
    // JSON values would hold a tree of small maps for every answer.
    std::vector<std::string> statements;
    for (const RecordEntry &entry : entries) {
        if (entry.type != Type::Answer && entry.type != Type::End)
            continue;
        const QuestionKindInfo &kind = questionKind(*kindOfName(entry.kind));
        Json statement = entry.type == Type::Answer ? answerStatement(entry, pupil, kind)
                                                    : endStatement(entry, pupil, kind);
        statement["id"] = *nameBasedUuid(kStatementNamespace, entry.quiz + "/" + std::to_string(entry.step));
        statement["actor"] = actor;
        statement["timestamp"] = isoTimestamp(entry.time, entry.zoneMinutes);
        statements.push_back(statement.dump(-1, ' ', false, Json::error_handler_t::replace));
    }
    return statements;
}

std::string xapiStatements(const std::vector<RecordEntry> &entries, const Pupil &pupil)
{
    std::string joined = "[";
    for (const std::string &statement : xapiStatementList(entries, pupil)) {
        if (joined.size() > 1)
            joined += ',';
        joined += statement;
    }
    return joined + "]";
}
