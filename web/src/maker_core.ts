// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The worksheet maker's part of the core: its kinds, its option readers and
// its pages as SVG. The page passes what the teacher chose and shows what
// comes back; every rule is the core's.
import { instantiateCore } from './core_module';

interface MakerExports {
  memory: WebAssembly.Memory;
  text_buffer(): number;
  text_buffer_size(): number;
  maker_text(): number;
  maker_text_size(): number;
  maker_kind_count(): number;
  maker_kind_label(kind: number): number;
  maker_kind_name(kind: number): number;
  maker_kind_grade(kind: number): number;
  maker_begin(): void;
  maker_choose_kind(kind: number): void;
  maker_choose(option: number, choice: number): void;
  maker_read_field(field: number, length: number): number;
  maker_field_empty(length: number): number;
  maker_clock_seed(milliseconds: number): number;
  maker_plan(): number;
  maker_paper(measure: number): number;
  maker_draw_page(index: number, fontAscent: number): number;
  maker_page_svg(): number;
}

export interface MakerKind {
  index: number;
  label: string;
  name: string;
  grade: number;
}

export const enum MakerField { Count = 0, Sets = 1, Seed = 2, OnlySets = 3 }
export const enum MakerChoice { Whole = 0, Answers = 1, Paper = 2, Layout = 3 }

export interface PaperSize {
  widthMm: number;
  heightMm: number;
}

const decoder = new TextDecoder();
const encoder = new TextEncoder();

export class MakerCore {
  private constructor(private readonly core: MakerExports) {}

  // The module from its URL, or its bytes.
  static async load(module: string | BufferSource): Promise<MakerCore> {
    // The maker shows no quiz: the drill's page imports are never called.
    const unused = () => { throw new Error('the maker page has no quiz'); };
    const exports = await instantiateCore(module, {
      showText: unused, setMessageColour: unused, focusTypedAnswer: unused, showPicture: unused, playSound: unused,
      addSheet: unused, keepRecord: unused,
    });
    return new MakerCore(exports as unknown as MakerExports);
  }

  kinds(): MakerKind[] {
    const kinds: MakerKind[] = [];
    for (let index = 0; index < this.core.maker_kind_count(); ++index) {
      this.core.maker_kind_label(index);
      const label = this.shownText();
      this.core.maker_kind_name(index);
      kinds.push({ index, label, name: this.shownText(), grade: this.core.maker_kind_grade(index) });
    }
    return kinds;
  }

  begin(): void {
    this.core.maker_begin();
  }

  chooseKind(kind: number): void {
    this.core.maker_choose_kind(kind);
  }

  choose(option: MakerChoice, choice: number): void {
    this.core.maker_choose(option, choice);
  }

  // The field's text taken, or the message, naming the field, that refuses it.
  readField(field: MakerField, typed: string): string | undefined {
    return this.core.maker_read_field(field, this.pass(typed)) === 0 ? undefined : this.shownText();
  }

  // Whether the field counts as left empty (an empty seed is drawn from the clock).
  fieldIsEmpty(typed: string): boolean {
    return this.core.maker_field_empty(this.pass(typed)) !== 0;
  }

  clockSeed(): number {
    return this.core.maker_clock_seed(Date.now()) >>> 0;
  }

  // The number of pages, or the message when there is nothing to make.
  plan(): number | string {
    const pages = this.core.maker_plan();
    return pages < 0 ? this.shownText() : pages;
  }

  paper(): PaperSize {
    return { widthMm: this.core.maker_paper(0), heightMm: this.core.maker_paper(1) };
  }

  pageSvg(index: number, fontAscent: number): string {
    const length = this.core.maker_draw_page(index, fontAscent);
    return decoder.decode(new Uint8Array(this.core.memory.buffer, this.core.maker_page_svg(), length));
  }

  // The module's memory, which grows and never shrinks: for the benchmarks.
  memoryBytes(): number {
    return this.core.memory.buffer.byteLength;
  }

  private pass(text: string): number {
    const buffer = new Uint8Array(this.core.memory.buffer, this.core.text_buffer(), this.core.text_buffer_size());
    return encoder.encodeInto(text, buffer).written;
  }

  private shownText(): string {
    return decoder.decode(new Uint8Array(this.core.memory.buffer, this.core.maker_text(), this.core.maker_text_size()));
  }
}
