// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The worksheet maker's part of the core: its kinds, its option readers and
// its pages as SVG. The page passes what the teacher chose and shows what
// comes back; every rule is the core's.
import seam from 'generated:seam';
import { givenTexts, instantiateWithoutQuiz, PageStatus, passText, type TextSeam } from './core_module';

interface MakerExports extends TextSeam {
  maker_kind_count(): number;
  maker_kind_label(kind: number): number;
  maker_kind_name(kind: number): number;
  maker_kind_grade(kind: number): number;
  maker_kind_default(kind: number): number;
  maker_kind_in_lessons(kind: number, year: number): number;
  maker_numbers_item(year: number): number;
  maker_year_count(): number;
  maker_year(index: number): number;
  maker_field_default(field: number): number;
  maker_begin(): void;
  maker_choose_kind(kind: number): number;
  maker_choose(option: number, choice: number): number;
  maker_choice_count(option: number): number;
  maker_give_field(field: number, length: number): number;
  maker_read(milliseconds: number): number;
  maker_refusal(field: number): number;
  maker_seed(): number;
  maker_seed_drawn(): number;
  maker_option_changed(length: number): number;
  maker_field_typed(field: number, length: number): number;
  maker_status_line(pages: number): number;
  maker_progress_line(laid: number, total: number): number;
  maker_document_title(): number;
  maker_paper(measure: number): number;
  maker_draw_page(index: number, fontAscent: number): number;
}

export interface MakerKind {
  index: number;
  label: string;
  name: string;
  grade: number;
  // The school years whose lessons ask it: their boxes tick it.
  lessons: number[];
  // Ticked before the teacher chooses.
  ticked: boolean;
}

// The maker's fields and its other choices, as the core numbers them
// (maker_fields.h, page_seam.h).
export const MakerField = seam.MakerField;
export type MakerField = number;
export const MakerChoice = seam.MakerChoice;
export type MakerChoice = number;
const PaperMeasure = seam.PaperMeasure;

// A job read: its number of pages and its seed, drawn from the clock when
// its field was empty; or the refusals, each by its field.
export type MakerReading =
  | { pages: number; seed: number; seedDrawn: boolean }
  | { refusals: Map<MakerField, string> };

export interface PaperSize {
  widthMm: number;
  heightMm: number;
}

export class MakerCore {
  private constructor(private readonly core: MakerExports) {}

  // The module from its URL, or its bytes.
  static async load(module: string | BufferSource): Promise<MakerCore> {
    const exports = await instantiateWithoutQuiz(module, 'maker page');
    return new MakerCore(exports as unknown as MakerExports);
  }

  kinds(): MakerKind[] {
    const kinds: MakerKind[] = [];
    const years = this.years();
    for (let index = 0; index < this.core.maker_kind_count(); ++index) {
      this.core.maker_kind_label(index);
      const label = this.shownText();
      this.core.maker_kind_name(index);
      kinds.push({ index, label, name: this.shownText(), grade: this.core.maker_kind_grade(index),
        lessons: years.filter((year) => this.core.maker_kind_in_lessons(index, year) !== 0),
        ticked: this.core.maker_kind_default(index) !== 0 });
    }
    return kinds;
  }

  // The school years with kinds, from the lowest.
  years(): number[] {
    const years: number[] = [];
    for (let index = 0; index < this.core.maker_year_count(); ++index) years.push(this.core.maker_year(index));
    return years;
  }

  // The numbers' box's item of a school year, which its year's box chooses.
  numbersItem(year: number): number {
    return this.core.maker_numbers_item(year);
  }

  // A field's text before the teacher types.
  fieldDefault(field: MakerField): string {
    this.core.maker_field_default(field);
    return this.shownText();
  }

  begin(): void {
    this.core.maker_begin();
  }

  chooseKind(kind: number): void {
    this.taken(this.core.maker_choose_kind(kind));
  }

  // The item `choice` of the option's box (or 0 and 1 for whole numbers only).
  choose(option: MakerChoice, choice: number): void {
    this.taken(this.core.maker_choose(option, choice));
  }

  // The number of items in the option's box.
  choiceCount(option: MakerChoice): number {
    return this.core.maker_choice_count(option);
  }

  giveField(field: MakerField, typed: string): void {
    this.taken(this.core.maker_give_field(field, this.pass(typed)));
  }

  // Everything given read, as the window reads it.
  read(): MakerReading {
    const pages = this.core.maker_read(Date.now());
    if (pages >= 0) return { pages, seed: this.core.maker_seed() >>> 0, seedDrawn: this.core.maker_seed_drawn() !== 0 };
    const refusals = new Map<MakerField, string>();
    for (const field of [MakerField.Count, MakerField.Sets, MakerField.OnlySets, MakerField.Seed, MakerField.Kinds]) {
      if (this.core.maker_refusal(field) !== 0) refusals.set(field, this.shownText());
    }
    return { refusals };
  }

  // An option changed: whether the seed field, still showing the drawn
  // seed, is to be emptied for a new one.
  optionChanged(seedField: string): boolean {
    return this.core.maker_option_changed(this.pass(seedField)) !== 0;
  }

  // A field was typed in: whether the seed field, still showing the drawn
  // seed, is to be emptied for a new one.
  fieldTyped(field: MakerField, seedField: string): boolean {
    return this.core.maker_field_typed(field, this.pass(seedField)) === 1;
  }

  // The status line once the job's pages are laid out, and the line while
  // they are.
  statusLine(pages: number): string {
    this.core.maker_status_line(pages);
    return this.shownText();
  }

  progressLine(laid: number, total: number): string {
    this.core.maker_progress_line(laid, total);
    return this.shownText();
  }

  // The name the print dialog offers for a PDF of the sheets.
  documentTitle(): string {
    this.core.maker_document_title();
    return this.shownText();
  }

  paper(): PaperSize {
    return { widthMm: this.core.maker_paper(PaperMeasure.Width), heightMm: this.core.maker_paper(PaperMeasure.Height) };
  }

  pageSvg(index: number, fontAscent: number): string {
    this.taken(this.core.maker_draw_page(index, fontAscent));
    return this.shownText();
  }

  // The module's memory, which grows and never shrinks: for the benchmarks.
  memoryBytes(): number {
    return this.core.memory.buffer.byteLength;
  }

  // A number the core refuses is the page's mistake.
  private taken(status: number): void {
    if (status !== PageStatus.Done) throw new Error('the core refuses a choice of the page');
  }

  private pass(text: string): number {
    return passText(this.core, text);
  }

  private shownText(): string {
    return givenTexts(this.core)[0] ?? '';
  }
}
