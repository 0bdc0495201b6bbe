// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt_setup/image_formats_preload.h"

#include <QBuffer>
#include <QByteArray>
#include <QImageReader>
#include <system_error>

ImageFormatsPreload::ImageFormatsPreload()
{
    try {
        thread_ = std::thread([] {
            // Too short to be a picture: asking is enough to load the plugins.
            QByteArray bytes("BM");
            QBuffer buffer(&bytes);
            buffer.open(QIODevice::ReadOnly);
            QImageReader reader(&buffer, "bmp");
            static_cast<void>(reader.canRead());
        });
    } catch (const std::system_error &) {
        // No thread to spare: the first picture loads them, as it would anyway.
    }
}

ImageFormatsPreload::~ImageFormatsPreload()
{
    if (thread_.joinable())
        thread_.join();
}
