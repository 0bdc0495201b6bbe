// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The core, built as WebAssembly: every rule of the drill. The page calls one
// export for each thing the user does and shows what the core hands back
// through the page imports.
import seam from 'generated:seam';

// What an export returns (page_seam.h).
export const PageStatus = seam.PageStatus;
// The print button's boxes (drill_print_run.h).
export const PrintBox = seam.PrintBox;

export interface PageImports {
  showText(control: string, text: string): void;
  setMessageColour(rgb: number): void;
  focusTypedAnswer(): void;
  // A FileStatus of the seam (feedback_assets.ts's AssetStatus). The name
  // is the picture's for a screen reader.
  showPicture(file: string, name: string): number;
  playSound(file: string): number;
  addSheet(svg: string): void;
  // One step of a quiz, as its record's JSON, to keep on the device.
  keepRecord(json: string): void;
}

// An action's outcome: nothing when it went well, else the error box's text.
export type Failure = string | undefined;

export interface CountBox {
  caption: string;
  prompt: string;
  text: string;
}

interface CoreExports extends TextSeam {
  _initialize(): void;
  kind_count(): number;
  kind_label(kind: number): number;
  quiz_create(): number;
  quiz_start(kind: number): number;
  quiz_key_down(enter: number, length: number): number;
  quiz_key_up(): void;
  quiz_reveal(): number;
  quiz_toggle_count(): number;
  quiz_count_answered(cancelled: number, length: number): number;
  quiz_set_whole_only(wholeOnly: number): void;
  quiz_keep_records(keep: number, zoneMinutes: number): void;
  print_first_box(countChosen: number): number;
  print_box_after_information(answeredOk: number): number;
  quiz_print(confirmed: number, kind: number, fontAscent: number): number;
}

const decoder = new TextDecoder();
const encoder = new TextEncoder();

// How texts cross the seam (page_text.h): a text into the module's buffer,
// its length in bytes (what does not fit is cut at a whole character), or a
// long one whole, the buffer made room for it; and the texts an export
// answered with, one by one.
export interface TextSeam {
  memory: WebAssembly.Memory;
  text_buffer(): number;
  text_buffer_size(): number;
  text_room(size: number): number;
  given_text_count(): number;
  given_text(index: number): number;
  given_text_size(index: number): number;
}

export function passText(core: TextSeam, text: string): number {
  return encoder.encodeInto(text, new Uint8Array(core.memory.buffer, core.text_buffer(), core.text_buffer_size())).written;
}

export function passLongText(core: TextSeam, text: string): number {
  return passBytes(core, encoder.encode(text));
}

// UTF-8 as it came (a file's bytes), whole.
export function passBytes(core: TextSeam, bytes: Uint8Array): number {
  // Made room for first: the memory may grow, and a view taken before with it.
  const at = core.text_room(bytes.length);
  new Uint8Array(core.memory.buffer, at, bytes.length).set(bytes);
  return bytes.length;
}

// The first text an export answered with, as its bytes (a CSV's first are
// its byte order mark, which decoding would take away); none when it gave none.
export function givenBytes(core: TextSeam): Uint8Array<ArrayBuffer> {
  if (core.given_text_count() === 0) return new Uint8Array(0);
  return new Uint8Array(core.memory.buffer, core.given_text(0), core.given_text_size(0)).slice();
}

export function givenTexts(core: TextSeam): string[] {
  const texts: string[] = [];
  for (let index = 0; index < core.given_text_count(); ++index) {
    texts.push(decoder.decode(new Uint8Array(core.memory.buffer, core.given_text(index), core.given_text_size(index))));
  }
  return texts;
}

// The module, from its URL or its bytes (the site's build, in node),
// instantiated with the page's imports and initialised; both pages share it,
// each through the exports it uses.
export async function instantiateCore(module: string | BufferSource, page: PageImports): Promise<WebAssembly.Exports> {
  let memory: WebAssembly.Memory | undefined;
  const text = (at: number, length: number) => decoder.decode(new Uint8Array(memory!.buffer, at, length));
  const imports = {
    page: {
      show_text: (control: number, controlLength: number, at: number, length: number) =>
        page.showText(text(control, controlLength), text(at, length)),
      set_message_colour: (rgb: number) => page.setMessageColour(rgb),
      focus_typed_answer: () => page.focusTypedAnswer(),
      show_picture: (at: number, length: number, nameAt: number, nameLength: number) =>
        page.showPicture(text(at, length), text(nameAt, nameLength)),
      play_sound: (at: number, length: number) => page.playSound(text(at, length)),
      add_sheet: (at: number, length: number) => page.addSheet(text(at, length)),
      keep_record: (at: number, length: number) => page.keepRecord(text(at, length)),
    },
    // The little of WASI that the C++ library asks for: the clock that
    // seeds the questions, the entropy that makes a quiz's id unique among
    // every pupil's, and stderr for a fatal error.
    wasi_snapshot_preview1: {
      clock_time_get: (_id: number, _precision: bigint, out: number) => {
        const now = BigInt(Math.round((performance.timeOrigin + performance.now()) * 1000)) * 1000n;
        new DataView(memory!.buffer).setBigUint64(out, now, true);
        return 0;
      },
      fd_write: (_fd: number, iovs: number, count: number, written: number) => {
        const view = new DataView(memory!.buffer);
        let total = 0;
        for (let i = 0; i < count; ++i) {
          const length = view.getUint32(iovs + 8 * i + 4, true);
          console.error(text(view.getUint32(iovs + 8 * i, true), length));
          total += length;
        }
        view.setUint32(written, total, true);
        return 0;
      },
      random_get: (at: number, length: number) => {
        crypto.getRandomValues(new Uint8Array(memory!.buffer, at, length));
        return 0;
      },
      fd_seek: () => 70, // ESPIPE
      fd_close: () => 0,
    },
  };
  const fetched = async (url: string) => WebAssembly.instantiateStreaming(fetch(url), imports).catch(async () =>
    // A server that sends the module with another type.
    WebAssembly.instantiate(await (await fetch(url)).arrayBuffer(), imports),
  );
  const { instance } = typeof module === 'string' ? await fetched(module) : await WebAssembly.instantiate(module, imports);
  memory = instance.exports.memory as WebAssembly.Memory;
  (instance.exports._initialize as () => void)();
  return instance.exports;
}

export class CoreModule {
  private constructor(private readonly core: CoreExports) {}

  static async load(url: string, page: PageImports): Promise<CoreModule> {
    return new CoreModule((await instantiateCore(url, page)) as unknown as CoreExports);
  }

  kindLabels(): string[] {
    const labels: string[] = [];
    for (let kind = 0; kind < this.core.kind_count(); ++kind) {
      this.core.kind_label(kind);
      labels.push(givenTexts(this.core)[0]);
    }
    return labels;
  }

  create(): Failure {
    return this.outcome(this.core.quiz_create());
  }

  start(kind: number): Failure {
    return this.outcome(this.core.quiz_start(kind));
  }

  keyDown(enter: boolean, typed: string): Failure {
    return this.outcome(this.core.quiz_key_down(enter ? 1 : 0, this.pass(typed)));
  }

  keyUp(): void {
    this.core.quiz_key_up();
  }

  reveal(): Failure {
    return this.outcome(this.core.quiz_reveal());
  }

  // The count option clicked: the count box to show, or nothing when done.
  toggleCount(): CountBox | undefined {
    if (this.core.quiz_toggle_count() !== PageStatus.CountBoxShown) return undefined;
    const [caption, prompt, text] = givenTexts(this.core);
    return { caption, prompt, text };
  }

  countAnswered(typed: string | undefined): Failure {
    return this.outcome(this.core.quiz_count_answered(typed === undefined ? 1 : 0, this.pass(typed ?? '')));
  }

  setWholeOnly(wholeOnly: boolean): void {
    this.core.quiz_set_whole_only(wholeOnly ? 1 : 0);
  }

  // Every step of the quizzes from now on to the page's keepRecord, stamped
  // with the device's offset from UTC as it is now.
  keepRecords(keep: boolean): void {
    this.core.quiz_keep_records(keep ? 1 : 0, -new Date().getTimezoneOffset());
  }

  // The print button's first box (PrintBox), and the one after the
  // information box as it was answered.
  firstPrintBox(countChosen: boolean): number {
    return this.core.print_first_box(countChosen ? 1 : 0);
  }

  printBoxAfterInformation(answeredOk: boolean): number {
    return this.core.print_box_after_information(answeredOk ? 1 : 0);
  }

  print(confirmed: boolean, kind: number, fontAscent: number): Failure {
    return this.outcome(this.core.quiz_print(confirmed ? 1 : 0, kind, fontAscent));
  }

  // Failed without a text: the page gave a number the core refuses.
  private outcome(code: number): Failure {
    if (code === PageStatus.Done) return undefined;
    const [text] = givenTexts(this.core);
    if (code !== PageStatus.Failed || !text) throw new Error(`the core refuses the page's value (${code})`);
    return text;
  }

  private pass(text: string): number {
    return passText(this.core, text);
  }
}

// A module of a page that shows no quiz (the maker's, the records', the
// class's): the drill's page imports are there, and never called.
export function instantiateWithoutQuiz(module: string | BufferSource, page: string): Promise<WebAssembly.Exports> {
  const unused = () => { throw new Error(`the ${page} has no quiz`); };
  return instantiateCore(module, {
    showText: unused, setMessageColour: unused, focusTypedAnswer: unused, showPicture: unused, playSound: unused,
    addSheet: unused, keepRecord: unused,
  });
}
