// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QString;

// Whether the named printer can take a job now: it still exists, is not
// stopped and accepts jobs. CUPS takes a job into a stopped queue and keeps
// it there, and Qt's printer does not say when a job is dropped, so this is
// asked before every job.
bool printerTakesJobs(const QString &printerName);
