// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "class_records/class_roll.h"

#include <algorithm>
#include <string>
#include <tuple>

namespace {

// What makes two entries the same step within one pupil. The time is left out, so it plays no part
// in finding duplicates.
std::pair<std::string, std::int32_t> stepOf(const RecordEntry &entry)
{
    return {entry.quiz, entry.step};
}

// A text with its full-width digits (as an input method types them) as ASCII
// ones, for ordering only.
std::string withAsciiDigits(const std::string &text)
{
    std::string ascii;
    for (std::size_t at = 0; at < text.size(); ++at) {
        // Where char is signed, a byte such as 0xEF would read as negative and match none of the
        // constants below.
        const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
        // Full-width ０ to ９ are EF BC 90 to EF BC 99 in UTF-8: ８ ends in 98, and 98 - 90 gives
        // "8". The size test keeps the look-ahead inside a text that ends in mid-character.
        if (at + 2 < text.size() && byte(at) == 0xEF && byte(at + 1) == 0xBC && byte(at + 2) >= 0x90 && byte(at + 2) <= 0x99) {
            ascii += static_cast<char>('0' + (byte(at + 2) - 0x90));
            // The loop's own step passes the third byte.
            at += 2;
        } else {
            ascii += text[at];
        }
    }
    return ascii;
}

// Texts in the order a teacher reads a class list: a run of digits by its
// number, so that 3年2組 8番 comes before 3年2組 15番; the rest byte by byte.
int naturalCompare(const std::string &aText, const std::string &bText)
{
    const std::string a = withAsciiDigits(aText);
    const std::string b = withAsciiDigits(bText);
    const auto digit = [](char c) { return c >= '0' && c <= '9'; };
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < a.size() && j < b.size()) {
        // Only two runs of digits compare as numbers; a digit against another character goes by
        // its byte.
        if (digit(a[i]) && digit(b[j])) {
            std::size_t iEnd = i;
            std::size_t jEnd = j;
            while (iEnd < a.size() && digit(a[iEnd]))
                ++iEnd;
            while (jEnd < b.size() && digit(b[jEnd]))
                ++jEnd;
            // Leading zeros make no number larger.
            while (i + 1 < iEnd && a[i] == '0')
                ++i;
            // The last digit always stays, so "000" becomes "0" and not an empty run.
            while (j + 1 < jEnd && b[j] == '0')
                ++j;
            // Without leading zeros the longer run is the larger number: 8 comes before 15.
            // Nothing is converted to an integer, so a run of any length cannot overflow.
            if (iEnd - i != jEnd - j)
                return iEnd - i < jEnd - j ? -1 : 1;
            // At equal length the order of the characters is that of the numbers, as with 12 and
            // 15.
            if (const int order = a.compare(i, iEnd - i, b, j, jEnd - j); order != 0)
                return order < 0 ? -1 : 1;
            i = iEnd;
            j = jEnd;
        } else {
            if (a[i] != b[j])
                return static_cast<unsigned char>(a[i]) < static_cast<unsigned char>(b[j]) ? -1 : 1;
            ++i;
            ++j;
        }
    }
    // One text begins with the other and the shorter comes first, so an empty group stands before
    // every filled one.
    if (i < a.size() || j < b.size())
        return i < a.size() ? 1 : -1;
    // The same numbers written otherwise ("08" and "8"): the bytes decide.
    return aText == bText ? 0 : (aText < bText ? -1 : 1);
}

// The key settles pupils of the same group and name, so two different pupils never compare as
// equal and their order does not depend on who was added first.
bool inOrder(const ClassPupil &a, const ClassPupil &b)
{
    if (const int group = naturalCompare(a.pupil.group, b.pupil.group); group != 0)
        return group < 0;
    if (const int name = naturalCompare(a.pupil.name, b.pupil.name); name != 0)
        return name < 0;
    return a.key() < b.key();
}

} // namespace

std::string ClassPupil::key() const
{
    // A line break is in no name, group or address of ours.
    return fromSummary ? "summary\n" + pupil.name + "\n" + pupil.group : pupil.homePage + "\n" + accountName;
}

// The place holds only until the next insert or erase, which shifts the pupils behind it.
int ClassRoll::placeOf(const std::string &key) const
{
    for (std::size_t at = 0; at < pupils_.size(); ++at) {
        if (pupils_[at].key() == key)
            return static_cast<int>(at);
    }
    return -1;
}

// The binary search needs pupils_ already sorted by inOrder. Changing a stored pupil's name or
// group in place would break that; take the pupil out and insert it again.
int ClassRoll::insert(ClassPupil pupil)
{
    const auto at = std::upper_bound(pupils_.begin(), pupils_.end(), pupil, inOrder);
    const auto inserted = pupils_.insert(at, std::move(pupil));
    return static_cast<int>(inserted - pupils_.begin());
}

ClassRoll::Added ClassRoll::addHandIn(const HandIn &handIn)
{
    ClassPupil read;
    read.pupil = handIn.pupil;
    read.accountName = handIn.accountName;
    Added added;
    added.statements = static_cast<int>(handIn.entries.size());
    // The key is read before the pupil is moved away. An account already in the roll keeps its
    // stored name and group, and so its place.
    int place = placeOf(read.key());
    if (place < 0)
        place = insert(std::move(read));
    // Taken only after the insert, which may move the whole vector.
    std::vector<RecordEntry> &entries = pupils_[static_cast<std::size_t>(place)].entries;
    std::set<std::pair<std::string, std::int32_t>> steps;
    for (const RecordEntry &entry : entries)
        steps.insert(stepOf(entry));
    for (const RecordEntry &entry : handIn.entries) {
        // False for a step already held and for one repeated in this file; the first copy stays.
        // With 5 steps held, a file of those 5 and 3 more gives 8 statements, 3 added.
        if (steps.insert(stepOf(entry)).second) {
            entries.push_back(entry);
            ++added.added;
        }
    }
    // A file handed in later may hold earlier steps, so appending alone would not keep the time
    // order.
    std::stable_sort(entries.begin(), entries.end(), [](const RecordEntry &a, const RecordEntry &b) {
        return std::tie(a.time, a.quiz, a.step) < std::tie(b.time, b.quiz, b.step);
    });
    added.pupil = place;
    return added;
}

ClassRoll::Added ClassRoll::addSummary(const Summary &summary)
{
    ClassPupil shown;
    // Set before key() is called, which otherwise would build an account's key.
    shown.fromSummary = true;
    shown.pupil.name = summary.name;
    shown.pupil.group = summary.group;
    shown.summary = summary;
    // Erased before the insert, so the key is never there twice and the place returned counts
    // without the old summary.
    if (const int place = placeOf(shown.key()); place >= 0)
        pupils_.erase(pupils_.begin() + place);
    return Added{insert(std::move(shown)), 0, 0};
}

// Runs pupil by pupil, so times are in order only within each pupil. A summary's pupil adds
// nothing, as addSummary leaves its entries empty.
std::vector<RecordEntry> ClassRoll::everyEntry() const
{
    std::vector<RecordEntry> every;
    for (const ClassPupil &pupil : pupils_)
        every.insert(every.end(), pupil.entries.begin(), pupil.entries.end());
    return every;
}
