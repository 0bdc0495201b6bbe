// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window_fixture.h"

#include "core/drill_state.h"

#include <QTest>

// Resets the drill state, then builds the asset folder, the box catcher and the window in that
// order; closing destroys them in reverse, so the window goes first.
void WindowFixture::prepare()
{
    drill() = DrillState{};
    assets = std::make_unique<AssetFolder>();
    boxes = std::make_unique<ModalBoxCatcher>();
}

bool WindowFixture::open()
{
    prepare();
    form = std::make_unique<TForm1>();
    form->show();
    return QTest::qWaitForWindowActive(form.get());
}

void WindowFixture::close()
{
    form.reset();
    boxes.reset();
    assets.reset();
}
