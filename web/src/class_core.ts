// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The class module (soratoko_class.wasm): the pupils' hand-ins and QR codes
// read into the class, its figures and table, the statements for a
// learning record store, and the sheets made of each pupil's mistakes.
// Texts cross as on every page (page_text.h); each export answers with a
// code of the seam.
import seam from 'generated:seam';
import { givenBytes, givenTexts, instantiateWithoutQuiz, PageStatus, passBytes, passLongText, type TextSeam } from './core_module';
import type { PaperSize } from './maker_core';
import type { Figures } from './records_core';

export const HandInStatus = seam.HandInStatus;

interface ClassExports extends TextSeam {
  class_begin(): void;
  class_add_hand_in(length: number): number;
  class_add_summary(length: number): number;
  class_pupil_count(): number;
  class_figures(): number;
  class_pupil_figures(pupil: number): number;
  class_pupil_chart(pupil: number): number;
  class_csv(): number;
  class_statements(): number;
  class_pupil_wrong(pupil: number): number;
  mistakes_begin(): void;
  mistakes_add_pupil(length: number): number;
  mistakes_read(count: number, seed: number, paper: number, layout: number, answers: number): number;
  mistakes_draw_page(index: number, fontAscent: number): number;
  mistakes_paper(measure: number): number;
  mistakes_clock_seed(milliseconds: number): number;
}

export interface ClassKind {
  kind: string;
  label: string;
  questions: number;
  firstTryRight: number;
  rate: number;
  lastPlayed: number | null;
}

export interface ClassPupil {
  who: string;
  name: string;
  group: string;
  fromSummary: boolean;
  kinds: ClassKind[];
}

export interface ClassFigures {
  pupils: ClassPupil[];
  class: Figures;
}

export interface MistakeJob {
  pages: number;
  // Those of the chosen who got nothing wrong, named for the teacher; empty when none.
  withoutMistakesLine: string;
}

// What became of a file or a code given to the class.
export interface Taking {
  status: number;
  pupil?: number;
  statements?: number;
  added?: number;
}

const decoder = new TextDecoder();

export class ClassCore {
  private constructor(private readonly core: ClassExports) {}

  static async load(module: string | BufferSource): Promise<ClassCore> {
    const exports = await instantiateWithoutQuiz(module, 'class page');
    return new ClassCore(exports as unknown as ClassExports);
  }

  begin(): void {
    this.core.class_begin();
  }

  // A hand-in file's bytes (UTF-8), as read from the file: a year of a
  // pupil's answers is tens of megabytes, never made a string on the page.
  addHandIn(bytes: Uint8Array): Taking {
    return this.taking(this.core.class_add_hand_in(passBytes(this.core, bytes)));
  }

  addSummary(text: string): Taking {
    return this.taking(this.core.class_add_summary(passLongText(this.core, text)));
  }

  pupilCount(): number {
    return this.core.class_pupil_count();
  }

  figures(): ClassFigures {
    return JSON.parse(this.made(this.core.class_figures(), 'class_figures')) as ClassFigures;
  }

  pupilFigures(pupil: number): Figures {
    return JSON.parse(this.made(this.core.class_pupil_figures(pupil), 'class_pupil_figures')) as Figures;
  }

  pupilChart(pupil: number): string {
    return this.made(this.core.class_pupil_chart(pupil), 'class_pupil_chart');
  }

  // The class table's file: its first bytes are the BOM, which decoding would drop.
  csv(): Uint8Array<ArrayBuffer> {
    this.checked(this.core.class_csv(), 'class_csv');
    return givenBytes(this.core);
  }

  statements(): string[] {
    this.checked(this.core.class_statements(), 'class_statements');
    return givenTexts(this.core);
  }

  pupilWrong(pupil: number): string {
    return this.made(this.core.class_pupil_wrong(pupil), 'class_pupil_wrong');
  }

  // The sheets of the chosen pupils' mistakes: the pages of the job and the
  // line naming those without mistakes, or undefined when the core refuses
  // a value.
  readMistakes(pupils: string[], count: number, seed: number, paper: number, layout: number, answers: number): MistakeJob | undefined {
    this.core.mistakes_begin();
    for (const wrong of pupils) this.checked(this.core.mistakes_add_pupil(passLongText(this.core, wrong)), 'mistakes_add_pupil');
    const pages = this.core.mistakes_read(count, seed, paper, layout, answers);
    if (pages < 0) return undefined;
    const made = JSON.parse(decoder.decode(givenBytes(this.core))) as { withoutMistakesLine: string };
    return { pages, withoutMistakesLine: made.withoutMistakesLine };
  }

  mistakePage(index: number, fontAscent: number): string {
    return this.made(this.core.mistakes_draw_page(index, fontAscent), 'mistakes_draw_page');
  }

  mistakesPaper(): PaperSize {
    return { widthMm: this.core.mistakes_paper(seam.PaperMeasure.Width), heightMm: this.core.mistakes_paper(seam.PaperMeasure.Height) };
  }

  clockSeed(): number {
    return this.core.mistakes_clock_seed(Date.now()) >>> 0;
  }

  memoryBytes(): number {
    return this.core.memory.buffer.byteLength;
  }

  private taking(status: number): Taking {
    if (status !== HandInStatus.Taken) return { status };
    return { status, ...(JSON.parse(givenTexts(this.core)[0] ?? '{}') as Omit<Taking, 'status'>) };
  }

  private checked(status: number, call: string): void {
    if (status !== PageStatus.Done) throw new Error(`${call} refused its arguments`);
  }

  private made(status: number, call: string): string {
    this.checked(status, call);
    return decoder.decode(givenBytes(this.core));
  }
}
