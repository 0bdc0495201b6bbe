// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The pieces of what a pupil hands in: SHA-1 against FIPS 180 and RFC 3174's
// vectors, name-based UUIDs, the pupil as the page passes it, the records'
// own clocks, durations and addresses as xAPI takes them, and the Course of
// Study's items of the kinds. The statements whole are held to Learning
// Locker's validator by tests/records/xapi_statements.mjs.
#include "core/kinds.h"
#include "records/local_time.h"
#include "records/name_based_uuid.h"
#include "records/pupil.h"
#include "records/sha1.h"
#include "records/xapi_statements.h"

#include <QTest>

namespace {

QByteArray hex(const Sha1Digest &digest)
{
    return QByteArray(reinterpret_cast<const char *>(digest.data()), static_cast<int>(digest.size())).toHex();
}

} // namespace

class TestHandIn : public QObject {
    Q_OBJECT

private slots:
    void sha1OfVectors_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QByteArray>("digest");
        QTest::newRow("empty") << QByteArray() << QByteArray("da39a3ee5e6b4b0d3255bfef95601890afd80709");
        QTest::newRow("abc") << QByteArray("abc") << QByteArray("a9993e364706816aba3e25717850c26c9cd0d89d");
        QTest::newRow("two blocks") << QByteArray("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq")
                                    << QByteArray("84983e441c3bd26ebaae4aa1f95129e5e54670f1");
        QTest::newRow("a million a") << QByteArray(1000000, 'a')
                                     << QByteArray("34aa973cd4c4daa4f61eeb2bdbad27316534016f");
        QTest::newRow("RFC 3174 test 4") << QByteArray("01234567012345670123456701234567").repeated(20)
                                         << QByteArray("dea356a2cddd90c7a7ecedc5ebb563934f460452");
        // Lengths about the padding's border (as Python's hashlib gives them): 55
        // bytes and the length fit one block, 56 need two.
        QTest::newRow("55 bytes") << QByteArray(55, 'x') << QByteArray("cef734ba81a024479e09eb5a75b6ddae62e6abf1");
        QTest::newRow("56 bytes") << QByteArray(56, 'x') << QByteArray("901305367c259952f4e7af8323f480d59f81335b");
    }
    void sha1OfVectors()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QByteArray, digest);
        QCOMPARE(hex(sha1(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())))), digest);
    }

    void nameBasedUuids_data()
    {
        QTest::addColumn<QString>("space");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("uuid");
        // RFC 4122's DNS namespace, as Python's uuid.uuid5 gives it.
        QTest::newRow("python.org") << "6ba7b810-9dad-11d1-80b4-00c04fd430c8" << "python.org"
                                    << "886313e1-3b8a-5372-9b90-0c9aee199e5d";
        QTest::newRow("upper-case namespace") << "6BA7B810-9DAD-11D1-80B4-00C04FD430C8" << "python.org"
                                              << "886313e1-3b8a-5372-9b90-0c9aee199e5d";
        QTest::newRow("no namespace") << "6ba7b810-9dad-11d1-80b4-00c04fd430c" << "python.org" << "";
        QTest::newRow("not hexadecimal") << "6ba7b810-9dad-11d1-80b4-00c04fd430cg" << "python.org" << "";
    }
    void nameBasedUuids()
    {
        QFETCH(QString, space);
        QFETCH(QString, name);
        QFETCH(QString, uuid);
        const auto made = nameBasedUuid(space.toStdString(), name.toStdString());
        QCOMPARE(made ? QString::fromStdString(*made) : QString(), uuid);
    }

    void statementIdsOfSteps()
    {
        const auto first = nameBasedUuid(kStatementNamespace, "6f1c2b9e-8d3a-4e51-9b7c-2a4d6e8f0a1b/2");
        QVERIFY(first && isUuidText(*first));
        QCOMPARE(nameBasedUuid(kStatementNamespace, "6f1c2b9e-8d3a-4e51-9b7c-2a4d6e8f0a1b/2"), first);
        QVERIFY(nameBasedUuid(kStatementNamespace, "6f1c2b9e-8d3a-4e51-9b7c-2a4d6e8f0a1b/3") != first);
        QCOMPARE(first->substr(14, 1), std::string("5"));
    }

    void pupilsOfThePage_data()
    {
        QTest::addColumn<QString>("json");
        QTest::addColumn<bool>("taken");
        QTest::addColumn<QString>("who");
        QTest::addColumn<QString>("homePage");
        const QString device = "c9b1f7e2-3d4a-4b5c-8d6e-7f8091a2b3c4";
        QTest::newRow("name and group")
            << R"({"name":"　山田 花子 ","group":"3年2組 15番","homePage":"https://soratoko.example.jp/"})" << true
            << "3年2組 15番 山田 花子" << "https://soratoko.example.jp";
        QTest::newRow("name alone") << R"({"name":"花子","homePage":"http://127.0.0.1:8080"})" << true << "花子"
                                    << "http://127.0.0.1:8080";
        QTest::newRow("group alone") << R"({"group":"3-2-15"})" << true << "3-2-15" << "";
        QTest::newRow("the device") << QString(R"({"name":" ","group":"","device":"%1"})").arg(device) << true
                                    << device << "";
        QTest::newRow("100 characters") << QString(R"({"name":"%1"})").arg(QString(100, QChar(0x3042))) << true
                                        << QString(100, QChar(0x3042)) << "";
        QTest::newRow("101 characters") << QString(R"({"name":"%1"})").arg(QString(101, QChar(0x3042))) << false
                                        << "" << "";
        QTest::newRow("not JSON") << R"({"name":"花子")" << false << "" << "";
        QTest::newRow("an array") << "[]" << false << "" << "";
        QTest::newRow("a number as name") << R"({"name":15})" << false << "" << "";
        QTest::newRow("a line break") << R"({"name":"花\n子"})" << false << "" << "";
        QTest::newRow("a path") << R"({"homePage":"https://soratoko.example.jp/kids"})" << false << "" << "";
        QTest::newRow("no http") << R"j({"homePage":"javascript:alert(1)"})j" << false << "" << "";
        QTest::newRow("device no UUID") << R"({"device":"1234"})" << false << "" << "";
    }
    void pupilsOfThePage()
    {
        QFETCH(QString, json);
        QFETCH(bool, taken);
        QFETCH(QString, who);
        QFETCH(QString, homePage);
        const std::optional<Pupil> pupil = readPupil(json.toStdString());
        QCOMPARE(pupil.has_value(), taken);
        if (pupil) {
            QCOMPARE(QString::fromStdString(pupil->who()), who);
            QCOMPARE(QString::fromStdString(pupil->homePage), homePage);
        }
    }

    void timestampsOfTheRecordsOwnClocks_data()
    {
        QTest::addColumn<qint64>("time");
        QTest::addColumn<int>("zone");
        QTest::addColumn<QString>("timestamp");
        QTest::newRow("Japan") << Q_INT64_C(1798589702120) << 540 << "2026-12-30T09:15:02.120+09:00";
        QTest::newRow("UTC") << Q_INT64_C(1798589702120) << 0 << "2026-12-30T00:15:02.120+00:00";
        QTest::newRow("New York, the day before") << Q_INT64_C(1798589702120) << -300
                                                  << "2026-12-29T19:15:02.120-05:00";
        QTest::newRow("India") << Q_INT64_C(1798589702120) << 330 << "2026-12-30T05:45:02.120+05:30";
        QTest::newRow("into the new year") << Q_INT64_C(1798729200000) << 540 << "2027-01-01T00:00:00.000+09:00";
        QTest::newRow("leap day") << Q_INT64_C(1835395200000) << 0 << "2028-02-29T00:00:00.000+00:00";
        QTest::newRow("1970") << Q_INT64_C(0) << -720 << "1969-12-31T12:00:00.000-12:00";
    }
    void timestampsOfTheRecordsOwnClocks()
    {
        QFETCH(qint64, time);
        QFETCH(int, zone);
        QFETCH(QString, timestamp);
        QCOMPARE(QString::fromStdString(isoTimestamp(time, zone)), timestamp);
        // Qt's own calendar agrees, to the millisecond (Qt writes UTC as Z).
        const QDateTime qt = QDateTime::fromMSecsSinceEpoch(time, Qt::OffsetFromUTC, zone * 60);
        QCOMPARE(QString::fromStdString(isoTimestamp(time, zone)),
                 qt.toString(Qt::ISODateWithMs).replace(QLatin1String("Z"), QLatin1String("+00:00")));
    }

    void durations_data()
    {
        QTest::addColumn<qint64>("milliseconds");
        QTest::addColumn<QString>("duration");
        QTest::newRow("4.21 s") << Q_INT64_C(4210) << "PT4.21S";
        QTest::newRow("whole seconds") << Q_INT64_C(4000) << "PT4S";
        QTest::newRow("a millisecond") << Q_INT64_C(1) << "PT0.001S";
        QTest::newRow("nothing") << Q_INT64_C(0) << "PT0S";
        QTest::newRow("an hour") << Q_INT64_C(3600500) << "PT3600.5S";
        QTest::newRow("a clock set back") << Q_INT64_C(-20) << "PT0S";
    }
    void durations()
    {
        QFETCH(qint64, milliseconds);
        QFETCH(QString, duration);
        QCOMPARE(QString::fromStdString(isoDuration(milliseconds)), duration);
    }

    void questionAddresses_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("encoded");
        QTest::newRow("ASCII") << "250cm" << "250cm";
        QTest::newRow("decimal") << "0.07" << "0.07";
        QTest::newRow("Japanese") << "3平方m" << "3%E5%B9%B3%E6%96%B9m";
        QTest::newRow("half-width katakana") << "4.99ﾘｯﾄﾙ" << "4.99%EF%BE%98%EF%BD%AF%EF%BE%84%EF%BE%99";
        QTest::newRow("reserved") << "a/b?c#d%e" << "a%2Fb%3Fc%23d%25e";
    }
    void questionAddresses()
    {
        QFETCH(QString, text);
        QFETCH(QString, encoded);
        QCOMPARE(QString::fromStdString(percentEncoded(text.toStdString())), encoded);
        QCOMPARE(QUrl::fromPercentEncoding(encoded.toUtf8()), text);
    }

    // Each kind's item is of 小学校学習指導要領 (2017) 算数 (8250…) and of the
    // school year the table gives it (the code's sixth digit).
    void courseOfStudyItemsOfTheKinds()
    {
        for (int kind = 0; kind < kKindCount; ++kind) {
            const QuestionKindInfo &info = questionKind(kind);
            const QString code = info.courseOfStudyCode;
            QVERIFY2(code.size() == 16 && code.startsWith("8250"), info.name);
            QCOMPARE(code.mid(5, 1).toInt(), info.grade);
        }
    }
};

QTEST_GUILESS_MAIN(TestHandIn)
#include "test_hand_in.moc"
