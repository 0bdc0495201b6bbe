// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sheets/command_line.h"

#include "sheets/help_columns.h"
#include "sheet_layout/maker_choices.h"
#include "sheet_layout/option_names.h"
#include "sheet_layout/option_reading.h"

#include "core/kinds.h"

#include <algorithm>
#include <limits>

namespace {

// A refusal of the shared option readers in the language of the installed
// catalogue.
QString messageText(const OptionMessage &message)
{
    QString text = QCoreApplication::translate("CommandLine", message.text.c_str());
    for (const std::string &argument : message.arguments)
        text = text.arg(QString::fromStdString(argument));
    return text;
}

// The value read, or false with the request's error set.
template <typename T>
bool take(const OptionReading<T> &reading, T &value, CommandLineRequest &request)
{
    if (const auto *message = std::get_if<OptionMessage>(&reading)) {
        request.error = messageText(*message);
        return false;
    }
    value = std::get<T>(reading);
    return true;
}

// Qt's own texts of the help, from Qt's catalogue.
constexpr const char *kParserContext = "QCommandLineParser";

} // namespace

CommandLine::CommandLine()
    : kind_(QStringLiteral("kind"),
            tr("Kind of question, may be repeated: %1. Several kinds are mixed evenly. Default: mm-cm.")
                .arg(QString::fromStdString(allKindNames())),
            tr("NAME")),
      grade_(QStringLiteral("grade"),
             tr("The kinds of a school year's lessons (学年), 2 to 5, and the year's numbers: those a class of "
                "the year has learned (whole numbers in year 2, tenths in year 3, mixed units as 1m20cm); "
                "may be repeated (the numbers of the highest year) and mixed with --kind."),
             tr("N")),
      numbersOfGrade_(QStringLiteral("numbers-of-grade"),
                      tr("The numbers of a school year's lessons, 2 to 5, for the kinds chosen, over those of "
                         "--grade. Without it and --grade, the numbers are those of every version before 3.2."),
                      tr("N")),
      count_(QStringLiteral("count"), tr("Questions in each set, 1 to 100. Default: 10."), tr("N")),
      whole_(QStringLiteral("whole"), tr("Whole numbers only.")),
      sets_(QStringLiteral("sets"), tr("Number of different sets, 1 to 100. Default: 1."), tr("N")),
      onlySets_(QStringLiteral("only-sets"),
                tr("Only these sets of the run, as 3,7-9: the very sheets the whole run has for them."),
                tr("LIST")),
      seed_(QStringLiteral("seed"),
            tr("Seed of the questions, 0 to 4294967295: the same options and seed give the same sheets. "
               "Default: a new seed from the clock, which is printed."),
            tr("N")),
      paper_(QStringLiteral("paper"), tr("Paper: A4, B5, Letter, B4 or A3. Default: A4."), tr("PAPER")),
      layout_(QStringLiteral("layout"),
              tr("The look of the pages: drill (as the drill prints them, ten questions a page) or worksheet "
                 "(a title, fields for class, number, name and date, a score box and 24 numbered questions a "
                 "page). Default: drill."),
              tr("LAYOUT")),
      answers_(QStringLiteral("answers"),
               tr("Answer sheets: pairs (after each question sheet), end (after all question sheets) "
                  "or none. Default: pairs."),
               tr("ORDER")),
      output_(QStringLiteral("output"), tr("The PDF file to write; - writes it to standard output."), tr("FILE.pdf")),
      print_(QStringLiteral("print"), tr("Prints the whole run as one job on the default printer.")),
      printer_(QStringLiteral("printer"), tr("Prints the whole run as one job on this printer."), tr("NAME")),
      listKinds_(QStringLiteral("list-kinds"), tr("Lists the kinds of question with their school years (the year that brings in their units, "
                    "then the years whose lessons ask them) and exits.")),
      help_({QStringLiteral("h"), QStringLiteral("help")}, tr("Shows this help and exits.")),
      version_({QStringLiteral("v"), QStringLiteral("version")}, tr("Shows the version and exits."))
{
    parser_.setApplicationDescription(
        tr("Makes worksheets of unit conversions as one PDF: a different set of questions for every pupil, "
           "with answer sheets.\nWithin a set no question comes twice while the kinds have others.\n"
           "Each answer sheet says こたえ with the set and the seed, and under them the options as this command "
           "takes them: given again, on any machine, they make the same sheets.\n"
           "Started without options, it opens a window."));
    parser_.addOptions(options());
}

QList<QCommandLineOption> CommandLine::options() const
{
    return {kind_, grade_, numbersOfGrade_, count_, whole_, sets_, onlySets_, seed_, paper_, layout_, answers_, output_, print_, printer_,
            listKinds_, help_, version_};
}

QString CommandLine::helpText() const
{
    const QString usage = QCoreApplication::arguments().constFirst() + u' ' +
                          QCoreApplication::translate(kParserContext, "[options]");
    QString text = QCoreApplication::translate(kParserContext, "Usage: %1").arg(usage) + u'\n' +
                   parser_.applicationDescription() + QStringLiteral("\n\n") + QCoreApplication::translate(kParserContext, "Options:") +
                   u'\n';
    QList<HelpRow> rows;
    for (const QCommandLineOption &option : options()) {
        QStringList names;
        for (const QString &name : option.names())
            names << (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
        QString shown = names.join(QStringLiteral(", "));
        if (!option.valueName().isEmpty())
            shown += QStringLiteral(" <") + option.valueName() + u'>';
        rows << HelpRow{shown, option.description()};
    }
    return text + helpColumns(rows);
}

CommandLineRequest CommandLine::read(const QStringList &arguments)
{
    using Action = CommandLineRequest::Action;
    CommandLineRequest request;
    if (!parser_.parse(arguments)) {
        request.error = parser_.errorText();
        return request;
    }
    if (parser_.isSet(help_)) {
        request.action = Action::ShowHelp;
        return request;
    }
    if (parser_.isSet(version_)) {
        request.action = Action::ShowVersion;
        return request;
    }
    if (!parser_.positionalArguments().isEmpty()) {
        request.error = tr("unexpected argument \"%1\"").arg(parser_.positionalArguments().constFirst());
        return request;
    }
    if (parser_.isSet(listKinds_)) {
        request.action = Action::ListKinds;
        return request;
    }
    // An option of one value given twice is a slip, not a wish for the last.
    for (const QCommandLineOption *single : {&numbersOfGrade_, &count_, &sets_, &onlySets_, &seed_, &paper_, &layout_, &answers_, &output_, &printer_}) {
        if (parser_.values(*single).size() > 1) {
            request.error = tr("--%1 is given more than once; give it once").arg(single->names().constFirst());
            return request;
        }
    }
    if (!readKinds(request) || !readNumbers(request) || !readChoices(request))
        return request;
    request.output = parser_.value(output_);
    request.printer = parser_.value(printer_);
    request.print = parser_.isSet(print_) || parser_.isSet(printer_);
    if (parser_.isSet(printer_) && request.printer.isEmpty()) {
        request.error = tr("--printer needs the name of a printer");
        return request;
    }
    if (request.output.isEmpty() && !request.print) {
        request.error = tr("no output file: give --output FILE.pdf");
        return request;
    }
    request.action = Action::MakeSheets;
    return request;
}

bool CommandLine::readKinds(CommandLineRequest &request) const
{
    KindChoice choice;
    const QStringList names = parser_.values(kind_);
    for (const QString &name : names) {
        if (name.compare(QLatin1String(kAllKinds), Qt::CaseInsensitive) == 0) {
            choice.all = true;
            continue;
        }
        const auto kind = kindOfName(name.toStdString());
        if (!kind) {
            request.error = tr("unknown kind \"%1\"; the kinds are %2").arg(name, QString::fromStdString(allKindNames()));
            return false;
        }
        choice.kinds.push_back(*kind);
    }
    for (const QString &typed : parser_.values(grade_)) {
        int year = 0;
        if (!take(readGrade(typed.toStdString()), year, request))
            return false;
        choice.years.push_back(year);
        request.options.year = std::max(request.options.year, year);
    }
    if (parser_.isSet(numbersOfGrade_) &&
        !take(readNumbersOfGrade(parser_.value(numbersOfGrade_).toStdString()), request.options.year, request))
        return false;
    if (names.isEmpty() && choice.years.empty())
        return true;
    request.options.kinds = chosenKinds(choice);
    return true;
}

bool CommandLine::readNumbers(CommandLineRequest &request) const
{
    SheetOptions &options = request.options;
    if (parser_.isSet(count_) && !take(readQuestionCount(parser_.value(count_).toStdString()), options.count, request))
        return false;
    if (parser_.isSet(sets_) && !take(readSetCount(parser_.value(sets_).toStdString()), options.sets, request))
        return false;
    if (parser_.isSet(onlySets_) &&
        !take(readOnlySets(parser_.value(onlySets_).toStdString(), options.sets), options.onlySets, request))
        return false;
    if (parser_.isSet(seed_)) {
        if (!take(readSeed(parser_.value(seed_).toStdString()), options.seed, request))
            return false;
        request.seedGiven = true;
    }
    request.options.wholeOnly = parser_.isSet(whole_);
    return true;
}

bool CommandLine::readChoices(CommandLineRequest &request) const
{
    if (parser_.isSet(paper_)) {
        const QString paper = parser_.value(paper_);
        const auto chosen = paperNamed(paper.toStdString());
        if (!chosen) {
            request.error = tr("unknown paper \"%1\"; the papers are A4, B5, Letter, B4 and A3").arg(paper);
            return false;
        }
        request.options.paper = *chosen;
    }
    if (parser_.isSet(answers_)) {
        const QString order = parser_.value(answers_);
        const auto chosen = answerOrderNamed(order.toStdString());
        if (!chosen) {
            request.error = tr("unknown order of answer sheets \"%1\"; the orders are pairs, end and none").arg(order);
            return false;
        }
        request.options.answers = *chosen;
    }
    if (parser_.isSet(layout_)) {
        const QString layout = parser_.value(layout_);
        const auto chosen = layoutNamed(layout.toStdString());
        if (!chosen) {
            request.error = tr("unknown layout \"%1\"; the layouts are drill and worksheet").arg(layout);
            return false;
        }
        request.options.layout = *chosen;
    }
    return true;
}
