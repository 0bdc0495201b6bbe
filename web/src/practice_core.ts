// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The practice module (soratoko_practice.wasm): every rule of the practice
// page. The page passes the kept records once and the moment of each step;
// the module answers with JSON (practice_exports.cpp) and keeps each step
// through keepRecord, as the drill's module does.
import { givenTexts, instantiateCore, PageStatus, passLongText, passText, type TextSeam } from './core_module';

interface PracticeExports extends TextSeam {
  practice_read(length: number, seed: number): number;
  practice_years(): number;
  practice_kinds(year: number, now: number, zone: number): number;
  practice_status(now: number, zone: number): number;
  practice_next(kind: number, year: number, now: number, zone: number): number;
  practice_answer(length: number, now: number, zone: number): number;
  practice_explain(): number;
  practice_ruby(length: number, year: number): number;
}

export interface YearChoice { year: number; label: string }
export interface KindChoice { kind: number; name: string; label: string; waiting: number; done: boolean }
export interface Status { waiting: number; waitingOfKind: number; rightInARow: number; goal: number; done: boolean }
export interface Part { number?: string; unit: string; larger: boolean }
export interface Question { given: Part[]; asked: Part[]; mistake: boolean; spoken: string }
export interface Verdict { right: boolean; firstTry: boolean }
export interface PlaceRow { role: 'given' | 'answer' | 'typed'; text: string; digits: string[]; pointAfter: number }
export interface Explanation {
  lines: string[];
  table: { columns: { label: string; place: number; unit: boolean }[]; rows: PlaceRow[] };
  spoken: string[];
  mistake: string | null;
  power: number;
}
export interface RubyRun { text: string; ruby?: string }

// The device's clock, read here alone: the page's tests move it.
function moment(): [number, number] {
  const now = Date.now();
  return [now, -new Date(now).getTimezoneOffset()];
}

export class PracticeCore {
  private constructor(private readonly core: PracticeExports) {}

  static async load(url: string, keepRecord: (json: string) => void): Promise<PracticeCore> {
    const unused = () => { throw new Error('the practice page shows no drill'); };
    const exports = await instantiateCore(url, {
      showText: unused, setMessageColour: unused, focusTypedAnswer: unused, showPicture: unused, playSound: unused,
      addSheet: unused, keepRecord,
    });
    return new PracticeCore(exports as unknown as PracticeExports);
  }

  read(records: object[]): number {
    const seed = crypto.getRandomValues(new Uint32Array(1))[0];
    return this.core.practice_read(passLongText(this.core, JSON.stringify(records)), seed);
  }

  years(): YearChoice[] {
    return this.json(this.core.practice_years(), 'practice_years');
  }

  kinds(year: number): KindChoice[] {
    return this.json(this.core.practice_kinds(year, ...moment()), 'practice_kinds');
  }

  status(): Status {
    return this.json(this.core.practice_status(...moment()), 'practice_status');
  }

  next(kind: number, year: number): Question {
    return this.json(this.core.practice_next(kind, year, ...moment()), 'practice_next');
  }

  answer(typed: string[]): Verdict {
    return this.json(this.core.practice_answer(passText(this.core, JSON.stringify(typed)), ...moment()), 'practice_answer');
  }

  explain(): Explanation {
    return this.json(this.core.practice_explain(), 'practice_explain');
  }

  ruby(text: string, year: number): RubyRun[] {
    return this.json(this.core.practice_ruby(passText(this.core, text), year), 'practice_ruby');
  }

  private json<T>(status: number, call: string): T {
    if (status !== PageStatus.Done) throw new Error(`${call} refused its arguments`);
    return JSON.parse(givenTexts(this.core)[0]) as T;
  }
}
