// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Feeds arbitrary bytes to the picture loader, as a maru1.bmp from outside
// would come: it must never crash nor hang, must refuse only with "ビットマップ
// イメージが不正です" or, where the header's picture is larger than Qt shows,
// "ファイル maru1.bmp の絵は大きすぎて表示できません", and must not show a
// file cut short: if a file loads, the same file one byte shorter either is
// refused or shows the same picture, never one with pixels made up for what
// is missing. The longest call is reported.
#include "drill_window/picture_loader.h"
#include "core/program_texts.h"
#include "program_error/program_error.h"
#include "slowest_input.h"

#include <QByteArray>
#include <QImage>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

namespace {

const std::string kName = "maru1.bmp";
const std::string kTooLarge = texts::kFileOpenErrorHead + kName + texts::kPictureTooLargeTail;
SlowestInput slowest;

std::optional<QImage> decode(const QByteArray &bytes)
{
    try {
        return slowest.time(std::string_view(bytes.constData(), std::size_t(bytes.size())),
                            [&bytes] { return decodeBitmapPicture(kName, bytes); });
    } catch (const ProgramError &error) {
        if (std::strcmp(error.what(), texts::kBadBitmap) != 0 && error.what() != kTooLarge)
            std::abort();
        return std::nullopt;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const auto bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    const std::optional<QImage> picture = decode(bytes);
    if (!picture)
        return 0;
    if (picture->isNull() || picture->width() <= 0 || picture->height() <= 0 || !bytes.startsWith("BM"))
        std::abort();

    // Compared as shown: a pixel may name a colour beyond the file's palette,
    // which the conversion shows as black and a comparison of indexes would
    // look up past the end of the table.
    const std::optional<QImage> shorter = decode(bytes.left(bytes.size() - 1));
    if (shorter && shorter->convertToFormat(QImage::Format_ARGB32) != picture->convertToFormat(QImage::Format_ARGB32))
        std::abort();
    return 0;
}
