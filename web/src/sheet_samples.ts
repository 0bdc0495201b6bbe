// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What the maker's pages can draw, from the core itself, for the site's
// build, which holds the page's font to it (build_site.mjs): the texts of
// sample pages of every kind on its own and of all kinds together, in both
// layouts, on every paper, with every order of the answer sheets, in
// decimals and in whole numbers; and the kinds' labels, which the pages show.
import { MakerChoice, MakerCore, MakerField } from './maker_core';

// A text of a sheet, with its font size and the place of each of its
// characters in the page's units.
export interface SheetText {
  text: string;
  pixels: number;
  places: number[];
}

const ENTITIES: Record<string, string> = { '&amp;': '&', '&lt;': '<', '&gt;': '>', '&quot;': '"' };

function sheetTexts(svg: string): SheetText[] {
  const size = Number(svg.match(/<g [^>]*font-size="(\d+)"/)?.[1]);
  return [...svg.matchAll(/<text x="([^"]*)" y="[^"]*"(?: font-size="(\d+)")?[^>]*>([^<]*)<\/text>/g)].map(
    ([, places, pixels, text]) => ({
      text: text.replace(/&\w+;/g, (entity) => ENTITIES[entity] ?? entity),
      pixels: pixels ? Number(pixels) : size,
      places: places.split(' ').map(Number),
    }));
}

export async function drawnTexts(module: BufferSource, fontAscent: number): Promise<{ sheets: SheetText[]; labels: string[] }> {
  const core = await MakerCore.load(module);
  const kinds = core.kinds();
  const sheets: SheetText[] = [];
  for (const chosen of [...kinds.map((kind) => [kind.index]), kinds.map((kind) => kind.index)]) {
    const choices = (option: MakerChoice) => [...Array(core.choiceCount(option)).keys()];
    // A year's numbers draw the same texts on every paper: each is drawn on the first.
    for (const [numbers, layout] of choices(MakerChoice.Numbers).flatMap((n) => choices(MakerChoice.Layout).map((l) => [n, l]))) {
      for (const paper of choices(MakerChoice.Paper).filter((p) => numbers === 0 || p === 0)) {
        for (const answers of choices(MakerChoice.Answers)) {
          for (const whole of choices(MakerChoice.WholeOnly)) {
            core.begin();
            core.choose(MakerChoice.Numbers, numbers);
            for (const kind of chosen) core.chooseKind(kind);
            core.choose(MakerChoice.WholeOnly, whole);
            core.choose(MakerChoice.Answers, answers);
            core.choose(MakerChoice.Paper, paper);
            core.choose(MakerChoice.Layout, layout);
            for (const [field, typed] of [[MakerField.Count, '30'], [MakerField.Sets, '2'], [MakerField.Seed, '4711']] as const) {
              core.giveField(field, typed);
            }
            const reading = core.read();
            if ('refusals' in reading) throw new Error(`the core refuses: ${[...reading.refusals.values()].join(' ')}`);
            for (let page = 0; page < reading.pages; ++page) sheets.push(...sheetTexts(core.pageSvg(page, fontAscent)));
          }
        }
      }
    }
  }
  return { sheets, labels: kinds.map((kind) => kind.label) };
}
