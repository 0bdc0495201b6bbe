// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/seeded_random.h"

#include <QTest>

#include <limits>
#include <set>

class SeededRandomTest : public QObject {
    Q_OBJECT
private slots:
    void drawsStayBelowTheirBound_data();
    void drawsStayBelowTheirBound();
    void seedAndStreamDecideTheDraws();
};

void SeededRandomTest::drawsStayBelowTheirBound_data()
{
    QTest::addColumn<int>("bound");
    QTest::addColumn<int>("distinctAtLeast"); // of 2000 draws
    QTest::newRow("one value") << 1 << 1;
    QTest::newRow("direction") << 2 << 2;
    QTest::newRow("whole numbers") << 19 << 19;
    QTest::newRow("percent") << 1000 << 800;
    QTest::newRow("square km, largest draw") << 3200000 << 1990;
    QTest::newRow("largest bound") << std::numeric_limits<std::int32_t>::max() << 1990;
}

void SeededRandomTest::drawsStayBelowTheirBound()
{
    QFETCH(int, bound);
    QFETCH(int, distinctAtLeast);
    SeededRandom random(4711, 3);
    std::set<std::int32_t> seen;
    for (int draw = 0; draw < 2000; ++draw) {
        const std::int32_t value = random.below(bound);
        QVERIFY2(value >= 0 && value < bound, qPrintable(QString::number(value)));
        seen.insert(value);
    }
    QVERIFY2(static_cast<int>(seen.size()) >= distinctAtLeast, qPrintable(QString::number(seen.size())));
}

void SeededRandomTest::seedAndStreamDecideTheDraws()
{
    const auto draws = [](std::uint64_t seed, std::uint32_t stream) {
        SeededRandom random(seed, stream);
        std::vector<std::int32_t> values;
        for (int draw = 0; draw < 50; ++draw)
            values.push_back(random.below(22000));
        return values;
    };
    QCOMPARE(draws(4711, 0), draws(4711, 0));
    QVERIFY(draws(4711, 0) != draws(4711, 1));
    QVERIFY(draws(4711, 0) != draws(4712, 0));
    // The high half of a seed counts as well.
    QVERIFY(draws(1, 0) != draws(1 + (std::uint64_t{1} << 32), 0));
}

QTEST_APPLESS_MAIN(SeededRandomTest)
#include "test_seeded_random.moc"
