// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The worksheet maker page's last choices, kept on the teacher's device as
// the maker's window keeps its own: the kinds by their names, the numbers as
// typed, whole numbers only, and the paper, answer sheets and layout. Nothing
// about a pupil. A browser that keeps nothing (storage switched off, a
// private window) simply starts afresh each time.
export interface RememberedChoices {
  kinds: string[];
  count: string;
  sets: string;
  whole: boolean;
  // The list boxes' chosen items, by choice.
  selected: Record<number, number>;
}

const KEY = 'soratoko-maker-choices';

export class MakerChoices {
  load(): RememberedChoices | undefined {
    try {
      const stored = JSON.parse(localStorage.getItem(KEY) ?? 'null') as Partial<RememberedChoices> | null;
      if (!stored || !Array.isArray(stored.kinds) || typeof stored.count !== 'string' || typeof stored.sets !== 'string' ||
        typeof stored.whole !== 'boolean' || typeof stored.selected !== 'object' || stored.selected === null) return undefined;
      return stored as RememberedChoices;
    } catch {
      return undefined;
    }
  }

  save(choices: RememberedChoices): void {
    try {
      localStorage.setItem(KEY, JSON.stringify(choices));
    } catch {
      // Storage full or switched off: the choices are not kept.
    }
  }
}
