// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "records/name_based_uuid.h"

#include "records/sha1.h"

#include <array>
#include <cstdint>

namespace {

int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

bool isDashAt(std::size_t at)
{
    return at == 8 || at == 13 || at == 18 || at == 23;
}

} // namespace

bool isUuidText(std::string_view text)
{
    if (text.size() != 36)
        return false;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (isDashAt(at) ? text[at] != '-' : hexDigit(text[at]) < 0)
            return false;
    }
    return std::string_view("89abAB").find(text[19]) != std::string_view::npos;
}

std::optional<std::string> nameBasedUuid(std::string_view namespaceUuid, std::string_view name)
{
    if (!isUuidText(namespaceUuid))
        return std::nullopt;
    std::string hashed;
    for (std::size_t at = 0; at < namespaceUuid.size(); at += isDashAt(at) ? 1 : 2) {
        if (!isDashAt(at))
            hashed += static_cast<char>(hexDigit(namespaceUuid[at]) << 4 | hexDigit(namespaceUuid[at + 1]));
    }
    hashed.append(name);
    Sha1Digest digest = sha1(hashed);
    digest[6] = static_cast<std::uint8_t>((digest[6] & 0x0F) | 0x50);
    digest[8] = static_cast<std::uint8_t>((digest[8] & 0x3F) | 0x80);
    constexpr const char *kHex = "0123456789abcdef";
    std::string uuid;
    for (std::size_t i = 0; i < 16; ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10)
            uuid += '-';
        uuid += kHex[digest[i] >> 4];
        uuid += kHex[digest[i] & 0x0F];
    }
    return uuid;
}
