// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "picture_loader.h"

#include "program_error.h"
#include "program_texts.h"

#include <QFile>
#include <QtEndian>
#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>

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

// Qt's BMP reader shows a file whose pixel rows are cut short, filling the
// rest with black; such a file is as broken as one that is no BMP at all.
bool holdsAllItsPixels(const QByteArray &bytes)
{
    constexpr int kFileHeader = 14;
    if (bytes.size() < kFileHeader + 12 || !bytes.startsWith("BM"))
        return false;
    BitmapHeader header{};
    std::memcpy(header.data(), bytes.constData(), std::min<std::size_t>(header.size(), std::size_t(bytes.size())));
    const qint64 pixelOffset = field<quint32>(header, 10);
    const quint32 infoSize = field<quint32>(header, kFileHeader);
    qint64 width = 0, height = 0, bitsPerPixel = 0, compression = 0;
    if (infoSize == 12) {
        width = field<quint16>(header, 18);
        height = field<quint16>(header, 20);
        bitsPerPixel = field<quint16>(header, 24);
    } else if (infoSize >= 40 && bytes.size() >= kFileHeader + 40) {
        width = field<qint32>(header, 18);
        height = std::llabs(field<qint32>(header, 22));
        bitsPerPixel = field<quint16>(header, 28);
        compression = field<quint32>(header, 30);
    } else {
        return false;
    }
    constexpr qint64 kUncompressed = 0, kBitFields = 3;
    if (compression != kUncompressed && compression != kBitFields)
        return true; // run-length rows have no fixed size; Qt checks them itself
    const qint64 rowBytes = (width * bitsPerPixel + 31) / 32 * 4;
    return pixelOffset + rowBytes * height <= bytes.size();
}

} // namespace

QImage loadBitmapPicture(const std::string &fileName)
{
    QFile file(QString::fromStdString(fileName));
    if (!file.open(QIODevice::ReadOnly))
        throw fileOpenError(fileName);
    const QByteArray bytes = file.readAll();

    QImage picture;
    if (!holdsAllItsPixels(bytes) || !picture.loadFromData(bytes, "BMP") || picture.isNull())
        throw ProgramError(texts::kBadBitmap);
    return picture;
}
