// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The table a pupil hands in, opened by LibreOffice Calc (headless, from
// Debian's libreoffice-calc-nogui) as a teacher's spreadsheet opens it: every
// cell must read as written, numbers as numbers, and nothing a pupil typed
// may run as a formula. Each run has its own LibreOffice profile.
#include "records/csv_cells.h"
#include "records/period_entries.h"
#include "records/pupil.h"
#include "records/record_json.h"
#include "records/records_csv.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

namespace {

using Table = QList<QStringList>;

// The cells of a CSV text as RFC 4180 reads them.
Table csvCells(const QString &text)
{
    Table rows{{}};
    QString cell;
    bool quoted = false;
    for (qsizetype at = 0; at < text.size(); ++at) {
        const QChar c = text[at];
        if (quoted) {
            if (c == '"' && at + 1 < text.size() && text[at + 1] == '"') {
                cell += '"';
                ++at;
            } else if (c == '"') {
                quoted = false;
            } else {
                cell += c;
            }
        } else if (c == '"') {
            quoted = true;
        } else if (c == ',') {
            rows.back() << cell;
            cell.clear();
        } else if (c == '\r' && at + 1 < text.size() && text[at + 1] == '\n') {
            rows.back() << cell;
            cell.clear();
            rows.append(QStringList());
            ++at;
        } else {
            cell += c;
        }
    }
    if (rows.back().isEmpty() && cell.isEmpty())
        rows.removeLast();
    return rows;
}

struct Sheet {
    Table texts; // each cell as shown, its paragraphs joined by line ends
    Table types; // office:value-type: string, float, date, … or empty
};

// The first sheet of a flat OpenDocument spreadsheet.
Sheet sheetOf(const QByteArray &fods)
{
    Sheet sheet;
    QXmlStreamReader xml(fods);
    QString cell;
    int paragraphs = 0;
    bool inParagraph = false;
    int repeated = 1;
    QString type;
    while (!xml.atEnd()) {
        xml.readNext();
        const auto name = xml.qualifiedName();
        if (xml.isStartElement()) {
            if (name == QLatin1String("table:table-row")) {
                sheet.texts.append(QStringList());
                sheet.types.append(QStringList());
            } else if (name == QLatin1String("table:table-cell")) {
                cell.clear();
                paragraphs = 0;
                type = xml.attributes().value("office:value-type").toString();
                const auto count = xml.attributes().value("table:number-columns-repeated");
                repeated = count.isEmpty() ? 1 : count.toInt();
            } else if (name == QLatin1String("text:p")) {
                inParagraph = true;
                if (paragraphs++ > 0)
                    cell += '\n';
            } else if (name == QLatin1String("text:s")) {
                const auto count = xml.attributes().value("text:c");
                cell += QString(count.isEmpty() ? 1 : count.toInt(), ' ');
            } else if (name == QLatin1String("text:tab")) {
                cell += '\t';
            } else if (name == QLatin1String("text:line-break")) {
                cell += '\n';
            }
        } else if (xml.isCharacters() && inParagraph) {
            cell += xml.text();
        } else if (xml.isEndElement() && name == QLatin1String("text:p")) {
            inParagraph = false;
        } else if (xml.isEndElement() && name == QLatin1String("table:table-cell")) {
            // A run of empty cells to the row's end is no part of the table.
            for (int i = 0; i < std::min(repeated, 64); ++i) {
                sheet.texts.back() << cell;
                sheet.types.back() << type;
            }
        } else if (xml.isEndElement() && name == QLatin1String("table:table")) {
            break;
        }
    }
    return sheet;
}

QByteArray fixture()
{
    QFile file(SORATOKO_HAND_IN_RECORDS);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", SORATOKO_HAND_IN_RECORDS);
    return file.readAll();
}

// 2026-12-01 to 2027-01-01, UTC.
constexpr std::int64_t kFrom = 1796083200000;
constexpr std::int64_t kTo = 1798761600000;

} // namespace

class TestRecordsCsv : public QObject {
    Q_OBJECT

private slots:
    void cellsMadeSafe_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("cell");
        QTest::newRow("plain") << "300" << "300";
        QTest::newRow("Japanese") << "こたえ" << "こたえ";
        QTest::newRow("a formula") << "=1+1" << "'=1+1";
        QTest::newRow("a plus") << "+1" << "'+1";
        QTest::newRow("an at") << "@SUM(A1)" << "'@SUM(A1)";
        QTest::newRow("a negative number") << "-5" << "-5";
        QTest::newRow("a negative decimal") << "-0.25" << "-0.25";
        QTest::newRow("a minus and more") << "-5+A1" << "'-5+A1";
        QTest::newRow("a minus alone") << "-" << "'-";
        QTest::newRow("a point at the end") << "-5." << "'-5.";
        QTest::newRow("a tab") << "\t=1" << "'\t=1";
        QTest::newRow("a carriage return") << "\r=1" << "\"'\r=1\"";
        QTest::newRow("a comma") << "0,25" << "\"0,25\"";
        QTest::newRow("quotes") << "say \"hi\"" << "\"say \"\"hi\"\"\"";
        QTest::newRow("a line break") << "3\n4" << "\"3\n4\"";
        QTest::newRow("a formula with a comma") << "=SUM(1,2)" << "\"'=SUM(1,2)\"";
    }
    void cellsMadeSafe()
    {
        QFETCH(QString, text);
        QFETCH(QString, cell);
        QCOMPARE(QString::fromStdString(csvCell(text.toStdString())), cell);
    }

    void readByLibreOffice()
    {
        const QString office = QStandardPaths::findExecutable("soffice");
        if (office.isEmpty())
            QFAIL("soffice not found: LibreOffice Calc (libreoffice-calc-nogui) is needed");
        const RecordReading reading = readRecords(fixture().toStdString());
        QCOMPARE(reading.broken + reading.newer, 0);
        const std::optional<Pupil> pupil =
            readPupil("{\"name\":\"山田 \\\"はな\\\", 子\",\"group\":\"=3年2組 15番\",\"homePage\":\"https://soratoko.example.jp\"}");
        QVERIFY(pupil);
        const std::string csv = recordsCsv(periodEntries(reading.entries, kFrom, kTo), *pupil);
        QVERIFY(csv.rfind("\xEF\xBB\xBF", 0) == 0);

        QTemporaryDir work;
        QVERIFY(work.isValid());
        QFile file(work.filePath("kiroku.csv"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(csv.data(), static_cast<qint64>(csv.size()));
        file.close();
        // The import's one given option is the character set, UTF-8, which
        // LibreOffice's import dialog takes from the byte order mark: the
        // headless import reads every CSV as Windows-1252 without it. Which
        // cells are numbers or dates is left to LibreOffice, as for a user.
        QProcess calc;
        calc.setProcessChannelMode(QProcess::MergedChannels);
        calc.start(office, {"-env:UserInstallation=" + QUrl::fromLocalFile(work.filePath("profile")).toString(),
                            "--headless", "--infilter=CSV:44,34,76", "--convert-to", "fods", "--outdir",
                            work.path(), file.fileName()});
        QVERIFY2(calc.waitForFinished(180000), "LibreOffice did not finish");
        const QByteArray said = calc.readAll();
        QVERIFY2(calc.exitStatus() == QProcess::NormalExit && calc.exitCode() == 0, said.constData());
        QFile converted(work.filePath("kiroku.fods"));
        QVERIFY2(converted.open(QIODevice::ReadOnly), said.constData());
        const Sheet sheet = sheetOf(converted.readAll());

        const Table written = csvCells(QString::fromUtf8(csv.substr(3)));
        QCOMPARE(written.size(), 10); // the headers, 8 answers and a reveal
        QCOMPARE(sheet.texts.size(), written.size());
        for (qsizetype row = 0; row < written.size(); ++row) {
            for (qsizetype column = 0; column < written[row].size(); ++column) {
                const QString place = QString("row %1, column %2").arg(row + 1).arg(column + 1);
                QVERIFY2(column < sheet.texts[row].size(), qPrintable(place));
                QCOMPARE(sheet.texts[row][column], written[row][column]);
                // Counts and seconds are numbers, which a teacher can add up.
                if (row > 0 && (column == 4 || column == 6 || (column == 11 && !written[row][column].isEmpty())))
                    QVERIFY2(sheet.types[row][column] == "float", qPrintable(place + " " + sheet.types[row][column]));
            }
        }
        // What the pupil typed, as typed, and nothing run.
        const auto typed = [&](int row) { return sheet.texts[row][8]; };
        QCOMPARE(typed(2), QString("'=1+1"));
        QCOMPARE(sheet.types[2][8], QString("string"));
        QCOMPARE(typed(5), QString("say \"hi\", 0,25"));
        QCOMPARE(typed(6), QString("こたえは\n7"));
        QCOMPARE(typed(8), QString("-5"));
        QCOMPARE(sheet.types[8][8], QString("float"));
        QCOMPARE(sheet.texts[1][0], QString("山田 \"はな\", 子"));
        QCOMPARE(sheet.texts[1][1], QString("'=3年2組 15番"));
        QCOMPARE(sheet.texts[1][2], QString("2026-12-30 09:15:02"));
        QCOMPARE(sheet.texts[4][9], QString("答えを見た"));
    }
};

QTEST_GUILESS_MAIN(TestRecordsCsv)
#include "test_records_csv.moc"
