// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The records module (soratoko_records.wasm): the page passes every kept
// record in, and each export makes a text of them for a period, [from, to)
// in milliseconds since 1970, which comes back as its given text (page_text.h).
import { givenBytes, instantiateWithoutQuiz, PageStatus, passLongText, passText, type TextSeam } from './core_module';

interface RecordsExports extends TextSeam {
  records_read(length: number): number;
  records_newer(): number;
  records_broken(): number;
  records_figures?(from: number, to: number): number;
  records_chart?(from: number, to: number): number;
  records_pupil?(length: number): number;
  records_statements?(from: number, to: number): number;
  records_csv?(from: number, to: number): number;
  records_summary?(from: number, to: number): number;
  records_card?(from: number, to: number): number;
}

export type Trend = 'up' | 'down' | 'steady' | null;
export type Mistake = 'powerOfTen' | 'wrongWay' | 'slip' | 'other';

export interface KindFigures {
  kind: string;
  label: string;
  quizzes: number;
  questions: number;
  firstTryRight: number;
  firstTryRate: number;
  lastPlayed: number;
  trend: Trend;
}

export interface DayFigures {
  day: string;
  kinds: string[];
  questions: number;
  firstTryRate: number;
  scores: number[];
}

export interface MissedQuestion {
  kind: string;
  label: string;
  question: string;
  answer: string;
  unit: string;
  wrong: number;
  asked: number;
  mistakes: Record<Mistake, number>;
}

export interface WrongAnswer {
  time: number;
  kind: string;
  question: string;
  answer: string;
  unit: string;
  typed: string;
  mistake: Mistake;
  power?: number;
}

export interface Figures {
  kinds: KindFigures[];
  days: DayFigures[];
  missed: MissedQuestion[];
  wrong: WrongAnswer[];
}

export interface Pupil {
  name: string;
  group: string;
  homePage: string;
  device: string;
}

// One drawing command of the result card.
export interface CardCommand {
  size?: [number, number];
  fill?: string;
  rect?: [number, number, number, number];
  stroke?: string;
  width?: number;
  line?: [number, number, number, number];
  text?: string;
  x?: number;
  y?: number;
  px?: number;
  bold?: boolean;
  colour?: string;
  align?: 'left' | 'right' | 'center';
}

export interface ReadRecords {
  read: number;
  newer: number;
  broken: number;
}

const decoder = new TextDecoder();

export class RecordsCore {
  private constructor(private readonly core: RecordsExports) {}

  static async load(module: string | BufferSource): Promise<RecordsCore> {
    const exports = await instantiateWithoutQuiz(module, 'records page');
    return new RecordsCore(exports as unknown as RecordsExports);
  }

  // Every kept record, as the store gives them back.
  read(records: object[]): ReadRecords {
    const read = this.core.records_read(passLongText(this.core, JSON.stringify(records)));
    return { read, newer: this.core.records_newer(), broken: this.core.records_broken() };
  }

  // Whether this build of the module has the export: the parts of the page
  // that need one it lacks are left out.
  has(name: keyof RecordsExports): boolean {
    return typeof this.core[name] === 'function';
  }

  figures(from: number, to: number): Figures {
    return JSON.parse(this.made(this.core.records_figures!(from, to), 'records_figures')) as Figures;
  }

  chart(from: number, to: number): string {
    return this.made(this.core.records_chart!(from, to), 'records_chart');
  }

  setPupil(pupil: Pupil): void {
    this.made(this.core.records_pupil!(passText(this.core, JSON.stringify(pupil))), 'records_pupil');
  }

  // The files handed in, as their bytes: the CSV's first are its BOM, which
  // a TextDecoder would take away.
  statements(from: number, to: number): Uint8Array<ArrayBuffer> {
    return this.madeBytes(this.core.records_statements!(from, to), 'records_statements');
  }

  csv(from: number, to: number): Uint8Array<ArrayBuffer> {
    return this.madeBytes(this.core.records_csv!(from, to), 'records_csv');
  }

  summary(from: number, to: number): string {
    return this.made(this.core.records_summary!(from, to), 'records_summary');
  }

  card(from: number, to: number): CardCommand[] {
    return JSON.parse(this.made(this.core.records_card!(from, to), 'records_card')) as CardCommand[];
  }

  // The module's memory, which grows and never shrinks: for the benchmarks.
  memoryBytes(): number {
    return this.core.memory.buffer.byteLength;
  }

  private made(status: number, call: string): string {
    return decoder.decode(this.madeBytes(status, call));
  }

  private madeBytes(status: number, call: string): Uint8Array<ArrayBuffer> {
    if (status !== PageStatus.Done) throw new Error(`${call} refused its arguments`);
    return givenBytes(this.core);
  }
}
