// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QtGlobal>

// A small BMP built byte by byte, with a 40-byte info header and a black and
// white palette, for the layouts Qt cannot write: run-length rows (1 for
// 8 bits a pixel, 2 for 4 bits) and rows stored top down (a height below 0).
QByteArray smallBitmap(qint32 width, qint32 height, quint16 bitsPerPixel, quint32 compression,
                       const QByteArray &pixels);
