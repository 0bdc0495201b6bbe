// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "drill_window/picture_loader.h"

#include "core/program_texts.h"
#include "outside_files/outside_file.h"
#include "program_error/program_error.h"

#include <QImageReader>
#include <QtEndian>
#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <optional>

namespace {

// The file header and the start of the info header, as far as the file has them.
using BitmapHeader = std::array<char, 54>;

template <typename T>
T field(const BitmapHeader &header, std::size_t offset)
{
    T value{};
    std::memcpy(&value, header.data() + offset, sizeof(T));
    return qFromLittleEndian(value);
}

// Run-length rows (8 or 4 bits a pixel) must paint every pixel and end
// properly: Qt leaves the pixels that no run reaches as whatever its memory
// held, so rows that end early, jumps over pixels and runs that stop before
// the picture is full are refused. Qt keeps each row of the picture in memory
// padded to whole words; a run of one colour may go on into that padding,
// as ImageMagick's do (Qt and Windows show the row as wide as the picture),
// but no further, where Qt would paint over the row before. Qt cuts runs
// short at the end of the first row it reads without skipping the rest of a
// run of pixels given one by one, so those must end within the picture.
bool runsCoverEveryPixel(const QByteArray &bytes, qint64 at, qint64 width, qint64 height, int bitsPerPixel)
{
    const auto byteAt = [&bytes](qint64 index) { return quint8(bytes[qsizetype(index)]); };
    const qint64 paddedWidth = (width + 3) / 4 * 4;
    qint64 x = 0, y = 0;
    while (y < height && at + 2 <= bytes.size()) {
        const int count = byteAt(at), value = byteAt(at + 1);
        at += 2;
        if (count > 0) { // a run of one colour, or of two for 4 bits
            x += count;
            if (x > paddedWidth)
                return false;
        } else if (value == 0) { // end of the row
            if (x < width)
                return false;
            x = 0;
            ++y;
        } else if (value == 1) { // end of the picture
            return y == height - 1 && x >= width;
        } else if (value == 2) { // a jump
            return false;
        } else { // this many pixels as they are, padded to whole 16-bit words
            x += value;
            at += (bitsPerPixel == 8 ? value + 1 : (value + 3) / 2) / 2 * 2;
            if (x > width)
                return false;
        }
        if (at > bytes.size())
            return false;
    }
    // Qt reads on past a full last row until a row or picture end; what it
    // makes of other bytes there is not to be trusted.
    return y == height;
}

constexpr qint64 kFileHeader = 14;
constexpr qint64 kUncompressed = 0, kRunLength8 = 1, kRunLength4 = 2, kBitFields = 3;
// The file header, the longest info header Qt reads, its colour masks and a
// palette of 256 colours.
constexpr std::uint64_t kLargestHeaders = 14 + 124 + 12 + 256 * 4;
// Qt 6.4's own allocation limit, in megabytes, for when it is switched off:
// the bound stays.
constexpr std::uint64_t kQtDefaultLimitMegabytes = 128;

// What a file's headers say of its picture.
struct BitmapLayout {
    qint64 pixelOffset = 0;
    quint32 infoSize = 0;
    qint64 width = 0, height = 0, bitsPerPixel = 0, compression = 0, colours = 0, colourSize = 4;
};

// The headers, as far as the bytes hold them; none when they are no BMP's.
std::optional<BitmapLayout> layoutOf(const QByteArray &bytes)
{
    if (bytes.size() < kFileHeader + 12 || !bytes.startsWith("BM"))
        return std::nullopt;
    BitmapHeader header{};
    std::memcpy(header.data(), bytes.constData(), std::min<std::size_t>(header.size(), std::size_t(bytes.size())));
    BitmapLayout layout;
    layout.pixelOffset = field<quint32>(header, 10);
    layout.infoSize = field<quint32>(header, kFileHeader);
    if (layout.infoSize == 12) {
        layout.width = field<quint16>(header, 18);
        layout.height = field<quint16>(header, 20);
        layout.bitsPerPixel = field<quint16>(header, 24);
        layout.colourSize = 3;
    } else if (layout.infoSize >= 40 && bytes.size() >= kFileHeader + 40) {
        layout.width = field<qint32>(header, 18);
        layout.height = std::llabs(field<qint32>(header, 22));
        layout.bitsPerPixel = field<quint16>(header, 28);
        layout.compression = field<quint32>(header, 30);
        layout.colours = field<quint32>(header, 46);
    } else {
        return std::nullopt;
    }
    return layout;
}

bool qtReadsDepth(qint64 bitsPerPixel)
{
    return bitsPerPixel == 1 || bitsPerPixel == 4 || bitsPerPixel == 8 || bitsPerPixel == 16 || bitsPerPixel == 24 ||
           bitsPerPixel == 32;
}

// Qt refuses such a picture after reading the file, in words that call it
// broken. It counts every picture at 32 bits a pixel, whatever its depth.
bool tooLargeToShow(const BitmapLayout &layout)
{
    if (!qtReadsDepth(layout.bitsPerPixel) || layout.width <= 0 || layout.height <= 0)
        return false;
    return std::uint64_t(layout.width) * 4 > largestShownPicture() / std::uint64_t(layout.height);
}

// Where the file's pixels end at the furthest, by its headers; what comes
// after them Qt never reads. Run-length rows take at most two bytes a pixel,
// with the padding a run may go into, and two for the row's end.
std::uint64_t pixelsEnd(const BitmapLayout &layout)
{
    if (!qtReadsDepth(layout.bitsPerPixel) || layout.width <= 0 || layout.height <= 0 || tooLargeToShow(layout))
        return sizeof(BitmapHeader);
    const auto width = std::uint64_t(layout.width), rows = std::uint64_t(layout.height);
    if (layout.compression == kRunLength8 || layout.compression == kRunLength4)
        return std::uint64_t(layout.pixelOffset) + rows * (2 * ((width + 3) / 4 * 4) + 2) + 2;
    return std::uint64_t(layout.pixelOffset) + (width * std::uint64_t(layout.bitsPerPixel) + 31) / 32 * 4 * rows;
}

// Qt's BMP reader shows a file whose pixel rows are cut short, filling the
// rest with black or with what its memory held; such a file is as broken as
// one that is no BMP at all.
bool holdsAllItsPixels(const QByteArray &bytes)
{
    const std::optional<BitmapLayout> read = layoutOf(bytes);
    if (!read)
        return false;
    const BitmapLayout &layout = *read;
    const qint64 width = layout.width, height = layout.height, bitsPerPixel = layout.bitsPerPixel;
    const qint64 compression = layout.compression, pixelOffset = layout.pixelOffset;
    if (width <= 0 || height <= 0)
        return false;
    // Qt reads the pixels from after the palette whatever the header says,
    // so an offset that points into the headers or the palette is a broken
    // file, whose pixels Qt would take from the wrong place or past the end.
    qint64 colours = layout.colours;
    if (bitsPerPixel <= 8 && colours == 0)
        colours = qint64(1) << bitsPerPixel;
    else if (bitsPerPixel > 8)
        colours = 0;
    const qint64 masks = compression == kBitFields && layout.infoSize == 40 ? 12 : 0;
    if (pixelOffset < kFileHeader + qint64(layout.infoSize) + masks + colours * layout.colourSize)
        return false;
    if (compression == kRunLength8 && bitsPerPixel == 8)
        return runsCoverEveryPixel(bytes, pixelOffset, width, height, 8);
    if (compression == kRunLength4 && bitsPerPixel == 4)
        return runsCoverEveryPixel(bytes, pixelOffset, width, height, 4);
    if (compression != kUncompressed && compression != kBitFields)
        return false;
    // Rows of a made-up size would overflow any product; divided, they cannot.
    const qint64 rowBytes = (width * bitsPerPixel + 31) / 32 * 4;
    return pixelOffset <= bytes.size() && rowBytes <= (bytes.size() - pixelOffset) / height;
}

// GIMP, and Photoshop before it, write 16- and 32-bit pictures with a 56- or
// 52-byte info header, which ends with the colour masks; Qt reads only the
// 40-, 64-, 108- and 124-byte ones. The same header grown to 108 bytes (the
// rest left zero: no colour space) and the offset of the pixels moved on by
// as much is the same picture in a form Qt reads.
QByteArray withHeaderQtReads(const QByteArray &bytes)
{
    constexpr qsizetype kWithMasks = 108;
    if (bytes.size() < kFileHeader + 4 || !bytes.startsWith("BM"))
        return bytes;
    BitmapHeader header{};
    std::memcpy(header.data(), bytes.constData(), std::min<std::size_t>(header.size(), std::size_t(bytes.size())));
    const quint32 infoSize = field<quint32>(header, kFileHeader);
    if ((infoSize != 52 && infoSize != 56) || bytes.size() < kFileHeader + qsizetype(infoSize))
        return bytes;
    const qsizetype grownBy = kWithMasks - qsizetype(infoSize);
    QByteArray grown = bytes.left(kFileHeader + qsizetype(infoSize));
    grown.append(QByteArray(grownBy, '\0'));
    grown.append(bytes.mid(kFileHeader + qsizetype(infoSize)));
    const auto setField = [&grown](qsizetype offset, quint32 value) {
        qToLittleEndian(value, grown.data() + offset);
    };
    setField(2, quint32(grown.size()));
    setField(10, field<quint32>(header, 10) + quint32(grownBy));
    setField(kFileHeader, quint32(kWithMasks));
    return grown;
}

// The file from its start up to `end`, or to its end if that comes first.
// Room is made at once only for what it held when it was opened, not for
// all that a header may claim; a file that has grown since is read on in
// steps.
QByteArray readUpTo(OutsideFile &file, std::uint64_t end)
{
    constexpr std::uint64_t kStep = 1 << 16;
    QByteArray bytes;
    std::uint64_t wanted = std::min(end, file.size());
    while (std::uint64_t(bytes.size()) < end) {
        const auto at = std::uint64_t(bytes.size());
        const std::uint64_t next = std::max(wanted, std::min(end, at + kStep));
        bytes.resize(qsizetype(next));
        const std::size_t got = file.readAt(at, bytes.data() + at, std::size_t(next - at));
        bytes.truncate(qsizetype(at + got));
        if (at + got < next)
            break;
        wanted = 0;
    }
    if (file.failed())
        throw fileOpenError(file.fileName());
    return bytes;
}

std::string tooLargeText(const std::string &fileName)
{
    return texts::kFileOpenErrorHead + fileName + texts::kPictureTooLargeTail;
}

} // namespace

std::uint64_t largestShownPicture()
{
    const int megabytes = QImageReader::allocationLimit();
    return (megabytes > 0 ? std::uint64_t(megabytes) : kQtDefaultLimitMegabytes) << 20;
}

std::uint64_t pictureFileBound()
{
    return largestShownPicture() / 2 * 5 + kLargestHeaders;
}

QImage loadBitmapPicture(const std::string &fileName)
{
    OutsideFile file(fileName, pictureFileBound(), tooLargeText(fileName));
    // The header first: a picture too large to show is told before its
    // pixels are read, and only as much as its pixels take is read after.
    const QByteArray head = readUpTo(file, sizeof(BitmapHeader));
    const std::optional<BitmapLayout> layout = layoutOf(head);
    if (layout && tooLargeToShow(*layout))
        throw ProgramError(tooLargeText(fileName));
    const std::uint64_t end = layout ? std::min(pixelsEnd(*layout), pictureFileBound()) : std::uint64_t(head.size());
    return decodeBitmapPicture(fileName, readUpTo(file, end));
}

QImage decodeBitmapPicture(const std::string &fileName, const QByteArray &file)
{
    if (const std::optional<BitmapLayout> layout = layoutOf(file); layout && tooLargeToShow(*layout))
        throw ProgramError(tooLargeText(fileName));
    const QByteArray bytes = withHeaderQtReads(file);
    QImage picture;
    if (!holdsAllItsPixels(bytes) || !picture.loadFromData(bytes, "BMP") || picture.isNull())
        throw ProgramError(texts::kBadBitmap);
    return picture;
}
