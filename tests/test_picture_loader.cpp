// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "asset_folder.h"
#include "bitmap_bytes.h"
#include "drill_window/picture_loader.h"
#include "program_error/program_error.h"

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QProcess>
#include <QScopeGuard>
#include <QTest>
#include <algorithm>
#include <cstdlib>
#ifndef Q_OS_WIN
#include "special_files.h"
#endif

namespace {

#ifndef Q_OS_WIN
const QString kImageMagick = QStringLiteral("/usr/bin/convert");

// ImageMagick's convert, reading standard input when "-" is among the
// arguments and writing the result to standard output.
QByteArray convert(const QStringList &arguments, const QByteArray &input = {})
{
    QProcess process;
    process.start(kImageMagick, arguments);
    if (!process.waitForStarted())
        return {};
    process.write(input);
    process.closeWriteChannel();
    process.waitForFinished(60000);
    return process.exitCode() == 0 ? process.readAllStandardOutput() : QByteArray();
}

// The mascot as ImageMagick writes it with these options, in the given BMP
// format (BMP3 is the plain Windows layout, BMP with a 124-byte header, BMP2
// OS/2's).
QByteArray mascotAsImageMagickWrites(const QStringList &options, const QString &format)
{
    return convert(QStringList{QStringLiteral(SORATOKO_ASSETS_DIR "/mascot.bmp")} + options + QStringList{format + ":-"});
}

// The same bytes as ImageMagick shows them: the reference that the program's
// picture must equal.
QImage asImageMagickReads(const QByteArray &bytes)
{
    return QImage::fromData(convert({"bmp:-", "-alpha", "off", "-depth", "8", "ppm:-"}, bytes), "PPM");
}

int largestDifference(const QImage &shown, const QImage &reference)
{
    const QImage a = shown.convertToFormat(QImage::Format_RGB32), b = reference.convertToFormat(QImage::Format_RGB32);
    int largest = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            largest = std::max({largest, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                std::abs(qBlue(p) - qBlue(q))});
        }
    }
    return largest;
}

#endif

// The bytes a row of pixels takes in a file, padded to whole words.
qint64 fileRowBytes(qint64 width, int bitsPerPixel)
{
    return (width * bitsPerPixel + 31) / 32 * 4;
}

QString tooLargeToShow(const QString &name)
{
    return QStringLiteral("ファイル %1 の絵は大きすぎて表示できません").arg(name);
}

} // namespace

class PictureLoaderTest : public QObject {
    Q_OBJECT
private slots:
    void init() { assets_ = std::make_unique<AssetFolder>(); }
    void cleanup() { assets_.reset(); }
    void loadsEveryPicture_data();
    void loadsEveryPicture();
    void loadsRarerLayouts_data();
    void loadsRarerLayouts();
    void showsWhatOtherProgramsWrite_data();
    void showsWhatOtherProgramsWrite();
    void refusesWhatIsNotABitmap_data();
    void refusesWhatIsNotABitmap();
    void refusesWhatCannotBeReadToItsEnd_data();
    void refusesWhatCannotBeReadToItsEnd();
    void showsPicturesUpToQtsLimit_data();
    void showsPicturesUpToQtsLimit();
    void readsAFileStillBeingWritten();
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
    // As ImageMagick writes them: Qt and Windows show the rows 3 pixels wide.
    QTest::newRow("run-length, runs into the padding of a row")
        << smallBitmap(3, 2, 8, 1, QByteArray::fromHex("0401" "0000" "0400" "0000" "0001")) << QStringList{"bbb", "www"};
}

void PictureLoaderTest::showsWhatOtherProgramsWrite_data()
{
    QTest::addColumn<QByteArray>("bytes");
    // 16 bits a colour: Qt widens 5 bits to 8 with zeros, ImageMagick by
    // repeating the top bits, so a channel may differ by up to 7.
    QTest::addColumn<int>("tolerance");

#ifndef Q_OS_WIN
    // ImageMagick, which writes these and reads every file for reference,
    // is a program of the Linux side; under wine the GIMP files below stand.
    const QStringList palette{"-colors", "200", "-type", "Palette"};
    const QStringList sixteen{"-colors", "16", "-type", "Palette"};
    const QStringList none{"-compress", "None"}, runs{"-compress", "RLE"};
    QTest::newRow("ImageMagick, 256 colours, run-length") << mascotAsImageMagickWrites(palette + runs, "BMP3") << 0;
    QTest::newRow("ImageMagick, 256 colours, 124-byte header, run-length")
        << mascotAsImageMagickWrites(palette + runs, "BMP") << 0;
    // The four kinds that Windows Paint saves: plain Windows layout, no coding.
    QTest::newRow("Paint's 256 colours") << mascotAsImageMagickWrites(palette + none, "BMP3") << 0;
    QTest::newRow("Paint's 16 colours") << mascotAsImageMagickWrites(sixteen + none, "BMP3") << 0;
    QTest::newRow("Paint's monochrome") << mascotAsImageMagickWrites(QStringList{"-monochrome"} + none, "BMP3") << 0;
    QTest::newRow("Paint's 24 bits") << mascotAsImageMagickWrites(QStringList{"-type", "TrueColor"} + none, "BMP3") << 0;
    QTest::newRow("ImageMagick, 124-byte header") << mascotAsImageMagickWrites({}, "BMP") << 0;
    QTest::newRow("ImageMagick, alpha") << mascotAsImageMagickWrites({"-alpha", "set"}, "BMP") << 0;
    QTest::newRow("ImageMagick, RGB565")
        << mascotAsImageMagickWrites({"-define", "bmp:subtype=RGB565"}, "BMP") << 7;
    QTest::newRow("ImageMagick, RGB555")
        << mascotAsImageMagickWrites({"-define", "bmp:subtype=RGB555"}, "BMP") << 7;
    QTest::newRow("ImageMagick, OS/2") << mascotAsImageMagickWrites({}, "BMP2") << 0;
    QTest::newRow("ImageMagick, OS/2, 256 colours") << mascotAsImageMagickWrites(palette, "BMP2") << 0;
#endif

    // What GIMP 2.10 exported (tools/make_gimp_pictures.sh): every layout it
    // offers, with the 124-byte header and with the shortest one.
    const QDir gimp(QStringLiteral(SORATOKO_TEST_PICTURES "/gimp"));
    const QStringList exported = gimp.entryList({"*.bmp"}, QDir::Files, QDir::Name);
    QCOMPARE(exported.size(), 24);
    for (const QString &name : exported) {
        QFile file(gimp.filePath(name));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        const bool sixteenBits = bytes.size() > 29 && bytes[28] == 16 && bytes[29] == 0;
        QTest::newRow(qPrintable("GIMP, " + name)) << bytes << (sixteenBits ? 7 : 0);
    }
}

// Each shows as ImageMagick shows it.
void PictureLoaderTest::showsWhatOtherProgramsWrite()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, tolerance);
    QVERIFY2(!bytes.isEmpty(), "ImageMagick made no file");
    assets_->write("maru1.bmp", bytes);
    QImage picture;
    try {
        picture = loadBitmapPicture("maru1.bmp");
    } catch (const ProgramError &error) {
        QFAIL(error.what());
    }
#ifdef Q_OS_WIN
    // The same loader as on Linux, where its pixels are held against
    // ImageMagick's; here each shows at its size.
    QCOMPARE(picture.size(), QSize(23, 13));
    Q_UNUSED(tolerance);
#else
    const QImage reference = asImageMagickReads(bytes);
    QVERIFY2(!reference.isNull(), "ImageMagick did not read the file");
    QCOMPARE(picture.size(), reference.size());
    QVERIFY2(largestDifference(picture, reference) <= tolerance,
             qPrintable(QStringLiteral("a colour differs by %1").arg(largestDifference(picture, reference))));
#endif
}

void PictureLoaderTest::loadsRarerLayouts()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, rows);
    assets_->write("maru1.bmp", bytes);
    QImage picture;
    try {
        picture = loadBitmapPicture("maru1.bmp");
    } catch (const ProgramError &error) {
        QFAIL(error.what());
    }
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
    QTest::newRow("run past the padding of its row") << "rle.bmp" << runs("0500" "0000" "0400" "0000" "0001") << invalid;
    QTest::newRow("pixels one by one past the end of their row")
        << "rle.bmp" << smallBitmap(3, 2, 8, 1, QByteArray::fromHex("000401010101" "0000" "0300" "0000" "0001")) << invalid;
    QTest::newRow("run-length without its end") << "rle.bmp" << runs("0400" "0000" "0400") << invalid;
    QTest::newRow("run-length cut short") << "rle.bmp" << runs("0400" "0000" "0003" "0101") << invalid;
    QByteArray insidePalette = smallBitmap(4, -2, 1, 0, QByteArray::fromHex("a0000000" "50000000"));
    insidePalette[10] = char(57);
    QTest::newRow("pixels said to start inside the palette") << "palette.bmp" << insidePalette << invalid;
    // More than Qt would show, though its pixels are not there either.
    QTest::newRow("rows too large to count") << "huge.bmp" << smallBitmap(0x7fffffff, 0x7fffffff, 32, 0, "0000")
                                             << tooLargeToShow("huge.bmp");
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

void PictureLoaderTest::refusesWhatCannotBeReadToItsEnd_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("made");     // pipe, link, bytes, or sized: the bytes, then empty up to the size
    QTest::addColumn<QByteArray>("bytes"); // what the file starts with, or where the link leads
    QTest::addColumn<qint64>("size");
    QTest::addColumn<QString>("message");

    const QString cannotOpen = QStringLiteral("ファイル %1 は開けません");
#ifndef Q_OS_WIN
    // The open waited for a writer, for good.
    QTest::newRow("a named pipe with no writer") << "maru1.bmp" << "pipe" << QByteArray() << qint64(0)
                                                 << cannotOpen.arg("maru1.bmp");
    // Read until the memory ran out.
    QTest::newRow("a link to /dev/zero") << "maru1.bmp" << "link" << QByteArray("/dev/zero") << qint64(0)
                                         << cannotOpen.arg("maru1.bmp");
    QTest::newRow("a link to /dev/urandom") << "maru1.bmp" << "link" << QByteArray("/dev/urandom") << qint64(0)
                                            << cannotOpen.arg("maru1.bmp");
#else
    QTest::newRow("a device") << "NUL" << "none" << QByteArray() << qint64(0) << cannotOpen.arg("NUL");
#endif
    // Read whole, then called broken by Qt, which decodes no more than its limit.
    const QByteArray large = smallBitmap(7100, 7100, 32, 0, {});
    QTest::newRow("a picture of 200 MB") << "maru1.bmp" << "sized" << large
                                         << large.size() + fileRowBytes(7100, 32) * 7100 << tooLargeToShow("maru1.bmp");
    QTest::newRow("a header claiming 60000 by 60000 pixels")
        << "maru1.bmp" << "bytes" << smallBitmap(60000, 60000, 24, 0, {}) << qint64(0) << tooLargeToShow("maru1.bmp");
    QTest::newRow("a small picture in a file larger than any picture Qt shows")
        << "maru1.bmp" << "sized" << smallBitmap(4, 2, 1, 0, QByteArray(8, '\0')) << qint64(pictureFileBound() + 1)
        << tooLargeToShow("maru1.bmp");
}

void PictureLoaderTest::refusesWhatCannotBeReadToItsEnd()
{
    QFETCH(QString, name);
    QFETCH(QString, made);
    QFETCH(QByteArray, bytes);
    QFETCH(qint64, size);
    QFETCH(QString, message);
    assets_->remove(name);
#ifndef Q_OS_WIN
    if (made == QLatin1String("pipe"))
        QVERIFY(makeNamedPipe(assets_->path(name)));
    if (made == QLatin1String("link"))
        QVERIFY(makeLink(assets_->path(name), QString::fromLatin1(bytes)));
#endif
    if (made == QLatin1String("bytes"))
        assets_->write(name, bytes);
    if (made == QLatin1String("sized"))
        assets_->writeSized(name, bytes, size);

    try {
        loadBitmapPicture(name.toStdString());
        QFAIL("no error raised");
    } catch (const ProgramError &error) {
        QCOMPARE(QString::fromUtf8(error.what()), message);
    }
}

void PictureLoaderTest::showsPicturesUpToQtsLimit_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("bitsPerPixel");
    QTest::addColumn<bool>("shown");
    // Under a limit of 1 MB, which Qt counts at 4 bytes a pixel whatever
    // the depth.
    for (const int bits : {32, 24, 16, 8, 4, 1}) {
        const char *unit = bits == 1 ? "bit" : "bits";
        QTest::addRow("%d %s, 1 MB as Qt counts it", bits, unit) << 512 << 512 << bits << true;
        QTest::addRow("%d %s, a row more", bits, unit) << 512 << 513 << bits << false;
        QTest::addRow("%d %s, a pixel more a row", bits, unit) << 513 << 512 << bits << false;
    }
}

// Every picture Qt shows loads, and a picture a row larger is told as too
// large, not as broken.
void PictureLoaderTest::showsPicturesUpToQtsLimit()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, bitsPerPixel);
    QFETCH(bool, shown);
    const int limit = QImageReader::allocationLimit();
    const auto restoreLimit = qScopeGuard([limit] { QImageReader::setAllocationLimit(limit); });
    QImageReader::setAllocationLimit(1);
    const QByteArray header = smallBitmap(width, height, quint16(bitsPerPixel), 0, {});
    assets_->writeSized("maru1.bmp", header, header.size() + fileRowBytes(width, bitsPerPixel) * height);

    try {
        const QImage picture = loadBitmapPicture("maru1.bmp");
        QVERIFY2(shown, "shown, though larger than Qt shows");
        QCOMPARE(picture.size(), QSize(width, height));
    } catch (const ProgramError &error) {
        QVERIFY2(!shown, error.what());
        QCOMPARE(QString::fromUtf8(error.what()), tooLargeToShow("maru1.bmp"));
    }
}

// Its writer keeps it open and goes on: it is read as far as it has come,
// and shows once it is whole.
void PictureLoaderTest::readsAFileStillBeingWritten()
{
    QFile mascot(QStringLiteral(SORATOKO_ASSETS_DIR "/mascot.bmp"));
    QVERIFY(mascot.open(QIODevice::ReadOnly));
    const QByteArray whole = mascot.readAll();
    QFile writer(assets_->path("maru1.bmp"));
    QVERIFY(writer.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QVERIFY(writer.write(whole.left(whole.size() / 2)) > 0 && writer.flush());
    try {
        loadBitmapPicture("maru1.bmp");
        QFAIL("half a picture shown");
    } catch (const ProgramError &error) {
        QCOMPARE(QString::fromUtf8(error.what()), QStringLiteral("ビットマップイメージが不正です"));
    }
    QVERIFY(writer.write(whole.mid(whole.size() / 2)) > 0 && writer.flush());
    QCOMPARE(loadBitmapPicture("maru1.bmp"), loadBitmapPicture("mascot.bmp"));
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
