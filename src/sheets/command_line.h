// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "sheet_layout/sheet_options.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QString>

// What the command line asks for, read and checked before anything is written.
struct CommandLineRequest {
    enum class Action { MakeSheets, ShowHelp, ShowVersion, ListKinds, UsageError };
    Action action = Action::UsageError;
    SheetOptions options;
    bool seedGiven = false;
    QString output;  // empty when the sheets only go to a printer
    bool print = false;
    QString printer; // empty: the default printer
    QString error; // one line, for UsageError
};

class CommandLine {
    Q_DECLARE_TR_FUNCTIONS(CommandLine)

public:
    // Texts are taken from the translators installed at this point.
    CommandLine();

    CommandLineRequest read(const QStringList &arguments);
    // QCommandLineParser's help, with the options in a terminal's columns.
    QString helpText() const;

private:
    QList<QCommandLineOption> options() const;
    bool readKinds(CommandLineRequest &request) const;
    bool readNumbers(CommandLineRequest &request) const;
    bool readChoices(CommandLineRequest &request) const;

    QCommandLineParser parser_;
    QCommandLineOption kind_;
    QCommandLineOption grade_;
    QCommandLineOption numbersOfGrade_;
    QCommandLineOption count_;
    QCommandLineOption whole_;
    QCommandLineOption sets_;
    QCommandLineOption onlySets_;
    QCommandLineOption seed_;
    QCommandLineOption paper_;
    QCommandLineOption layout_;
    QCommandLineOption answers_;
    QCommandLineOption output_;
    QCommandLineOption print_;
    QCommandLineOption printer_;
    QCommandLineOption listKinds_;
    QCommandLineOption help_;
    QCommandLineOption version_;
};
