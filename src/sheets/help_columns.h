// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QString>
#include <QStringView>

// The command line's list of options as a terminal shows it. A terminal
// gives a wide or full-width character (East Asian Width W or F: kanji,
// kana, full-width punctuation) two columns, where QCommandLineParser counts
// one, so its Japanese help came out ragged and its lines overran the
// terminal. Here every description starts in one terminal column and its
// lines wrap within the width: between words, or between two Japanese
// characters where a line may break.

// An option's names as the help shows them ("-h, --help", "--kind <名前>")
// and its description; a newline in it starts a new line.
struct HelpRow {
    QString names;
    QString description;
};

// The columns the text takes on a terminal.
int terminalColumns(QStringView text);

// The rows, indented by two columns, every line ended by a newline and none
// wider than lineColumns.
QString helpColumns(const QList<HelpRow> &rows, int lineColumns = 79);
