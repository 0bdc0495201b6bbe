// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "records/pupil.h"
#include "records/record_entry.h"

#include <string>
#include <vector>

// The namespace of our statements' name-based ids, made once for ソラトコ.
inline constexpr const char *kStatementNamespace = "437f75a2-01b9-47cf-8f14-67349f990f57";

// xAPI 1.0.3 statements, one for each judged answer ("answered") and each
// finished quiz ("completed") of a period's entries (as periodEntries gives
// them), as one JSON array. A statement's id is the version-5 UUID of
// "<quiz>/<step>" in our namespace, so that a step handed in twice is the
// same statement to a learning record store, which keeps it once.
// The actor is the pupil's account at the site (Pupil::who() as its name),
// each question an activity of its own under its kind's
// (<homePage>/kinds/<kind>/questions/<the question, percent-encoded>), the
// kind's activity the parent, the Course of Study's item of the kind's units
// its category (https://w3id.org/jp-cos/<code>), the quiz's id the
// registration. A quiz's id that is no UUID gives no registration.
// Each statement's context carries the step whole under kRecordExtension:
// the record's object as the device keeps it (record_object.h, its version
// "v" among its fields) with the pupil's "name" and "group" apart, so that
// the class page rebuilds the very entries from what was handed in.
std::string xapiStatements(const std::vector<RecordEntry> &periodEntries, const Pupil &pupil);
// The same statements, each one's JSON on its own.
std::vector<std::string> xapiStatementList(const std::vector<RecordEntry> &periodEntries, const Pupil &pupil);

// The key of the context extension that carries the record: our namespace
// as a URN, an IRI that is ours and never changes.
inline constexpr const char *kRecordExtension = "urn:uuid:437f75a2-01b9-47cf-8f14-67349f990f57";

// Milliseconds as an ISO 8601 duration: "PT4.21S".
std::string isoDuration(std::int64_t milliseconds);
// Every byte but the unreserved ones of an address (RFC 3986) as %XX.
std::string percentEncoded(const std::string &text);
