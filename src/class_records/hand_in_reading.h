// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "records/pupil.h"
#include "records/record_entry.h"

#include <string>
#include <string_view>
#include <vector>

// What a pupil handed in as xAPI statements (records/xapi_statements.h, the
// .json file of 先生に出す), read back into the entries it was made of.
//
// The file is read statement by statement, never held whole as a tree, so
// that a year of answers (20 000 statements, some 20 MB) reads in one pass
// of little memory. Nothing throws.
//
// - Taken: the statements of one pupil, at least one of them ours.
// - NotOurs: no JSON array (a CSV, a foreign JSON), an array without a
//   statement of ours (an empty one too), or statements of more than one
//   pupil: a records page hands in one pupil's, and a file of several is
//   none of ours.
// - Broken: JSON that ends too soon or is no JSON at all though it starts
//   as ours, or a statement of ours whose carried record is not whole or
//   does not match its id or actor.
// - Newer: a statement whose record is of a later version than ours, or of
//   a kind this table does not have.
// Statements of others among ours (none in a file of ours) are passed over.
struct HandIn {
    enum class Status { Taken, NotOurs, Broken, Newer };
    Status status = Status::NotOurs;
    // The pupil as the statements name them; `accountName` is the actor's
    // account (Pupil::who() when it was made), which with the home page
    // keys the pupil in the class.
    Pupil pupil;
    std::string accountName;
    // The Answer and End entries, in the file's order, each with the id of
    // its statement.
    std::vector<RecordEntry> entries;
    std::vector<std::string> statementIds;
};

HandIn readHandIn(std::string_view json);
