// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "class_records/class_roll.h"

#include <algorithm>
#include <tuple>

namespace {

std::pair<std::string, std::int32_t> stepOf(const RecordEntry &entry)
{
    return {entry.quiz, entry.step};
}

bool inOrder(const ClassPupil &a, const ClassPupil &b)
{
    const std::string aKey = a.key();
    const std::string bKey = b.key();
    return std::tie(a.pupil.group, a.pupil.name, aKey) < std::tie(b.pupil.group, b.pupil.name, bKey);
}

} // namespace

std::string ClassPupil::key() const
{
    // A line break is in no name, group or address of ours.
    return fromSummary ? "summary\n" + pupil.name + "\n" + pupil.group : pupil.homePage + "\n" + accountName;
}

int ClassRoll::placeOf(const std::string &key) const
{
    for (std::size_t at = 0; at < pupils_.size(); ++at) {
        if (pupils_[at].key() == key)
            return static_cast<int>(at);
    }
    return -1;
}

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
    int place = placeOf(read.key());
    if (place < 0)
        place = insert(std::move(read));
    std::vector<RecordEntry> &entries = pupils_[static_cast<std::size_t>(place)].entries;
    std::set<std::pair<std::string, std::int32_t>> steps;
    for (const RecordEntry &entry : entries)
        steps.insert(stepOf(entry));
    for (const RecordEntry &entry : handIn.entries) {
        if (steps.insert(stepOf(entry)).second) {
            entries.push_back(entry);
            ++added.added;
        }
    }
    std::stable_sort(entries.begin(), entries.end(), [](const RecordEntry &a, const RecordEntry &b) {
        return std::tie(a.time, a.quiz, a.step) < std::tie(b.time, b.quiz, b.step);
    });
    added.pupil = place;
    return added;
}

ClassRoll::Added ClassRoll::addSummary(const Summary &summary)
{
    ClassPupil shown;
    shown.fromSummary = true;
    shown.pupil.name = summary.name;
    shown.pupil.group = summary.group;
    shown.summary = summary;
    if (const int place = placeOf(shown.key()); place >= 0)
        pupils_.erase(pupils_.begin() + place);
    return Added{insert(std::move(shown)), 0, 0};
}

std::vector<RecordEntry> ClassRoll::everyEntry() const
{
    std::vector<RecordEntry> every;
    for (const ClassPupil &pupil : pupils_)
        every.insert(every.end(), pupil.entries.begin(), pupil.entries.end());
    return every;
}
