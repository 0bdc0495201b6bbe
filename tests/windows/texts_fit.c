// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Checks that every text of the window with this caption fits its control,
// as Windows draws it in the given face and size (a control's font cannot be
// selected from another process, so it is made again here): each visible
// button's caption on one line within the button less its frame, each
// label's text within the label, wrapped as the label wraps it. The header's
// title is bold, as the installer draws it.
//   texts_fit.exe CAPTION FACE POINTS
// Prints each control and its measure in UTF-8; the exit code is the number
// of texts that do not fit (100 when there is no such window).
#include <windows.h>
#include <stdio.h>
#include <stdlib.h>

enum { kHeaderTitle = 1037 };

static HFONT regular, bold;
static int misfits;

static void print(const wchar_t *text)
{
    char utf8[2048];
    const int length = WideCharToMultiByte(CP_UTF8, 0, text, -1, utf8, sizeof utf8, NULL, NULL);
    if (length > 0)
        fwrite(utf8, 1, (size_t)length - 1, stdout);
}

static BOOL CALLBACK check(HWND control, LPARAM unused)
{
    (void)unused;
    wchar_t kind[32], text[512];
    if (!IsWindowVisible(control) || !GetClassNameW(control, kind, 32) || !GetWindowTextW(control, text, 512))
        return TRUE;
    const int button = lstrcmpiW(kind, L"Button") == 0;
    const LONG style = GetWindowLongW(control, GWL_STYLE);
    const LONG shape = style & SS_TYPEMASK;
    // Group boxes' captions stand in their frame; edit boxes and lists
    // scroll; icons and pictures have no text to fit.
    if (button ? (style & BS_TYPEMASK) == BS_GROUPBOX
               : lstrcmpiW(kind, L"Static") != 0 || (shape > SS_RIGHT && shape != SS_SIMPLE && shape != SS_LEFTNOWORDWRAP))
        return TRUE;
    const int oneLine = button || shape == SS_SIMPLE || shape == SS_LEFTNOWORDWRAP;
    RECT area;
    GetClientRect(control, &area);
    HDC dc = GetDC(control);
    HGDIOBJ previous = SelectObject(dc, GetDlgCtrlID(control) == kHeaderTitle ? bold : regular);
    RECT needed = area;
    int fits;
    if (oneLine) {
        DrawTextW(dc, text, -1, &needed, DT_CALCRECT | DT_SINGLELINE);
        // A button's frame and focus rectangle take a few pixels each side.
        const int frame = button ? 2 * (GetSystemMetrics(SM_CXEDGE) + 2) : 0;
        fits = needed.right - needed.left + frame <= area.right && needed.bottom - needed.top <= area.bottom;
    } else {
        DrawTextW(dc, text, -1, &needed, DT_CALCRECT | DT_WORDBREAK | DT_EXPANDTABS);
        fits = needed.right <= area.right && needed.bottom <= area.bottom;
    }
    SelectObject(dc, previous);
    ReleaseDC(control, dc);
    printf("%s %ls \"", fits ? "fits" : "CUT", kind);
    print(text);
    printf("\": needs %ldx%ld, has %ldx%ld\n", needed.right - needed.left, needed.bottom - needed.top, area.right,
           area.bottom);
    if (!fits)
        ++misfits;
    return TRUE;
}

int wmain(int argc, wchar_t *argv[])
{
    if (argc != 4)
        return 100;
    HWND window = FindWindowW(NULL, argv[1]);
    if (!window)
        return 100;
    HDC screen = GetDC(NULL);
    const int height = -MulDiv(_wtoi(argv[3]), GetDeviceCaps(screen, LOGPIXELSY), 72);
    ReleaseDC(NULL, screen);
    regular = CreateFontW(height, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, argv[2]);
    bold = CreateFontW(height, 0, 0, 0, FW_BOLD, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, argv[2]);
    EnumChildWindows(window, check, 0);
    return misfits;
}
