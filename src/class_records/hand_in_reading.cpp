// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "class_records/hand_in_reading.h"

#include "core/correct_rate.h"
#include "core/kinds.h"
#include "core/typed_answer.h"
#include "records/json.h"
#include "records/local_time.h"
#include "records/name_based_uuid.h"
#include "records/record_object.h"
#include "records/xapi_statements.h"

#include <algorithm>
#include <map>
#include <numeric>
#include <optional>
#include <tuple>
#include <utility>

namespace {

using Type = RecordEntry::Type;
using Status = HandIn::Status;

constexpr std::string_view kAnswered = "http://adlnet.gov/expapi/verbs/answered";
constexpr std::string_view kCompleted = "http://adlnet.gov/expapi/verbs/completed";
constexpr std::string_view kPlatform = "ソラトコ";
constexpr std::string_view kKindsPath = "/kinds/";
// Our statements are a few levels deep; a deeper file is none of ours, and
// its nesting is not followed.
constexpr std::size_t kDeepest = 16;

// Null comes back for a null value, a non-object and an absent key alike, so calls can be nested
// along a path such as actor, account, name and tested once at the end. The pointer leads into the
// statement's own tree, which StatementEvents drops after take() returns; what is kept must be
// copied.
const Json *member(const Json *value, const char *name)
{
    if (!value || !value->is_object())
        return nullptr;
    const auto found = value->find(name);
    return found == value->end() ? nullptr : &*found;
}

const std::string *textOf(const Json *value)
{
    // The type test has to come first: get_ref throws when the value holds another type.
    return value && value->is_string() ? &value->get_ref<const std::string &>() : nullptr;
}

std::string textOr(const Json *value, std::string otherwise = {})
{
    const std::string *text = textOf(value);
    return text ? *text : otherwise;
}

// "PT4.21S" (as isoDuration writes it, or with hours and minutes) in
// milliseconds; 0 for anything else.
std::int64_t millisecondsOf(const std::string &duration)
{
    // substr clamps, so a text shorter than two characters simply fails the comparison.
    if (duration.substr(0, 2) != "PT")
        return 0;
    std::int64_t total = 0;
    std::int64_t whole = 0;
    std::int64_t fraction = 0;
    // -1 means no decimal point has been met in the current number; from 0 on it counts the
    // fraction digits taken.
    int fractionDigits = -1;
    for (std::size_t at = 2; at < duration.size(); ++at) {
        const char c = duration[at];
        if (c >= '0' && c <= '9') {
            // Digits past this bound are dropped, which keeps whole at ten digits or fewer and its
            // product with the unit inside 64 bits. Fraction digits after the third are dropped in
            // the same way, as they are finer than a millisecond of a second.
            if (fractionDigits < 0 && whole < 1000000000)
                whole = whole * 10 + (c - '0');
            else if (fractionDigits >= 0 && fractionDigits < 3)
                fraction = fraction * 10 + (c - '0'), ++fractionDigits;
        } else if (c == '.' && fractionDigits < 0) {
            fractionDigits = 0;
        } else if (c == 'H' || c == 'M' || c == 'S') {
            // Pads the fraction to thousandths, so that .21 counts as 210 and not as 21. "PT4.21S"
            // gives 4 * 1000 + 210 * 1000 / 1000 = 4210, and "PT1M30S" gives 60000 + 30000 =
            // 90000.
            for (; fractionDigits >= 0 && fractionDigits < 3; ++fractionDigits)
                fraction *= 10;
            const std::int64_t unit = c == 'H' ? 3600000 : c == 'M' ? 60000 : 1000;
            total += whole * unit + (fractionDigits >= 0 ? fraction * unit / 1000 : 0);
            // Each unit letter closes its number. Digits at the end of the text with no letter
            // after them are never added to the total.
            whole = fraction = 0;
            fractionDigits = -1;
        } else {
            return 0;
        }
    }
    return total;
}

// A statement of ours without the carried record, as a version before it
// would have handed in (none was released): what its own fields tell.
struct BareStatement {
    std::string id;
    std::string questionId;
    RecordEntry entry;
};

// Judges the statements one by one and gathers their entries. take() runs for each object in the
// array, then done() once; the first refusal settles the status. Entries with a carried record are
// complete at once, while bare ones wait in bare_ because their steps and numbers depend on the
// other statements of the quiz.
class HandInReader {
public:
    // What one whole statement is; false to stop reading.
    bool take(const Json &statement)
    {
        const Json *id = member(&statement, "id");
        const Json *account = member(member(&statement, "actor"), "account");
        const Json *context = member(&statement, "context");
        // The carried record is looked for before verb, object and platform: a statement that has
        // one is judged by it and is not passed over as someone else's.
        const Json *carried = member(member(context, "extensions"), kRecordExtension);
        if (carried)
            return takeCarried(*carried, textOf(id), account);
        const std::string verb = textOr(member(member(&statement, "verb"), "id"));
        const std::string object = textOr(member(member(&statement, "object"), "id"));
        if ((verb != kAnswered && verb != kCompleted) || textOr(member(context, "platform")) != kPlatform ||
            object.find(kKindsPath) == std::string::npos)
            return true; // someone else's
        return takeBare(statement, verb == kAnswered, object, textOf(id), account);
    }

    // Once the file is read whole.
    HandIn done(bool wholeJson)
    {
        // Only Taken is replaced here, so a NotOurs or Newer found while reading outlives the
        // parse that it cut short.
        if (status_ == Status::Taken && !wholeJson)
            status_ = Status::Broken;
        if (status_ == Status::Taken && handIn_.entries.empty() && bare_.empty())
            status_ = Status::NotOurs;
        // A refused file hands out its status alone; entries and the pupil gathered before the
        // refusal stay behind.
        if (status_ != Status::Taken)
            return HandIn{status_, {}, {}, {}, {}};
        numberBareStatements();
        handIn_.status = Status::Taken;
        return std::move(handIn_);
    }

    // The first reason wins. A later call leaves the status as it is, which lets stop() and the
    // parser events report without checking what came before.
    void refuse(Status status)
    {
        if (status_ == Status::Taken)
            status_ = status;
    }

private:
    bool takeCarried(const Json &carried, const std::string *id, const Json *account)
    {
        // Newer is tested before the checks for damage, so that a record of a later version or an
        // unknown kind is not reported as Broken. The kind is looked at only when the record was
        // read, since the entry means nothing otherwise.
        const RecordObjectReading read = readRecordObject(carried);
        if (read.status == RecordObjectReading::Status::Newer || (read.status == RecordObjectReading::Status::Read &&
                                                                  !kindOfName(read.entry.kind)))
            return stop(Status::Newer);
        const std::string *name = textOf(member(&carried, "name"));
        const std::string *group = textOf(member(&carried, "group"));
        const std::string *homePage = textOf(member(account, "homePage"));
        const std::string *accountName = textOf(member(account, "name"));
        const RecordEntry &entry = read.entry;
        // The statement's id must be the one derived from its quiz and step: for step 3 the hashed
        // name is the quiz, a slash and 3. A record whose quiz or step differs from what the id
        // was made of is Broken.
        if (read.status != RecordObjectReading::Status::Read || (entry.type != Type::Answer && entry.type != Type::End) ||
            !name || !group || !homePage || !accountName || !id ||
            *id != nameBasedUuid(kStatementNamespace, entry.quiz + "/" + std::to_string(entry.step)))
            return stop(Status::Broken);
        // With neither name nor group to go by, the account's name goes into the last field;
        // otherwise that field stays empty. The account must then equal who() of the pupil built
        // here, which ties the carried name and group to the actor.
        Pupil pupil{*name, *group, *homePage, name->empty() && group->empty() ? *accountName : std::string()};
        if (pupil.who() != *accountName)
            return stop(Status::Broken);
        if (!samePupil(pupil, *accountName))
            return stop(Status::NotOurs);
        // The two vectors grow together, so that an entry and its statement's id share an index.
        // numberBareStatements() keeps to the same rule.
        handIn_.entries.push_back(entry);
        handIn_.statementIds.push_back(*id);
        return true;
    }

    bool takeBare(const Json &statement, bool answered, const std::string &object, const std::string *id,
                  const Json *account)
    {
        const std::string *homePage = textOf(member(account, "homePage"));
        const std::string *accountName = textOf(member(account, "name"));
        const auto timestamp = readIsoTimestamp(textOr(member(&statement, "timestamp")));
        if (!homePage || !accountName || !id || !timestamp)
            return stop(Status::Broken);
        // take() has already found the path in the object, so the search succeeds. An object
        // ending in "/kinds/abc/7" gives "abc"; with no slash after the kind, the count becomes
        // huge and substr stops at the end of the text.
        const std::size_t kindStart = object.find(kKindsPath) + kKindsPath.size();
        const std::string kind = object.substr(kindStart, object.find('/', kindStart) - kindStart);
        if (!kindOfName(kind))
            return stop(Status::Newer);
        // No name and group apart: the account's name stands for the name.
        if (!samePupil(Pupil{*accountName, {}, *homePage, {}}, *accountName))
            return stop(Status::NotOurs);
        BareStatement bare;
        bare.id = *id;
        bare.questionId = object;
        RecordEntry &entry = bare.entry;
        const Json *context = member(&statement, "context");
        const std::string registration = textOr(member(context, "registration"));
        // Without a usable registration the statement's own id serves as the quiz. Such a
        // statement forms a quiz of its own instead of being numbered together with unrelated
        // ones.
        entry.quiz = isUuidText(registration) ? registration : *id;
        entry.time = timestamp->utcMilliseconds;
        entry.zoneMinutes = timestamp->zoneMinutes;
        entry.kind = kind;
        const Json *result = member(&statement, "result");
        if (answered) {
            const Json *definition = member(member(&statement, "object"), "definition");
            entry.type = Type::Answer;
            entry.questionText = textOr(member(member(definition, "name"), "ja-JP"));
            const Json *pattern = member(definition, "correctResponsesPattern");
            // Only the first pattern is read. If it is absent or not a text, answerText keeps its
            // initial value, and answerValue becomes 0 when that text does not read as a number.
            if (pattern && pattern->is_array() && !pattern->empty())
                entry.answerText = textOr(&pattern->front());
            entry.answerValue = readTypedAnswer(entry.answerText).value_or(0);
            entry.typed = textOr(member(result, "response"));
            const Json *success = member(result, "success");
            // A success that is absent or not a boolean counts as not right.
            entry.right = success && success->is_boolean() && success->get<bool>();
            entry.elapsed = millisecondsOf(textOr(member(result, "duration")));
        } else {
            entry.type = Type::End;
            const Json *score = member(result, "score");
            const Json *raw = member(score, "raw");
            const Json *max = member(score, "max");
            // Both numbers must be there as JSON integers; a score written as 12.0 fails the test
            // and leaves correct, asked and rate at their defaults.
            if (raw && max && raw->is_number_integer() && max->is_number_integer()) {
                // The clamp comes before the cast, so that a raw of -3 becomes 0 and one beyond 32
                // bits becomes INT32_MAX instead of being cut off.
                entry.correct = static_cast<std::int32_t>(std::clamp<std::int64_t>(raw->get<std::int64_t>(), 0, INT32_MAX));
                entry.asked = static_cast<std::int32_t>(std::clamp<std::int64_t>(max->get<std::int64_t>(), 0, INT32_MAX));
                // Capping at asked holds the rate to 100: raw 12 of max 10 is rated as 10 of 10,
                // while correct itself stays 12.
                entry.rate = correctRate(std::min(entry.correct, entry.asked), entry.asked);
            }
        }
        bare_.push_back(std::move(bare));
        return true;
    }

    // Steps and question numbers of the bare statements, quiz by quiz in
    // time order, a question by its activity; its first answer in the quiz
    // is its first try.
    void numberBareStatements()
    {
        // Sorts indices and leaves bare_ in place, so that the loop at the end can still go
        // through it in file order. The sort is stable: statements of one quiz with the same time
        // keep their order in the file.
        std::vector<std::size_t> order(bare_.size());
        std::iota(order.begin(), order.end(), 0);
        std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
            return std::tie(bare_[a].entry.quiz, bare_[a].entry.time) < std::tie(bare_[b].entry.quiz, bare_[b].entry.time);
        });
        std::map<std::string, std::map<std::string, std::int32_t>> numbers;
        std::map<std::string, std::int32_t> steps;
        for (const std::size_t index : order) {
            BareStatement &bare = bare_[index];
            RecordEntry &entry = bare.entry;
            // Steps count from 0 within a quiz, and an End takes a step too, though it gets no
            // question number.
            entry.step = steps[entry.quiz]++;
            if (entry.type == Type::Answer) {
                auto &ofQuiz = numbers[entry.quiz];
                // The new number is worked out before the insertion, and emplace leaves an
                // existing one alone. Answers to activities A, B, A get the numbers 1, 2, 1, and
                // firstTry is true, true, false.
                const auto [number, first] =
                    ofQuiz.emplace(bare.questionId, static_cast<std::int32_t>(ofQuiz.size()) + 1);
                entry.number = number->second;
                entry.firstTry = first;
            }
        }
        for (BareStatement &bare : bare_) {
            handIn_.entries.push_back(std::move(bare.entry));
            handIn_.statementIds.push_back(std::move(bare.id));
        }
    }

    // The first statement to get here sets the pupil for the whole file; later ones are held
    // against its home page and account name. The name and group shown are therefore those of that
    // first statement.
    bool samePupil(const Pupil &pupil, const std::string &accountName)
    {
        if (!pupilSeen_) {
            pupilSeen_ = true;
            handIn_.pupil = pupil;
            handIn_.accountName = accountName;
            return true;
        }
        return handIn_.pupil.homePage == pupil.homePage && handIn_.accountName == accountName;
    }

    // Always false, so that a caller can refuse and end the parse in one return: the value travels
    // through take() and close() back to the parser.
    bool stop(Status status)
    {
        refuse(status);
        return false;
    }

    Status status_ = Status::Taken;
    HandIn handIn_;
    bool pupilSeen_ = false;
    std::vector<BareStatement> bare_;
};

// The file's events: the outer array's elements built one at a time, each
// statement handed to the reader once whole and then let go.
class StatementEvents : public nlohmann::json_sax<Json> {
public:
    explicit StatementEvents(HandInReader &reader) : reader_(reader) {}

    bool wholeArray() const { return arrayEnded_; }

    bool null() override { return value(Json(nullptr)); }
    bool boolean(bool flag) override { return value(Json(flag)); }
    bool number_integer(number_integer_t number) override { return value(Json(number)); }
    bool number_unsigned(number_unsigned_t number) override { return value(Json(number)); }
    bool number_float(number_float_t number, const string_t &) override { return value(Json(number)); }
    bool string(string_t &text) override { return value(Json(std::move(text))); }
    bool binary(binary_t &) override { return notOurs(); }
    bool start_object(std::size_t) override { return open(Json::object()); }
    bool key(string_t &name) override
    {
        // Kept until the value that follows is opened, which uses it at once; keys inside a nested
        // value may then overwrite it.
        key_ = std::move(name);
        return true;
    }
    bool end_object() override { return close(); }
    bool start_array(std::size_t) override
    {
        // The outer array is only counted, not built, which is why a statement starts at depth 1
        // and can be freed by itself.
        if (depth_ == 0) {
            depth_ = 1;
            return true;
        }
        return open(Json::array());
    }
    bool end_array() override
    {
        // An inner array is closed at depth 2 or more, so depth 1 can only mean the outer one.
        if (depth_ == 1) {
            arrayEnded_ = true;
            depth_ = 0;
            return true;
        }
        return close();
    }
    bool parse_error(std::size_t, const std::string &, const nlohmann::detail::exception &) override
    {
        reader_.refuse(Status::Broken);
        return false;
    }

private:
    bool notOurs()
    {
        reader_.refuse(Status::NotOurs);
        return false;
    }

    // A value in the statement being built; a bare value outside the array
    // is no file of ours, one in it no statement of ours.
    bool value(Json value)
    {
        if (depth_ == 0)
            return notOurs();
        // A single value is opened and closed like a container with nothing in it, so it counts
        // toward the depth limit and close() alone decides when a statement is whole.
        if (!open(std::move(value)))
            return false;
        return close();
    }

    bool open(Json value)
    {
        // Depth 0 here means that the text's outermost value is no array, such as a lone object.
        // Returning false stops the parser before it goes deeper.
        if (depth_ == 0 || depth_ >= kDeepest)
            return notOurs();
        if (building_.empty()) {
            statement_ = std::move(value);
            building_.push_back(&statement_);
        } else {
            Json &parent = *building_.back();
            // The pointers in building_ stay good while children are added: each leads to a value
            // still open, and a container gains a new child only after the previous one was closed
            // and popped. A repeated key overwrites the earlier value.
            building_.push_back(parent.is_array() ? &parent.emplace_back(std::move(value))
                                                  : &(parent[key_] = std::move(value)));
        }
        ++depth_;
        return true;
    }

    bool close()
    {
        building_.pop_back();
        --depth_;
        if (!building_.empty())
            return true;
        // Reached when a whole element of the outer array is done. Elements that are not objects
        // are passed over, and the tree is freed whatever take() answers.
        const bool goOn = !statement_.is_object() || reader_.take(statement_);
        statement_ = Json();
        return goOn;
    }

    HandInReader &reader_;
    std::size_t depth_ = 0;
    // The path of open values from statement_ down to the innermost; inside the outer array its
    // size is depth_ - 1.
    std::vector<Json *> building_;
    Json statement_;
    std::string key_;
    bool arrayEnded_ = false;
};

// Whether the text starts as JSON does (after blanks and a byte order
// mark): a text that does not (a CSV) is no file of ours rather than a
// broken one.
bool startsAsJson(std::string_view text)
{
    // Strips only this function's own view, so readHandIn() has to remove the mark again before
    // parsing.
    if (text.substr(0, 3) == "\xEF\xBB\xBF")
        text.remove_prefix(3);
    const std::size_t first = text.find_first_not_of(" \t\r\n");
    return first != std::string_view::npos && (text[first] == '[' || text[first] == '{');
}

} // namespace

HandIn readHandIn(std::string_view json)
{
    if (!startsAsJson(json))
        return HandIn{};
    if (json.substr(0, 3) == "\xEF\xBB\xBF")
        json.remove_prefix(3);
    HandInReader reader;
    StatementEvents events(reader);
    // False when an event returned false or the text is malformed. Text left over after the
    // closing bracket is a parse error too, and makes the file Broken.
    const bool read = Json::sax_parse(json.begin(), json.end(), &events);
    return reader.done(read && events.wholeArray());
}
