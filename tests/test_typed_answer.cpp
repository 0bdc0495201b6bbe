// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/correct_rate.h"
#include "core/half_width_forms.h"
#include "core/number_text.h"
#include "drawable_numbers.h"
#include "core/kinds.h"
#include "core/typed_answer.h"
#include "core/whole_number_text.h"
#include "program_error/program_error.h"

#include <QTest>

#include <cmath>
#include <limits>

class TypedAnswerTest : public QObject {
    Q_OBJECT
private slots:
    void reading_data();
    void reading();
    void beyondADoubleMatchesNothing_data();
    void beyondADoubleMatchesNothing();
    void everyAnswerReadsBackExactly_data();
    void everyAnswerReadsBackExactly();
    void correctRate_data();
    void correctRate();
    void wholeNumber_data();
    void wholeNumber();
    void fullWidthFormsReadAsTheirKeys_data();
    void fullWidthFormsReadAsTheirKeys();
};

// What an input method gives reads as the same keys typed without it; the
// web pages read every typed number so.
void TypedAnswerTest::fullWidthFormsReadAsTheirKeys_data()
{
    QTest::addColumn<QByteArray>("typed");
    QTest::addColumn<QByteArray>("read");

    auto row = [](const char *name, const QByteArray &typed, const QByteArray &read) { QTest::newRow(name) << typed << read; };
    row("every digit", "０１２３４５６７８９", "0123456789");
    row("decimal", "４９．５", "49.5");
    row("signs", "＋１２ －３ −４", "+12 -3 -4");
    row("ideographic blanks", "\u3000５\u3000", " 5 ");
    row("sets with comma and range", "３，７－９", "3,7-9");
    row("half and full width mixed", "4９.５", "49.5");
    row("ASCII as it is", " 120.5e-2 ", " 120.5e-2 ");
    row("letters stay", "１２ａ", "12\xef\xbd\x81");
    row("long vowel mark is no minus", "ー３", "\xe3\x83\xbc" "3");
    row("ideographic full stop is no point", "４。５", "4\xe3\x80\x82" "5");
    row("a character cut short", "５\xef\xbc", "5\xef\xbc");
}

void TypedAnswerTest::fullWidthFormsReadAsTheirKeys()
{
    QFETCH(QByteArray, typed);
    QFETCH(QByteArray, read);
    const std::string ascii = halfWidthForms(std::string_view(typed.constData(), static_cast<std::size_t>(typed.size())));
    QCOMPARE(QByteArray::fromStdString(ascii), read);
    // And the answer reads as the ASCII keys' would.
    QCOMPARE(readTypedAnswer(ascii), readTypedAnswer(read.toStdString()));
}

void TypedAnswerTest::reading_data()
{
    QTest::addColumn<QByteArray>("typed");
    QTest::addColumn<double>("value");

    auto row = [](const char *name, const QByteArray &typed, double value) { QTest::newRow(name) << typed << value; };
    row("empty", "", 0);
    row("blanks only", "   ", 0);
    row("whole", "120", 120);
    row("leading blanks", "   120", 120);
    row("plus", "+120", 120);
    row("trailing blank", "120 ", 120);
    row("unit after it", "120mm", 120);
    row("decimal", "0.35", 0.35);
    row("no leading digit", ".35", 0.35);
    row("trailing zero", "0.350", 0.35);
    row("plus decimal", "+0.35", 0.35);
    row("exponent", "35e-2", 0.35);
    row("capital exponent", "3.5E-1", 0.35);
    row("decimal then blank", "0.35 ", 35);
    row("decimal then unit", "1.5cm", 15);
    row("comma", "1,5", 1);
    row("two points", "1.2.3", 12);
    row("negative", "-3", -3);
    row("negative then letter", "-3x", 3);
    row("ends at the point", "1.", 1);
    row("point alone", ".", 0);
    row("exponent alone", "e5", 0);
    row("exponent without digits", "1e", 1);
    row("exponent sign without digits", "1e+", 1);
    row("exponent digits left out", "1.5e3x", 15);
    row("sign alone", "-", 0);
    row("plus alone", "+", 0);
    row("sign then blank", "- 3", 0);
    row("two signs", "+-3", 0);
    row("full-width digits", "１２", 0);
    row("full-width blank first", "\xe3\x80\x80" "12", 0);
    row("tab first", "\t12", 0);
    row("digit then full-width", "1２", 1);
    row("blank inside", "1 2", 1);
    row("leading zeros", "00020", 20);
    row("many digits then letter", "123456789012345678901234567890x", 123456789012345678901234567890.0);
    row("decimal needing correct rounding", "9007199254740993", 9007199254740992.0);
    row("long decimal", "0.1000000000000000055511151231257827", 0.1);
    row("seventeen digits", "0.30000000000000004", 0.30000000000000004);
}

void TypedAnswerTest::reading()
{
    QFETCH(QByteArray, typed);
    QFETCH(double, value);
    const std::optional<double> read = readTypedAnswer(typed.toStdString());
    QVERIFY(read.has_value());
    QCOMPARE(*read, value);
}

void TypedAnswerTest::beyondADoubleMatchesNothing_data()
{
    QTest::addColumn<QByteArray>("typed");
    QTest::newRow("too large") << QByteArray("1e400");
    QTest::newRow("too large, negative") << QByteArray("-1e400");
    QTest::newRow("too small for any double") << QByteArray("1e-400");
    QTest::newRow("four hundred digits then a letter") << QByteArray(400, '9') + "x";
}

void TypedAnswerTest::beyondADoubleMatchesNothing()
{
    QFETCH(QByteArray, typed);
    QVERIFY(!readTypedAnswer(typed.toStdString()).has_value());
}

void TypedAnswerTest::everyAnswerReadsBackExactly_data()
{
    QTest::addColumn<int>("kind");
    for (int kind = 0; kind < kKindCount; ++kind)
        QTest::addRow("kind %d", kind) << kind;
}

// Every answer a kind can ask for, in both directions and both modes, typed
// as shown, without its leading blanks and with zeros added after the point,
// reads back as exactly the expected double.
void TypedAnswerTest::everyAnswerReadsBackExactly()
{
    QFETCH(int, kind);
    const QuestionKindInfo &info = questionKind(kind);
    std::string typed;
    QString failure; // the first one; a lambda cannot end the test itself
    auto check = [&](double expected, int decimals) {
        if (!failure.isEmpty())
            return;
        const std::string shown = NumberText(expected, info.width, decimals);
        const std::string bare = shown.substr(shown.find_first_not_of(' '));
        typed = bare;
        typed += bare.find('.') == std::string::npos ? ".00" : "00";
        for (const std::string &text : {shown, bare, typed}) {
            const std::optional<double> read = readTypedAnswer(text);
            if ((!read || *read != expected) && failure.isEmpty())
                failure = QStringLiteral("'%1' does not read as %2").arg(QString::fromStdString(text)).arg(expected, 0, 'g', 17);
        }
    };
    forEachDrawableNumber(info, check);
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
}

void TypedAnswerTest::correctRate_data()
{
    QTest::addColumn<int>("correct");
    QTest::addColumn<int>("questionNo");
    QTest::addColumn<int>("rate");
    QTest::newRow("two of three") << 2 << 3 << 66;
    QTest::newRow("eight of ten") << 8 << 10 << 80;
    QTest::newRow("all") << 1 << 1 << 100;
    QTest::newRow("none") << 0 << 7 << 0;
    QTest::newRow("before the first question") << 0 << 0 << 0;
    QTest::newRow("count above questions") << 1 << 0 << 0;
    QTest::newRow("large counts do not overflow") << 30000000 << 30000000 << 100;
}

void TypedAnswerTest::correctRate()
{
    QFETCH(int, correct);
    QFETCH(int, questionNo);
    QFETCH(int, rate);
    QCOMPARE(::correctRate(correct, questionNo), rate);
}

void TypedAnswerTest::wholeNumber_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<int>("value");
    QTest::newRow("ten") << "10" << true << 10;
    QTest::newRow("leading blank") << " 20" << true << 20;
    QTest::newRow("plus") << "+7" << true << 7;
    QTest::newRow("minus") << "-5" << true << -5;
    QTest::newRow("zero") << "0" << true << 0;
    QTest::newRow("largest") << "2147483647" << true << 2147483647;
    QTest::newRow("smallest") << "-2147483648" << true << std::numeric_limits<int>::min();
    QTest::newRow("empty") << "" << false << 0;
    QTest::newRow("blanks") << "  " << false << 0;
    QTest::newRow("letters") << "abc" << false << 0;
    QTest::newRow("trailing blank") << "20 " << false << 0;
    QTest::newRow("decimal") << "2.5" << false << 0;
    QTest::newRow("sign alone") << "-" << false << 0;
    QTest::newRow("two signs") << "+-5" << false << 0;
    QTest::newRow("too large") << "2147483648" << false << 0;
    QTest::newRow("full-width digits") << "２０" << false << 0;
}

void TypedAnswerTest::wholeNumber()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(int, value);
    const Result<std::int32_t> read = wholeNumberFromText(text.toStdString());
    if (read) {
        QVERIFY2(valid, "no error");
        QCOMPARE(*read, value);
    } else {
        QVERIFY2(!valid, read.outcome().message().c_str());
        QCOMPARE(QString::fromStdString(read.outcome().message()), QStringLiteral("'%1' is not a valid integer value").arg(text));
    }
}

QTEST_APPLESS_MAIN(TypedAnswerTest)
#include "test_typed_answer.moc"
