// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The command line's output and messages go where its caller looks: on
// Linux they already do. A Windows GUI program has no console of its own:
// it takes the streams its caller handed it (a pipe, a file, the console
// launcher's), or else the console it was started from; and standard output
// carries a PDF byte for byte.
void prepareStandardStreams();

// Whether standard error is a terminal, where a long job's progress is shown.
bool errorsGoToATerminal();
