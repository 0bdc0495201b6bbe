// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/number_text.h"
#include "drawable_numbers.h"
#include "core/kinds.h"

#include <QTest>

#include <cstdlib>
#include <string>

class NumberTextTest : public QObject {
    Q_OBJECT
private slots:
    void rendersAndTrims_data();
    void rendersAndTrims();
    void everyDrawableNumberIsWholeAndExact_data();
    void everyDrawableNumberIsWholeAndExact();
};

static std::string blanks(int count)
{
    return std::string(static_cast<std::size_t>(count), ' ');
}

void NumberTextTest::rendersAndTrims_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("expected");

    auto row = [](const char *name, double value, int width, int decimals, const std::string &expected) {
        QTest::newRow(name) << value << width << decimals << QString::fromStdString(expected);
    };
    row("first check meets a digit", 2.5, 6, 1, blanks(3) + "2.5");
    row("one decimal, all zero", 2, 6, 1, blanks(3) + "2");
    row("integer zeros stay", 320, 6, 1, blanks(1) + "320");
    row("ten keeps its zero", 10, 6, 1, blanks(2) + "10");
    row("trailing zero trimmed", 0.5, 6, 2, blanks(2) + "0.5");
    row("zero with decimals", 0, 6, 2, blanks(2) + "0");
    row("zero in width nine", 0, 9, 6, blanks(1) + "0");
    row("inner zero kept", 1.05, 6, 2, blanks(2) + "1.05");
    row("below one keeps its 0", 0.05, 6, 2, blanks(2) + "0.05");
    row("fills the width", 12.3, 6, 3, "12.3");
    row("largest three-decimal", 22, 6, 3, "22");
    row("four decimals", 1.2, 7, 4, blanks(1) + "1.2");
    row("six decimals", 1.5, 9, 6, blanks(1) + "1.5");
    row("six zero decimals", 7, 9, 6, blanks(1) + "7");
    row("largest six-decimal", 19, 9, 6, "19");
    row("no trailing zero", 3.199999, 9, 6, blanks(1) + "3.199999");
    row("no decimals, no checks", 25, 6, 0, blanks(4) + "25");
    row("no decimals keeps end zeros", 3200, 6, 0, blanks(2) + "3200");
    row("eight digits in width nine", 19e6, 9, 0, blanks(1) + "19000000");
    row("largest five digits", 22000, 6, 0, blanks(1) + "22000");
    row("seven digits in width nine", 3199999, 9, 0, blanks(2) + "3199999");
    row("quotient rounds to its decimals", 1.0 / 3.0, 6, 2, blanks(2) + "0.33");
}

void NumberTextTest::rendersAndTrims()
{
    QFETCH(double, value);
    QFETCH(int, width);
    QFETCH(int, decimals);
    QFETCH(QString, expected);
    QCOMPARE(QString::fromStdString(NumberText(value, width, decimals)), expected);
}

void NumberTextTest::everyDrawableNumberIsWholeAndExact_data()
{
    QTest::addColumn<int>("kind");
    for (int kind = 0; kind < kKindCount; ++kind)
        QTest::addRow("kind %d", kind) << kind;
}

// For every number a kind can draw, in both modes: the text is never cut, has
// the leading blanks of its width, and reads back as exactly the drawn double.
void NumberTextTest::everyDrawableNumberIsWholeAndExact()
{
    QFETCH(int, kind);
    const QuestionKindInfo &info = questionKind(kind);

    // The first wrong text is reported; a lambda cannot end the test itself.
    QString failure;
    auto check = [&](double number, int decimals) {
        if (!failure.isEmpty())
            return;
        const std::string text = NumberText(number, info.width, decimals);
        // Untrimmed, the rendering is exactly the width; trimming only shortens it.
        std::string untrimmed = text;
        if (decimals > 0) {
            const std::size_t point = untrimmed.find('.');
            const std::size_t present = point == std::string::npos ? 0 : untrimmed.size() - point - 1;
            if (point == std::string::npos)
                untrimmed += '.';
            untrimmed.append(static_cast<std::size_t>(decimals) - present, '0');
        }
        const QString shown = QString::fromStdString(text);
        if (text.find_first_not_of(' ') == std::string::npos)
            failure = QStringLiteral("blank text for %1").arg(number);
        else if (static_cast<int>(untrimmed.size()) != info.width)
            failure = QStringLiteral("'%1' is not %2 wide untrimmed").arg(shown).arg(info.width);
        else if (std::strtod(text.c_str(), nullptr) != number)
            failure = QStringLiteral("'%1' does not read back as %2").arg(shown).arg(number, 0, 'g', 17);
    };
    forEachDrawableNumber(info, check);
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
}

QTEST_APPLESS_MAIN(NumberTextTest)
#include "test_number_text.moc"
