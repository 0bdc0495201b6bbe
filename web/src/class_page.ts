// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The teacher's class page, クラスのきろく: the classes kept on this device,
// the pupils' hand-in files and QR codes added to one, the class table, the
// questions and kinds the class gets wrong most with the sorts of mistake,
// one pupil's detail as the pupil's records page shows it, the table as CSV,
// the class report on paper, and sheets made of each pupil's mistakes. Every
// figure and every sheet is the class module's; the page lays them out.
import font from 'generated:font';
import form from 'generated:maker_form';
import texts from 'generated:texts';
import { ClassCore, HandInStatus, type ClassFigures, type ClassPupil, type Taking } from './class_core';
import type { ClassStore, KeptClass, KeptHandIn } from './class_store';
import { chartSection, daysSection, element, kindsSection, missedSection, section, shownDate, table } from './figures_view';
import { showBox } from './page_dialogs';
import type { Figures, Mistake } from './records_core';
import type { QrAnswer } from './qr_scanner';
import { SheetPrinting } from './sheet_printing';

// A file larger than this is no pupil's hand-in: a year of answers is some
// 20 MB of statements.
export const LARGEST_HAND_IN = 64 * 1024 * 1024;

const MISTAKES: [Mistake, string][] = [
  ['powerOfTen', texts.kClassPowerOfTen], ['wrongWay', texts.kClassWrongWay], ['slip', texts.kClassSlip],
  ['other', texts.kClassOther],
];

// The class table's columns, each sortable.
type Column = 'group' | 'name' | 'kind' | 'questions' | 'rate' | 'lastPlayed';
const COLUMNS: [Column, string][] = [
  ['group', texts.kClassGroup], ['name', texts.kClassName], ['kind', texts.kClassKind],
  ['questions', texts.kClassQuestions], ['rate', texts.kClassFirstTryRate], ['lastPlayed', texts.kClassLastPlayed],
];

interface TableRow {
  pupil: number;
  group: string;
  name: string;
  kind: string;
  label: string;
  questions: number;
  rate: number;
  lastPlayed: number | null;
  fromSummary: boolean;
}

function refusal(status: number): string {
  switch (status) {
  case HandInStatus.NotOurs: return texts.kClassRefusedNotOurs;
  case HandInStatus.Newer: return texts.kClassRefusedNewer;
  default: return texts.kClassRefusedBroken;
  }
}

function button(id: string, text: string): HTMLButtonElement {
  const made = element('button', id, text);
  made.type = 'button';
  return made;
}

function labelled(control: HTMLInputElement | HTMLSelectElement, text: string): HTMLElement {
  const row = element('div');
  row.className = 'field';
  const label = element('label', undefined, text);
  label.htmlFor = control.id;
  row.append(label, control);
  return row;
}

// The maker window's label of one of its boxes, without its access key
// ("用紙(&P)" as "用紙"): the class page's own controls have other keys.
function makerLabel(box: string): string {
  return form[`${box}Label`]?.text?.replace(/\(&.\)/, '') ?? '';
}

export class ClassPage {
  private readonly classBox: HTMLSelectElement;
  private readonly newName: HTMLInputElement;
  private readonly status: HTMLElement;
  private readonly refusals: HTMLUListElement;
  private readonly tableArea: HTMLElement;
  private readonly kindFilter: HTMLSelectElement;
  private readonly classArea: HTMLElement;
  private readonly pupilBox: HTMLSelectElement;
  private readonly pupilArea: HTMLElement;
  private readonly sheetPupils: HTMLElement;
  private readonly sheetCount: HTMLInputElement;
  private readonly sheetSeed: HTMLInputElement;
  private readonly paperBox: HTMLSelectElement;
  private readonly layoutBox: HTMLSelectElement;
  private readonly answersBox: HTMLSelectElement;
  private readonly sheetStatus: HTMLElement;
  private readonly parts: HTMLElement[];
  private classes: KeptClass[] = [];
  private current: KeptClass | undefined;
  private figures: ClassFigures = { pupils: [], class: { kinds: [], days: [], missed: [], wrong: [] } };
  private sort: { column: Column; ascending: boolean } = { column: 'group', ascending: true };
  // How many times the class was shown, for the tests to wait on.
  private shown = 0;

  // store: undefined where the browser keeps nothing; the class then lasts
  // as long as the page.
  constructor(private readonly core: ClassCore, private readonly store: ClassStore | undefined,
    private readonly sheets: SheetPrinting, root: HTMLElement) {
    const header = element('header');
    header.append(element('h1', undefined, texts.kClassTitle));
    const back = element('a', 'ToTheMaker', texts.kClassToTheMaker);
    back.href = 'maker.html';
    header.append(back);
    root.before(header);

    // The classes of this device.
    const classes = section('Classes', texts.kClassChoice);
    classes.classList.add('controls');
    this.classBox = element('select', 'ClassBox');
    this.classBox.addEventListener('change', () => void this.open(Number(this.classBox.value)));
    this.newName = element('input', 'NewClassName');
    this.newName.type = 'text';
    this.newName.autocomplete = 'off';
    this.newName.maxLength = 40;
    this.newName.placeholder = texts.kClassNewNameExample;
    const make = button('MakeClass', texts.kClassMake);
    make.addEventListener('click', () => void this.makeClass());
    const erase = button('EraseClass', texts.kClassErase);
    erase.addEventListener('click', () => void this.eraseClass());
    const kept = element('p', 'KeptHere', store ? texts.kClassKeptHere : texts.kClassStoreRefused);
    classes.append(labelled(this.classBox, texts.kClassChoice), labelled(this.newName, texts.kClassNewName), make, erase, kept);

    // Adding hand-ins: a file picker, drag and drop onto the page.
    const adding = section('Adding', texts.kClassAdd);
    adding.classList.add('controls');
    const files = element('input', 'HandInFiles');
    files.type = 'file';
    files.multiple = true;
    files.accept = '.json,application/json';
    files.addEventListener('change', () => {
      const chosen = [...(files.files ?? [])];
      // Emptied at once, so that the same files chosen again are read again.
      files.value = '';
      void this.addFiles(chosen);
    });
    const pick = element('label', 'HandInPick', texts.kClassChooseFiles);
    pick.htmlFor = files.id;
    pick.className = 'button';
    const drop = element('p', 'DropHint', texts.kClassDropHere);
    this.status = element('p', 'ClassStatus');
    this.status.setAttribute('role', 'status');
    this.refusals = element('ul', 'Refusals');
    this.refusals.setAttribute('aria-live', 'polite');
    adding.append(files, pick, drop, this.status, this.refusals);
    document.addEventListener('dragover', (event) => {
      if (event.dataTransfer?.types.includes('Files')) event.preventDefault();
    });
    document.addEventListener('drop', (event) => {
      if (!event.dataTransfer?.files.length) return;
      event.preventDefault();
      void this.addFiles([...event.dataTransfer.files]);
    });

    // The class table.
    this.tableArea = section('ClassTable', texts.kClassTable);
    this.kindFilter = element('select', 'KindFilter');
    this.kindFilter.addEventListener('change', () => this.showTable());
    const filterRow = labelled(this.kindFilter, texts.kClassTableKind);
    filterRow.classList.add('controls');
    this.tableArea.append(filterRow);

    // The class's mistakes.
    this.classArea = element('div', 'ClassFigures');

    // One pupil.
    const pupil = section('Pupil', texts.kClassPupil);
    this.pupilBox = element('select', 'PupilBox');
    this.pupilBox.addEventListener('change', () => this.showPupil());
    const pupilRow = labelled(this.pupilBox, texts.kClassPupilChoice);
    pupilRow.classList.add('controls');
    this.pupilArea = element('div', 'PupilFigures');
    pupil.append(pupilRow, this.pupilArea);

    // Out of the page.
    const out = element('div', 'OutRow');
    out.classList.add('controls');
    const csv = button('CsvButton', texts.kClassSaveCsv);
    csv.addEventListener('click', () => this.saveCsv());
    const report = button('ReportButton', texts.kClassReport);
    report.addEventListener('click', () => this.printReport());
    out.append(csv, report, element('p', 'ReportHint', texts.kClassReportHint));

    // Sheets of each pupil's mistakes, with the maker's choices.
    const sheetsPart = section('MistakeSheets', texts.kClassSheets);
    sheetsPart.classList.add('controls');
    this.sheetPupils = element('fieldset', 'SheetPupils');
    this.sheetCount = element('input', 'SheetCount');
    this.sheetCount.type = 'text';
    this.sheetCount.inputMode = 'numeric';
    this.sheetCount.value = '10';
    this.sheetSeed = element('input', 'SheetSeed');
    this.sheetSeed.type = 'text';
    this.sheetSeed.inputMode = 'numeric';
    this.sheetSeed.value = String(core.clockSeed());
    this.paperBox = this.choiceBox('SheetPaper', 'PaperBox');
    this.layoutBox = this.choiceBox('SheetLayout', 'LayoutBox');
    this.answersBox = this.choiceBox('SheetAnswers', 'AnswersBox');
    const makeSheets = button('SheetsButton', texts.kClassSheetsMake);
    makeSheets.addEventListener('click', () => void this.printSheets());
    this.sheetStatus = element('p', 'SheetStatus');
    this.sheetStatus.setAttribute('role', 'status');
    sheetsPart.append(this.sheetPupils, labelled(this.sheetCount, texts.kClassSheetsCount),
      labelled(this.sheetSeed, texts.kClassSheetsSeed), labelled(this.paperBox, makerLabel('PaperBox')),
      labelled(this.layoutBox, makerLabel('LayoutBox')), labelled(this.answersBox, makerLabel('AnswersBox')), makeSheets,
      this.sheetStatus);

    this.parts = [this.tableArea, this.classArea, pupil, out, sheetsPart];
    root.append(classes, adding, ...this.parts);
  }

  // The classes kept, the first opened; a class is made when there is none.
  async start(): Promise<void> {
    this.classes = this.store ? await this.store.classes() : [];
    if (this.classes.length === 0) {
      this.classes = [this.store ? await this.store.addClass(texts.kClassDefaultName) : { id: 0, name: texts.kClassDefaultName }];
    }
    this.fillClassBox();
    await this.open(this.classes[0].id);
  }

  // Extra parts of the page (the QR scanner, the learning record store's
  // panel) go after the adding.
  addPart(part: HTMLElement, after: string): void {
    document.getElementById(after)?.after(part);
  }

  currentClass(): KeptClass | undefined {
    return this.current;
  }

  // A scanned QR code's text, taken into the class at once (the scanner
  // waits for the answer) and kept. A code of a newer version is refused as
  // no code of this page's; the line under the camera says so.
  addCode(text: string): QrAnswer {
    const taking = this.core.addSummary(text);
    if (taking.status !== HandInStatus.Taken) return 'refused';
    if (this.current && this.store) {
      const kept: KeptHandIn = { classId: this.current.id, name: 'QR', source: 'code', text, addedAt: Date.now() };
      void this.store.addHandIns([kept]).catch(() => { this.status.textContent = texts.kClassStoreRefused; });
    }
    const pupil = this.core.figures().pupils[taking.pupil ?? 0];
    this.status.textContent = `${texts.kClassCodeTaken}${pupil?.who ?? ''}`;
    this.show();
    return 'taken';
  }

  private choiceBox(id: string, like: string): HTMLSelectElement {
    const select = element('select', id);
    (form[like]?.items ?? []).forEach((text: string, index: number) => select.append(new Option(text, String(index))));
    return select;
  }

  private fillClassBox(): void {
    this.classBox.replaceChildren(...this.classes.map((kept) => new Option(kept.name, String(kept.id))));
    if (this.current) this.classBox.value = String(this.current.id);
  }

  private async makeClass(): Promise<void> {
    const name = this.newName.value.trim() || texts.kClassDefaultName;
    const made = this.store ? await this.store.addClass(name) : { id: Math.max(0, ...this.classes.map((c) => c.id)) + 1, name };
    this.classes.push(made);
    this.newName.value = '';
    this.fillClassBox();
    await this.open(made.id);
  }

  // Asked twice; the first button of each box keeps the class.
  private async eraseClass(): Promise<void> {
    if (!this.current) return;
    const no = { caption: texts.kClassEraseNo, value: 'no' };
    const yes = { caption: texts.kClassEraseYes, value: 'yes' };
    for (const question of [texts.kClassEraseFirst, texts.kClassEraseSecond]) {
      const answer = await showBox(texts.kClassErase, question, 'warning', [no, yes], 'no');
      if (answer.value !== 'yes') return;
    }
    await this.store?.eraseClass(this.current.id);
    this.classes = this.classes.filter((kept) => kept.id !== this.current!.id);
    this.current = undefined;
    await this.start();
    this.status.textContent = texts.kClassErased;
  }

  // A class's hand-ins read into the module anew.
  private async open(id: number): Promise<void> {
    this.current = this.classes.find((kept) => kept.id === id);
    this.classBox.value = String(id);
    this.core.begin();
    this.refusals.replaceChildren();
    this.status.textContent = '';
    const handIns = this.current && this.store ? await this.store.handIns(this.current.id) : [];
    const started = performance.now();
    for (const handIn of handIns) {
      if (handIn.source === 'code' && handIn.text !== undefined) this.core.addSummary(handIn.text);
      else if (handIn.file) this.core.addHandIn(new Uint8Array(await handIn.file.arrayBuffer()));
    }
    performance.measure('class: read kept', { start: started });
    this.show();
  }

  // Files as chosen or dropped: each read and taken or refused by name; the
  // others are taken all the same, and those taken are kept together.
  private async addFiles(files: File[]): Promise<void> {
    if (!this.current) return;
    this.refusals.replaceChildren();
    const started = performance.now();
    const kept: KeptHandIn[] = [];
    let added = 0;
    for (const file of files) {
      if (file.size > LARGEST_HAND_IN) {
        this.refused(file.name, texts.kClassRefusedTooLarge);
        continue;
      }
      let bytes: Uint8Array;
      try {
        bytes = new Uint8Array(await file.arrayBuffer());
      } catch {
        this.refused(file.name, texts.kClassRefusedUnreadable);
        continue;
      }
      const taking: Taking = this.core.addHandIn(bytes);
      if (taking.status !== HandInStatus.Taken) {
        this.refused(file.name, refusal(taking.status));
        continue;
      }
      added += taking.added ?? 0;
      // The file itself is kept: the browser stores it without the page holding its text.
      kept.push({ classId: this.current.id, name: file.name, source: 'file', file, addedAt: Date.now() });
    }
    performance.measure('class: add files', { start: started });
    await this.store?.addHandIns(kept);
    this.status.textContent = `${texts.kClassAddedHead}${kept.length}${texts.kClassAddedFiles}${added}${texts.kClassAddedTail}`;
    this.show();
  }

  private refused(name: string, why: string): void {
    const item = element('li', undefined, `${name}: ${why}`);
    item.className = 'refused';
    this.refusals.append(item);
  }

  // Everything shown anew from the module's figures.
  private show(): void {
    const started = performance.now();
    this.figures = this.core.figures();
    const kinds = new Map<string, string>();
    for (const pupil of this.figures.pupils) for (const kind of pupil.kinds) kinds.set(kind.kind, kind.label);
    const chosen = this.kindFilter.value;
    this.kindFilter.replaceChildren(new Option(texts.kClassEveryKind, ''),
      ...[...kinds].map(([kind, label]) => new Option(label, kind)));
    this.kindFilter.value = kinds.has(chosen) ? chosen : '';
    this.showTable();
    this.showClass();
    const pupilChosen = this.pupilBox.value;
    this.pupilBox.replaceChildren(...this.figures.pupils.map((pupil, index) => new Option(this.shownPupil(pupil), String(index))));
    // The pupil shown before stays shown; else the first.
    this.pupilBox.value = pupilChosen !== '' && Number(pupilChosen) < this.figures.pupils.length ? pupilChosen : '0';
    this.showPupil();
    this.fillSheetPupils();
    for (const part of this.parts) part.hidden = this.figures.pupils.length === 0;
    performance.measure('class: show', { start: started });
    document.body.dataset.moduleBytes = String(this.core.memoryBytes());
    document.body.dataset.pupils = String(this.figures.pupils.length);
    document.body.dataset.shown = String(++this.shown);
  }

  private shownPupil(pupil: ClassPupil): string {
    return [pupil.group, pupil.name || pupil.who].filter(Boolean).join(' ') + (pupil.fromSummary ? texts.kClassFromCode : '');
  }

  private rows(): TableRow[] {
    const only = this.kindFilter.value;
    const rows: TableRow[] = [];
    this.figures.pupils.forEach((pupil, index) => {
      for (const kind of pupil.kinds) {
        if (only && kind.kind !== only) continue;
        rows.push({ pupil: index, group: pupil.group, name: pupil.name || pupil.who, kind: kind.kind, label: kind.label,
          questions: kind.questions, rate: kind.rate, lastPlayed: kind.lastPlayed, fromSummary: pupil.fromSummary });
      }
    });
    const { column, ascending } = this.sort;
    const value = (row: TableRow): string | number => {
      switch (column) {
      case 'group': return row.group;
      case 'name': return row.name;
      case 'kind': return row.label;
      case 'questions': return row.questions;
      case 'rate': return row.rate;
      case 'lastPlayed': return row.lastPlayed ?? -1;
      }
    };
    const collator = new Intl.Collator('ja', { numeric: true });
    // Stable: rows of equal value keep the module's order of pupils.
    rows.sort((a, b) => {
      const [x, y] = [value(a), value(b)];
      const order = typeof x === 'number' && typeof y === 'number' ? x - y : collator.compare(String(x), String(y));
      return ascending ? order : -order;
    });
    return rows;
  }

  private showTable(): void {
    this.tableArea.querySelector('table')?.remove();
    this.tableArea.querySelector('#NoPupils')?.remove();
    if (this.figures.pupils.length === 0) {
      this.tableArea.append(element('p', 'NoPupils', texts.kClassNoPupils));
      return;
    }
    const rows = this.rows();
    const made = table('PupilTable', `${texts.kClassTable}（${this.figures.pupils.length}${texts.kClassPupils}）`, [], []);
    const headRow = made.querySelector('thead tr')!;
    for (const [column, title] of COLUMNS) {
      const cell = element('th');
      cell.scope = 'col';
      const sorted = this.sort.column === column;
      cell.setAttribute('aria-sort', sorted ? (this.sort.ascending ? 'ascending' : 'descending') : 'none');
      const sortButton = button(`Sort-${column}`, title + (sorted ? (this.sort.ascending ? ' ▲' : ' ▼') : ''));
      sortButton.addEventListener('click', () => {
        this.sort = { column, ascending: this.sort.column === column ? !this.sort.ascending : true };
        this.showTable();
        document.getElementById(`Sort-${column}`)?.focus();
      });
      cell.append(sortButton);
      headRow.append(cell);
    }
    made.querySelector('caption')!.append(element('span', 'SortHint', texts.kClassSortHint));
    const body = made.querySelector('tbody')!;
    for (const row of rows) {
      const tr = element('tr');
      tr.dataset.pupil = String(row.pupil);
      tr.dataset.kind = row.kind;
      const cells = [row.group, row.name + (row.fromSummary ? texts.kClassFromCode : ''), row.label, String(row.questions),
        `${row.rate}${texts.kRecordsPercent}`, row.lastPlayed === null ? '' : shownDate(row.lastPlayed)];
      cells.forEach((text, index) => {
        const cell = element(index === 1 ? 'th' : 'td', undefined, text);
        if (index === 1) (cell as HTMLTableCellElement).scope = 'row';
        tr.append(cell);
      });
      body.append(tr);
    }
    this.tableArea.append(made);
  }

  // The questions the class gets wrong most, with the sorts of mistake, and
  // the kinds of fewest first-try right answers.
  private showClass(): void {
    const figures: Figures = this.figures.class;
    const missed = missedSection(figures.missed);
    missed.id = 'ClassMissed';
    missed.querySelector('h2')!.id = 'ClassMissedTitle';
    missed.setAttribute('aria-labelledby', 'ClassMissedTitle');
    missed.querySelector('h2')!.textContent = texts.kClassMissed;
    missed.querySelector('table')!.id = 'ClassMissedTable';
    const mistakes = section('ClassMistakes', texts.kClassMistakes);
    mistakes.append(table('ClassMistakesTable', texts.kClassMistakes,
      [texts.kRecordsQuestion, texts.kRecordsKind, ...MISTAKES.map(([, title]) => title)],
      figures.missed.map((question) => [question.question, question.label,
        ...MISTAKES.map(([mistake]) => String(question.mistakes[mistake] ?? 0))])));
    const weak = kindsSection([...figures.kinds].sort((a, b) => a.firstTryRate - b.firstTryRate));
    weak.id = 'WeakKinds';
    weak.querySelector('h2')!.id = 'WeakKindsTitle';
    weak.setAttribute('aria-labelledby', 'WeakKindsTitle');
    weak.querySelector('h2')!.textContent = texts.kClassWeakKinds;
    weak.querySelector('table')!.id = 'WeakKindsTable';
    this.classArea.replaceChildren(missed, mistakes, weak);
  }

  private showPupil(): void {
    this.pupilArea.replaceChildren();
    const index = Number(this.pupilBox.value);
    const pupil = this.figures.pupils[index];
    if (!pupil) return;
    if (pupil.fromSummary) {
      this.pupilArea.append(element('p', 'PupilFromCode', texts.kClassPupilFromCode));
      return;
    }
    const figures = this.core.pupilFigures(index);
    this.pupilArea.append(daysSection(figures), chartSection(this.core.pupilChart(index)), missedSection(figures.missed),
      kindsSection(figures.kinds));
    // The parts' ids are the records page's; here they stand under the pupil's.
    for (const part of this.pupilArea.querySelectorAll<HTMLElement>('[id]')) part.id = `Pupil${part.id}`;
    for (const part of this.pupilArea.querySelectorAll<HTMLElement>('[aria-labelledby]')) {
      part.setAttribute('aria-labelledby', `Pupil${part.getAttribute('aria-labelledby')}`);
    }
  }

  private fillSheetPupils(): void {
    const ticked = new Set([...this.sheetPupils.querySelectorAll<HTMLInputElement>('input:checked')].map((box) => box.value));
    const first = this.sheetPupils.childElementCount === 0;
    this.sheetPupils.replaceChildren(element('legend', undefined, texts.kClassSheetsPupils));
    const all = element('input', 'SheetPupilsAll');
    all.type = 'checkbox';
    const allLabel = element('label', undefined, texts.kClassSheetsAll);
    allLabel.prepend(all);
    this.sheetPupils.append(allLabel);
    const boxes: HTMLInputElement[] = [];
    this.figures.pupils.forEach((pupil, index) => {
      if (pupil.fromSummary) return;
      const box = element('input', `SheetPupil${index}`);
      box.type = 'checkbox';
      box.value = pupil.who;
      box.dataset.pupil = String(index);
      box.checked = first || ticked.has(pupil.who) || ticked.size === 0;
      const label = element('label', undefined, this.shownPupil(pupil));
      label.prepend(box);
      this.sheetPupils.append(label);
      boxes.push(box);
    });
    const update = () => { all.checked = boxes.length > 0 && boxes.every((box) => box.checked); };
    for (const box of boxes) box.addEventListener('change', update);
    all.addEventListener('change', () => { for (const box of boxes) box.checked = all.checked; });
    update();
  }

  private saveCsv(): void {
    const link = element('a');
    link.href = URL.createObjectURL(new Blob([this.core.csv()], { type: 'text/csv' }));
    link.download = `${this.current?.name ?? texts.kClassTitle}.csv`;
    document.body.append(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(link.href), 60000);
  }

  private printReport(): void {
    this.sheets.clear();
    document.body.dataset.print = 'report';
    document.title = `${texts.kClassTitle} ${this.current?.name ?? ''}`;
    window.print();
  }

  // The chosen pupils' sheets laid out, then the print dialog.
  private async printSheets(): Promise<void> {
    const chosen = [...this.sheetPupils.querySelectorAll<HTMLInputElement>('input[data-pupil]:checked')].map((box) => Number(box.dataset.pupil));
    if (chosen.length === 0) {
      this.sheetStatus.textContent = texts.kClassSheetsNoPupil;
      return;
    }
    const count = /^\s*\d{1,3}\s*$/.test(this.sheetCount.value) ? Number(this.sheetCount.value) : NaN;
    if (!(count >= 1 && count <= 100)) {
      this.sheetStatus.textContent = texts.kClassSheetsBadCount;
      this.sheetCount.focus();
      return;
    }
    const seed = /^\s*\d{1,10}\s*$/.test(this.sheetSeed.value) ? Number(this.sheetSeed.value) : NaN;
    if (!(seed >= 0 && seed <= 4294967295)) {
      this.sheetStatus.textContent = texts.kClassSheetsBadSeed;
      this.sheetSeed.focus();
      return;
    }
    const job = this.core.readMistakes(chosen.map((pupil) => this.core.pupilWrong(pupil)), count, seed,
      Number(this.paperBox.value), Number(this.layoutBox.value), Number(this.answersBox.value));
    const pages = job?.pages ?? 0;
    if (pages === 0) {
      this.sheetStatus.textContent = texts.kClassSheetsNoMistakes;
      document.body.dataset.sheets = '0';
      return;
    }
    this.sheets.clear();
    this.sheets.usePaper(this.core.mistakesPaper());
    for (let index = 0; index < pages; ++index) {
      this.sheets.add(this.core.mistakePage(index, font.ascent));
      if (index % 20 === 19) await new Promise((resolve) => setTimeout(resolve));
    }
    this.sheetStatus.textContent = [`${pages}${texts.kClassSheetsMade}${seed}`, job!.withoutMistakesLine].filter(Boolean).join('\n');
    document.body.dataset.print = 'sheets';
    document.body.dataset.sheets = String(pages);
    document.title = `${texts.kClassSheets} ${texts.kClassSheetsSeed} ${seed}`;
    this.sheets.print();
  }
}
