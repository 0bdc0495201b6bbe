// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// Who hands the records in, as the records page passes it:
// {"name":"…","group":"3年2組 15番","homePage":"https://…","device":"<uuid>"}.
// Every field may be missing or empty: a pupil may give no name, and the
// class page may read CSV files without a site.
struct Pupil {
    std::string name;  // as given, blanks around it dropped
    std::string group; // 組・番, as given
    // The site's origin (scheme, host and port, no path): the home of the
    // pupil's account and of every activity's address.
    std::string homePage;
    // A UUID the page makes once and keeps, which stands for a pupil who
    // gave neither name nor group.
    std::string device;

    // "組・番 名前", or whichever was given, or else the device's id.
    std::string who() const;
};

// Each text's bound, in characters; a longer one is refused, so that no
// text is cut without the pupil seeing it (the page's fields hold no more).
inline constexpr std::size_t kPupilTextCharacters = 100;

// The pupil of the page's JSON; nothing when it is no JSON object, a field is
// of another type, a text is longer than its bound or holds a control
// character, the home page is no http(s) origin, or the device is no UUID.
std::optional<Pupil> readPupil(std::string_view json);
