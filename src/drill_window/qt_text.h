// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <string>

// The drill keeps its texts as UTF-8; the controls take QStrings.
inline QString qtText(const std::string &text)
{
    return QString::fromStdString(text);
}

inline QString qtText(const char *text)
{
    return QString::fromUtf8(text);
}

inline std::string drillText(const QString &text)
{
    return text.toStdString();
}
