// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <string>

// Reads a BMP picture by its bare name from the working directory, afresh at
// every call. Raises "ファイル %s は開けません" when the file cannot be opened
// and "ビットマップイメージが不正です" when it is not a valid BMP.
QImage loadBitmapPicture(const std::string &fileName);

// The same for a file's bytes, already read.
QImage decodeBitmapPicture(const QByteArray &bytes);
