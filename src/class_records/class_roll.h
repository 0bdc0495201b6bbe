// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "class_records/hand_in_reading.h"
#include "records/pupil.h"
#include "records/record_entry.h"
#include "records/records_summary.h"

#include <cstdint>
#include <set>
#include <string>
#include <utility>
#include <vector>

// A pupil of the class: one who handed in statements, keyed by the account
// (the site's home page and the account's name), or one who showed a QR
// code's summary, keyed by name and 組・番 and apart from every hand-in (a
// summary holds figures, no answers to merge).
struct ClassPupil {
    Pupil pupil;
    std::string accountName; // hand-ins only
    bool fromSummary = false;
    // Hand-ins: every Answer and End step once, by quiz and step, in time
    // order, however often or in however many overlapping files it came.
    std::vector<RecordEntry> entries;
    // Summaries: the latest one shown.
    Summary summary;

    std::string key() const;
};

// The class as the teacher's page holds it now: pupils in a stable order,
// by 組・番 and then by name, as texts (then by key).
class ClassRoll {
public:
    struct Added {
        int pupil = 0;      // the pupil's place in the order
        int statements = 0; // the statements read
        int added = 0;      // of which new to the class
    };
    // A hand-in read as Taken.
    Added addHandIn(const HandIn &handIn);
    // A later summary of the same name and 組・番 replaces the earlier.
    Added addSummary(const Summary &summary);

    const std::vector<ClassPupil> &pupils() const { return pupils_; }
    // Every hand-in pupil's entries together, as the class's own figures
    // take them.
    std::vector<RecordEntry> everyEntry() const;

private:
    int placeOf(const std::string &key) const;
    int insert(ClassPupil pupil);

    std::vector<ClassPupil> pupils_;
};
