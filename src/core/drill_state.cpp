// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/drill_state.h"

DrillState &drill()
{
    static DrillState state;
    return state;
}
