// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "asset_folder.h"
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
