// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sheet_layout/maker_status.h"

#include "core/kinds.h"
#include "sheet_layout/maker_choices.h"
#include "sheet_layout/maker_texts.h"

std::string makerStatusLine(MakerOutcome outcome, std::string_view path, std::uint32_t seed, int pages)
{
    using namespace sheetTexts;
    const std::string seedText = std::to_string(seed);
    const std::string pagesText = std::to_string(pages);
    switch (outcome) {
    case MakerOutcome::Saved:
        return kSaved + std::string(path) + "\n" + kSeedLine + seedText + "（" + pagesText + " " + kPages + "）";
    case MakerOutcome::Printed:
        return std::string(kPrinted) + "\n" + kSeedLine + seedText + "（" + pagesText + " " + kPages + "）";
    case MakerOutcome::Laid: return pagesText + " " + kPages + "\u3000" + kSeedLine + seedText;
    }
    return {};
}

std::string makerProgressLine(int laid, int total)
{
    using namespace sheetTexts;
    return std::string(kWriting) + " " + std::to_string(laid) + " / " + std::to_string(total) + " " + kPages;
}

std::string makerFileName(const SheetOptions &options)
{
    using namespace sheetTexts;
    std::string kinds;
    if (options.kinds.size() == 1)
        kinds = questionKind(options.kinds.front()).name;
    else if (everyKindChosen(options))
        kinds = kAllKinds;
    else
        kinds = std::to_string(options.kinds.size()) + kFileNameKinds;
    return kFileNameHead + kinds + kFileNameSeed + std::to_string(options.seed) + ".pdf";
}

std::string makerDocumentTitle(std::uint32_t seed)
{
    using namespace sheetTexts;
    return std::string(kTitle) + " " + kSeedLine + std::to_string(seed);
}
