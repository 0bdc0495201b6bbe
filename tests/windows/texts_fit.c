// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Checks that every text of the window with this caption fits its control,
// as Windows draws it: each visible button's caption on one line within the
// button less its frame, each label's text, wrapped, within the label.
// Prints each control and its measure; the exit code is the number of texts
// that do not fit (2 when there is no such window).
#include <windows.h>
#include <stdio.h>

static int misfits;

static BOOL CALLBACK check(HWND control, LPARAM unused)
{
    (void)unused;
    wchar_t kind[32], text[512];
    if (!IsWindowVisible(control) || !GetClassNameW(control, kind, 32) || !GetWindowTextW(control, text, 512))
        return TRUE;
    const int button = lstrcmpiW(kind, L"Button") == 0;
    const LONG style = GetWindowLongW(control, GWL_STYLE);
    // A group box's caption stands in its frame; edit boxes and lists scroll.
    if ((!button && lstrcmpiW(kind, L"Static") != 0) || (button && (style & BS_TYPEMASK) == BS_GROUPBOX))
        return TRUE;
    RECT area;
    GetClientRect(control, &area);
    HDC dc = GetDC(control);
    HGDIOBJ previous = SelectObject(dc, (HGDIOBJ)SendMessageW(control, WM_GETFONT, 0, 0));
    RECT needed = area;
    int fits;
    if (button) {
        DrawTextW(dc, text, -1, &needed, DT_CALCRECT | DT_SINGLELINE);
        // The button's frame and focus rectangle take a few pixels each side.
        fits = needed.right - needed.left + 2 * (GetSystemMetrics(SM_CXEDGE) + 2) <= area.right - area.left;
    } else {
        DrawTextW(dc, text, -1, &needed, DT_CALCRECT | DT_WORDBREAK);
        fits = needed.right <= area.right && needed.bottom <= area.bottom;
    }
    SelectObject(dc, previous);
    ReleaseDC(control, dc);
    wprintf(L"%ls %ls \"%ls\": needs %ldx%ld, has %ldx%ld\n", fits ? L"fits" : L"CUT", kind, text,
            needed.right - needed.left, needed.bottom - needed.top, area.right, area.bottom);
    if (!fits)
        ++misfits;
    return TRUE;
}

int wmain(int argc, wchar_t *argv[])
{
    if (argc != 2)
        return 2;
    HWND window = FindWindowW(NULL, argv[1]);
    if (!window)
        return 2;
    EnumChildWindows(window, check, 0);
    return misfits;
}
