// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "records/pupil.h"

#include "records/json.h"
#include "records/name_based_uuid.h"
#include "records/record_text.h"

#include <algorithm>

namespace {

bool hasControlCharacter(std::string_view text)
{
    return std::any_of(text.begin(), text.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte < 0x20 || byte == 0x7F;
    });
}

// An origin as location.origin gives it: http or https, a host of letters,
// digits, dots, dashes (or a bracketed IPv6 address) and maybe a port.
bool isOrigin(std::string_view text)
{
    std::string_view rest;
    if (text.substr(0, 8) == "https://")
        rest = text.substr(8);
    else if (text.substr(0, 7) == "http://")
        rest = text.substr(7);
    else
        return false;
    return !rest.empty() && std::all_of(rest.begin(), rest.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
               c == '-' || c == ':' || c == '[' || c == ']';
    });
}

// The text of a field, empty when missing; nothing when it is refused.
std::optional<std::string> textField(const Json &object, const char *name)
{
    const auto found = object.find(name);
    if (found == object.end())
        return std::string();
    if (!found->is_string())
        return std::nullopt;
    const std::string text = trimmedBlanks(found->get_ref<const std::string &>());
    if (characterCount(text) > kPupilTextCharacters || hasControlCharacter(text))
        return std::nullopt;
    return text;
}

} // namespace

std::string Pupil::who() const
{
    if (!group.empty() && !name.empty())
        return group + " " + name;
    if (!group.empty())
        return group;
    if (!name.empty())
        return name;
    return device;
}

std::optional<Pupil> readPupil(std::string_view json)
{
    const Json object = Json::parse(json.begin(), json.end(), nullptr, false);
    if (!object.is_object())
        return std::nullopt;
    const auto name = textField(object, "name");
    const auto group = textField(object, "group");
    auto homePage = textField(object, "homePage");
    const auto device = textField(object, "device");
    if (!name || !group || !homePage || !device)
        return std::nullopt;
    if (!homePage->empty() && homePage->back() == '/')
        homePage->pop_back();
    if ((!homePage->empty() && !isOrigin(*homePage)) || (!device->empty() && !isUuidText(*device)))
        return std::nullopt;
    return Pupil{*name, *group, *homePage, *device};
}
