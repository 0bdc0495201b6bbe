// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "asset_folder.h"
#include "modal_box_catcher.h"
#include "drill_window/tform1.h"

#include <memory>

// The real window over fresh drill state, in a scratch folder holding the
// asset files, with modal boxes caught and answered.
struct WindowFixture {
    std::unique_ptr<AssetFolder> assets;
    std::unique_ptr<ModalBoxCatcher> boxes;
    std::unique_ptr<TForm1> form;

    // Everything but the window, for tests that create it themselves.
    void prepare();
    // prepare(), then the window shown and active.
    bool open();
    void close();
};
