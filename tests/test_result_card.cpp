// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The result card's drawing commands, as the records page gets them, with
// every text measured in the site's face (IPAGothic, of which the page's
// SoratokoGothic is a subset) at its size: inside the card, clear of every
// other text, at least 28 pixels, and dark enough on what lies under it,
// for cards from nothing played to every kind with long questions, and a
// name and 組・番 of 100 characters.
#include "core/kinds.h"
#include "records/result_card.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

Q_DECLARE_METATYPE(RecordFigures)
Q_DECLARE_METATYPE(Pupil)

namespace {

// WCAG's relative luminance of an sRGB colour.
double luminance(const QColor &colour)
{
    const auto channel = [](double value) {
        return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) + 0.0722 * channel(colour.blueF());
}

double contrast(const QColor &a, const QColor &b)
{
    const double x = luminance(a) + 0.05;
    const double y = luminance(b) + 0.05;
    return std::max(x, y) / std::min(x, y);
}

RecordFigures everything()
{
    RecordFigures figures;
    figures.days = {DayFigures{"2026-12-30", {}, 0, 0, 0, {}}, DayFigures{"2026-12-01", {}, 0, 0, 0, {}}};
    for (int kind = 0; kind < kKindCount; ++kind)
        figures.kinds.push_back({kind, 40, 3000 + kind, 2999, 99, 0, std::nullopt});
    for (int i = 0; i < 10; ++i)
        figures.missed.push_back({8, "3200000立方cm", "3.2", "立方m", 9999 - i, 9999, {}});
    figures.missed[0] = {9, "13021立方cm", "13.021", "ﾘｯﾄﾙ", 9999, 9999, {}};
    return figures;
}

} // namespace

class TestResultCard : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        face_.setFamily("IPAGothic");
        QCOMPARE(QFontInfo(face_).family(), QString("IPAGothic"));
    }

    void textsInsideAndApart_data()
    {
        QTest::addColumn<RecordFigures>("figures");
        QTest::addColumn<Pupil>("pupil");
        QTest::addColumn<int>("kinds");
        const Pupil pupil{"山田 花子", "3年2組 15番", "", ""};
        QTest::newRow("nothing played") << RecordFigures{} << pupil << 0;
        RecordFigures one;
        one.kinds.push_back({10, 1, 7, 5, 71, 0, std::nullopt});
        one.days = {DayFigures{"2026-12-29", {10}, 7, 5, 71, {}}};
        one.missed.push_back({10, "0.07", "7", "％", 2, 2, {}});
        QTest::newRow("one kind") << one << Pupil{} << 1;
        QTest::newRow("every kind, long questions") << everything() << pupil << kKindCount;
        const std::string hundred = QString(100, QChar(0x5C71)).toStdString();
        QTest::newRow("a name and group of 100 characters")
            << everything() << Pupil{hundred, QString(100, 'W').toStdString(), "", ""} << kKindCount;
    }
    void textsInsideAndApart()
    {
        QFETCH(RecordFigures, figures);
        QFETCH(Pupil, pupil);
        QFETCH(int, kinds);
        const QJsonArray commands = QJsonDocument::fromJson(QByteArray::fromStdString(resultCard(figures, pupil))).array();
        QVERIFY(!commands.isEmpty());
        const QJsonArray size = commands.first().toObject()["size"].toArray();
        const QRectF card(0, 0, size[0].toDouble(), size[1].toDouble());
        QCOMPARE(card.size(), QSizeF(1200, 1600));

        struct Placed {
            QString text;
            QRectF box;
        };
        QList<Placed> placed;
        QList<std::pair<QRectF, QColor>> fills;
        for (const QJsonValue &value : commands) {
            const QJsonObject command = value.toObject();
            if (command.contains("fill")) {
                const QJsonArray r = command["rect"].toArray();
                fills.append({QRectF(r[0].toDouble(), r[1].toDouble(), r[2].toDouble(), r[3].toDouble()),
                              QColor(command["fill"].toString())});
                continue;
            }
            if (!command.contains("text"))
                continue;
            const QString text = command["text"].toString();
            const int px = command["px"].toInt();
            QVERIFY2(px >= kCardSmallestPixels, qPrintable(text));
            QFont font = face_;
            font.setPixelSize(px);
            font.setBold(command["bold"].toBool());
            const QFontMetricsF metrics(font);
            const double width = metrics.horizontalAdvance(text);
            const double x = command["x"].toDouble();
            const QString align = command["align"].toString();
            const double left = align == "right" ? x - width : align == "center" ? x - width / 2 : x;
            const QRectF box(left, command["y"].toDouble(), width, metrics.ascent() + metrics.descent());
            QVERIFY2(card.contains(box), qPrintable(QString("%1 out of the card").arg(text)));
            for (const Placed &other : placed)
                QVERIFY2(!other.box.intersects(box), qPrintable(QString("%1 over %2").arg(text, other.text)));
            // What lies under the text: the last fill that holds its box.
            QColor under;
            for (const auto &[rect, colour] : fills) {
                if (rect.contains(box))
                    under = colour;
            }
            QVERIFY2(under.isValid(), qPrintable(text));
            QVERIFY2(contrast(QColor(command["colour"].toString()), under) >= 7.0, qPrintable(text));
            placed.append({text, box});
        }
        // Every kind has its row: its label among the texts.
        int labels = 0;
        for (const Placed &text : placed) {
            for (int kind = 0; kind < kKindCount; ++kind)
                labels += text.text == QString::fromUtf8(questionKind(kind).label) ? 1 : 0;
        }
        QCOMPARE(labels, kinds);
        if (!figures.missed.empty())
            QVERIFY(std::any_of(placed.cbegin(), placed.cend(),
                                [&](const Placed &p) { return p.text.startsWith(QString::fromStdString(figures.missed[0].question)); }));
    }

private:
    QFont face_;
};

QTEST_MAIN(TestResultCard)
#include "test_result_card.moc"
