// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <cstdint>
#include <string>

// Reads a BMP picture by its bare name from the working directory, afresh at
// every call. Raises "ファイル %s は開けません" when the file cannot be opened
// as a plain file, "ファイル %s の絵は大きすぎて表示できません" when the
// picture is larger than Qt shows (its header says so before any pixel is
// read) or the file larger than such a picture takes, and "ビットマップイメージ
// が不正です" when it is not a valid BMP. Only the bytes that the header's
// picture can take are read, never more than pictureFileBound().
QImage loadBitmapPicture(const std::string &fileName);

// The same for a file's bytes, already read; fileName is for the messages.
QImage decodeBitmapPicture(const std::string &fileName, const QByteArray &bytes);

// The largest picture Qt shows, in bytes at 4 a pixel, as Qt counts every
// picture against its allocation limit (QImageReader::allocationLimit(),
// 128 MB in Qt 6.4, which QT_IMAGEIO_MAXALLOC may change).
std::uint64_t largestShownPicture();

// The largest picture file that is read: the headers and palette of a BMP
// and the pixels of the largest picture Qt shows, which take at most two and
// a half times that in a file (a run-length picture one pixel wide, whose
// rows may take ten bytes where Qt counts four).
std::uint64_t pictureFileBound();
