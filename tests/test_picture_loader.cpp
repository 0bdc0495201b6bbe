// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "asset_folder.h"
#include "bitmap_bytes.h"
#include "picture_loader.h"
#include "program_error.h"

#include <QDir>
#include <QFile>
#include <QTest>

class PictureLoaderTest : public QObject {
    Q_OBJECT
private slots:
    void init() { assets_ = std::make_unique<AssetFolder>(); }
    void cleanup() { assets_.reset(); }
    void loadsEveryPicture_data();
    void loadsEveryPicture();
    void loadsRarerLayouts_data();
    void loadsRarerLayouts();
    void refusesWhatIsNotABitmap_data();
    void refusesWhatIsNotABitmap();
    void readsAfreshEachTime();

private:
    std::unique_ptr<AssetFolder> assets_;
};

void PictureLoaderTest::loadsEveryPicture_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("mascot") << "mascot.bmp";
    QTest::newRow("right") << "maru1.bmp";
    QTest::newRow("wrong") << "batu1.bmp";
}

void PictureLoaderTest::loadsEveryPicture()
{
    QFETCH(QString, name);
    const QImage picture = loadBitmapPicture(name.toStdString());
    QVERIFY(!picture.isNull());
    QVERIFY(picture.width() <= 105 && picture.height() <= 105);
}

void PictureLoaderTest::loadsRarerLayouts_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("rows"); // top to bottom, b for black, w for white
    QTest::newRow("run-length, 8 bits a pixel")
        << smallBitmap(4, 2, 8, 1, QByteArray::fromHex("02000201" "0000" "0004" "00010100" "0000" "0001"))
        << QStringList{"bwwb", "bbww"};
    QTest::newRow("run-length, 4 bits a pixel, ending with the picture")
        << smallBitmap(4, 2, 4, 2, QByteArray::fromHex("0401" "0000" "0410" "0001")) << QStringList{"wbwb", "bwbw"};
    QTest::newRow("rows top down") << smallBitmap(4, -2, 1, 0, QByteArray::fromHex("a0000000" "50000000"))
                                   << QStringList{"wbwb", "bwbw"};
}

void PictureLoaderTest::loadsRarerLayouts()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, rows);
    assets_->write("maru1.bmp", bytes);
    const QImage picture = loadBitmapPicture("maru1.bmp");
    QStringList shown;
    for (int y = 0; y < picture.height(); ++y) {
        QString row;
        for (int x = 0; x < picture.width(); ++x)
            row += picture.pixel(x, y) == qRgb(0, 0, 0) ? 'b' : picture.pixel(x, y) == qRgb(255, 255, 255) ? 'w' : '?';
        shown << row;
    }
    QCOMPARE(shown, rows);
}

void PictureLoaderTest::refusesWhatIsNotABitmap_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes"); // null: no such file
    QTest::addColumn<QString>("message");

    QFile mascot(QStringLiteral(SORATOKO_ASSETS_DIR "/mascot.bmp"));
    QVERIFY(mascot.open(QIODevice::ReadOnly));
    const QByteArray good = mascot.readAll();
    QFile png(QStringLiteral(SORATOKO_ASSETS_DIR "/icons/soratoko-128.png"));
    QVERIFY(png.open(QIODevice::ReadOnly));

    const QString cannotOpen = QStringLiteral("ファイル %1 は開けません");
    const QString invalid = QStringLiteral("ビットマップイメージが不正です");
    QTest::newRow("missing") << "nothing.bmp" << QByteArray() << cannotOpen.arg("nothing.bmp");
    QTest::newRow("a folder") << "folder.bmp" << QByteArray() << cannotOpen.arg("folder.bmp");
    QTest::newRow("empty") << "empty.bmp" << QByteArray("") << invalid;
    QTest::newRow("PNG renamed") << "png.bmp" << png.readAll() << invalid;
    QTest::newRow("header only") << "header.bmp" << good.left(54) << invalid;
    QTest::newRow("pixels cut short") << "short.bmp" << good.left(good.size() / 2) << invalid;
    QTest::newRow("text") << "text.bmp" << QByteArray("BM is not enough") << invalid;
    // Qt would show pixels that no run reaches as whatever its memory held.
    const auto runs = [](const char *hex) { return smallBitmap(4, 2, 8, 1, QByteArray::fromHex(hex)); };
    QTest::newRow("run-length row ending early") << "rle.bmp" << runs("0200" "0000" "0400" "0000" "0001") << invalid;
    QTest::newRow("run-length picture ending early") << "rle.bmp" << runs("0400" "0000" "0001") << invalid;
    QTest::newRow("run-length jump over pixels") << "rle.bmp" << runs("0400" "0000" "00020100" "0300" "0001") << invalid;
    QTest::newRow("run past the end of its row") << "rle.bmp" << runs("0500" "0000" "0400" "0000" "0001") << invalid;
    QTest::newRow("run-length without its end") << "rle.bmp" << runs("0400" "0000" "0400") << invalid;
    QTest::newRow("run-length cut short") << "rle.bmp" << runs("0400" "0000" "0003" "0101") << invalid;
    QByteArray insidePalette = smallBitmap(4, -2, 1, 0, QByteArray::fromHex("a0000000" "50000000"));
    insidePalette[10] = char(57);
    QTest::newRow("pixels said to start inside the palette") << "palette.bmp" << insidePalette << invalid;
    QTest::newRow("rows too large to count") << "huge.bmp" << smallBitmap(0x7fffffff, 0x7fffffff, 32, 0, "0000")
                                             << invalid;
}

void PictureLoaderTest::refusesWhatIsNotABitmap()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, message);
    if (name == QLatin1String("folder.bmp"))
        QVERIFY(QDir(assets_->path({})).mkdir(name));
    else if (!bytes.isNull())
        assets_->write(name, bytes);

    try {
        loadBitmapPicture(name.toStdString());
        QFAIL("no error raised");
    } catch (const ProgramError &error) {
        QCOMPARE(QString::fromUtf8(error.what()), message);
    }
}

void PictureLoaderTest::readsAfreshEachTime()
{
    const QImage mascot = loadBitmapPicture("mascot.bmp");
    QFile::remove(assets_->path("mascot.bmp"));
    QFile::copy(assets_->path("maru1.bmp"), assets_->path("mascot.bmp"));
    QCOMPARE(loadBitmapPicture("mascot.bmp"), loadBitmapPicture("maru1.bmp"));
    QVERIFY(loadBitmapPicture("mascot.bmp") != mascot);
}

QTEST_GUILESS_MAIN(PictureLoaderTest)
#include "test_picture_loader.moc"
