// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The periods a pupil chooses among, as [from, to) in milliseconds since
// 1970, by the device's own calendar: a day from midnight, a week from
// Monday, as Japanese schools count them.
import texts from 'generated:texts';

export type PeriodChoice = 'sinceHandIn' | 'today' | 'thisWeek' | 'everything';

export interface Period {
  from: number;
  to: number;
}

// The last moment a Date can stand for: no record is later.
export const END_OF_TIME = 8.64e15;

export const PERIOD_CHOICES: { choice: PeriodChoice; label: string }[] = [
  { choice: 'sinceHandIn', label: texts.kRecordsSinceHandIn },
  { choice: 'today', label: texts.kRecordsToday },
  { choice: 'thisWeek', label: texts.kRecordsThisWeek },
  { choice: 'everything', label: texts.kRecordsEverything },
];

export function periodOf(choice: PeriodChoice, now: number, lastHandIn: number | null): Period {
  const midnight = new Date(now);
  midnight.setHours(0, 0, 0, 0);
  switch (choice) {
    case 'sinceHandIn':
      return { from: lastHandIn ?? 0, to: END_OF_TIME };
    case 'today': {
      const next = new Date(midnight);
      next.setDate(next.getDate() + 1);
      return { from: midnight.getTime(), to: next.getTime() };
    }
    case 'thisWeek': {
      const monday = new Date(midnight);
      monday.setDate(monday.getDate() - ((monday.getDay() + 6) % 7));
      const next = new Date(monday);
      next.setDate(next.getDate() + 7);
      return { from: monday.getTime(), to: next.getTime() };
    }
    case 'everything':
      return { from: 0, to: END_OF_TIME };
  }
}
