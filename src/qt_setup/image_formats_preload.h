// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <thread>

// The first picture Qt reads, of any format, BMP too, loads every image
// format plugin there is to ask it about that format: some milliseconds of
// loading libraries, which a window's icons and first picture would wait
// for. Made right after the application object, this loads them on a
// thread of its own while the window is built; the window's first reading
// then finds them loaded, or waits only for the rest. Joined when it goes.
class ImageFormatsPreload {
public:
    ImageFormatsPreload();
    ~ImageFormatsPreload();
    ImageFormatsPreload(const ImageFormatsPreload &) = delete;
    ImageFormatsPreload &operator=(const ImageFormatsPreload &) = delete;

private:
    std::thread thread_;
};
