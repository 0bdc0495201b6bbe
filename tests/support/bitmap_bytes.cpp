// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "bitmap_bytes.h"

#include "little_endian.h"

QByteArray smallBitmap(qint32 width, qint32 height, quint16 bitsPerPixel, quint32 compression,
                       const QByteArray &pixels)
{
    const QByteArray palette = QByteArray::fromHex("000000ff" "ffffffff");
    const quint32 offset = 14 + 40 + quint32(palette.size());
    const QByteArray info = little<quint32>(40) + little(width) + little(height) + little<quint16>(1) +
                            little(bitsPerPixel) + little(compression) + little<quint32>(pixels.size()) +
                            little<qint32>(2835) + little<qint32>(2835) + little<quint32>(2) + little<quint32>(0);
    return "BM" + little<quint32>(offset + quint32(pixels.size())) + little<quint32>(0) + little(offset) + info +
           palette + pixels;
}
