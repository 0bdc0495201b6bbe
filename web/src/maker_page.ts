// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The worksheet maker's page: the window's choices as a form, named and
// labelled as the window names them. A job reads every field through the
// core; a refused value gets the command line's message next to its field,
// and then nothing is made.
import font from 'generated:font';
import form from 'generated:maker_form';
import texts from 'generated:texts';
import { MakerChoice, MakerCore, MakerField, MakerKind } from './maker_core';
import { MakerChoices, type RememberedChoices } from './maker_choices';
import { SheetPrinting } from './sheet_printing';

// A moment: a job that takes longer shows its progress.
const PROGRESS_AFTER_MS = 200;
// The work between two frames, so that the page keeps answering.
const FRAME_BUDGET_MS = 8;

// "問題数(&C)" as "問題数(C)" with C as the access key.
function caption(text: string): { text: string; key?: string } {
  const key = text.match(/&(\w)/)?.[1];
  return { text: text.replace('&', ''), key: key?.toLowerCase() };
}

function element<K extends keyof HTMLElementTagNameMap>(tag: K, id?: string, text?: string): HTMLElementTagNameMap[K] {
  const made = document.createElement(tag);
  if (id) made.id = id;
  if (text !== undefined) made.textContent = text;
  return made;
}

interface Field {
  input: HTMLInputElement;
  message: HTMLElement;
}

export class MakerPage {
  readonly root: HTMLElement;
  private readonly kinds: MakerKind[];
  private readonly kindBoxes: HTMLInputElement[] = [];
  private readonly gradeBoxes = new Map<number, HTMLInputElement>();
  private allBox!: HTMLInputElement;
  private kindMessage!: HTMLElement;
  private readonly fields = new Map<MakerField, Field>();
  private whole!: HTMLInputElement;
  private readonly selects = new Map<MakerChoice, HTMLSelectElement>();
  private button!: HTMLButtonElement;
  private status!: HTMLElement;
  private progress!: HTMLProgressElement;
  private running = false;

  // root: the page's <main>, which the form fills.
  constructor(private readonly core: MakerCore, private readonly sheets: SheetPrinting, root: HTMLElement,
    private readonly remembered: MakerChoices) {
    this.kinds = core.kinds();
    this.root = root;
    this.root.append(element('h1', undefined, form.SheetsWindow.windowTitle));
    this.root.append(this.kindGroup(this.kinds));
    const choices = element('div', 'choices');
    choices.append(
      this.selectField(MakerChoice.Numbers, 'NumbersBox'),
      this.textField(MakerField.Count, 'CountBox', core.fieldDefault(MakerField.Count)),
      this.checkField(),
      this.textField(MakerField.Sets, 'SetsBox', core.fieldDefault(MakerField.Sets)),
      this.textField(MakerField.OnlySets, 'OnlySetsEdit', core.fieldDefault(MakerField.OnlySets)),
      this.textField(MakerField.Seed, 'SeedEdit', core.fieldDefault(MakerField.Seed)),
      this.selectField(MakerChoice.Paper, 'PaperBox'),
      this.selectField(MakerChoice.Answers, 'AnswersBox'),
      this.selectField(MakerChoice.Layout, 'LayoutBox'),
    );
    this.root.append(choices);

    const actions = element('div', 'actions');
    const print = caption(form.PrintButton.text ?? '');
    this.button = element('button', 'PrintButton', print.text);
    this.button.type = 'button';
    this.button.setAttribute('aria-label', form.PrintButton.accessibleName ?? print.text);
    if (print.key) this.button.accessKey = print.key;
    this.button.addEventListener('click', () => void this.make());
    const hint = element('p', 'PrintHint', texts.kPrintOrSave);
    this.button.setAttribute('aria-describedby', hint.id);
    actions.append(this.button, hint);
    this.root.append(actions);

    this.status = element('p', 'StatusLabel');
    this.status.setAttribute('role', 'status');
    this.status.setAttribute('aria-label', form.StatusLabel.accessibleName ?? '');
    this.progress = element('progress', 'Progress');
    this.progress.hidden = true;
    this.progress.setAttribute('aria-label', texts.kWriting);
    this.root.append(this.status, this.progress);

    const back = element('a', 'ToTheDrill', texts.kToTheDrill);
    back.href = './';
    // The class's records, from which the maker makes sheets of each pupil's mistakes.
    const toClass = element('a', 'ToTheClass', texts.kToTheClass);
    toClass.href = 'class.html';
    this.root.append(back, toClass);
    // Return in a field makes the sheets, as a form's default button does.
    this.root.addEventListener('keydown', (event) => {
      if (event.key === 'Enter' && event.target instanceof HTMLInputElement && event.target.type === 'text') {
        event.preventDefault();
        void this.make();
      }
    });
    this.restore(remembered.load());
    // The teacher's choices are kept as they are made, as the window keeps its own.
    this.root.addEventListener('change', () => this.remember());
    this.root.addEventListener('input', () => this.remember());
  }

  // The choices as the teacher left them last time: the options, never a
  // seed or the sets of one pupil.
  private restore(remembered: RememberedChoices | undefined): void {
    if (!remembered) return;
    this.kindBoxes.forEach((box, index) => { box.checked = remembered.kinds.includes(this.kinds[index].name); });
    this.fields.get(MakerField.Count)!.input.value = remembered.count;
    this.fields.get(MakerField.Sets)!.input.value = remembered.sets;
    this.whole.checked = remembered.whole;
    for (const [choice, select] of this.selects) {
      const index = remembered.selected[choice];
      if (Number.isInteger(index) && index >= 0 && index < select.options.length) select.selectedIndex = index;
    }
    this.kindsChanged();
  }

  private remember(): void {
    const selected: Record<number, number> = {};
    for (const [choice, select] of this.selects) selected[choice] = select.selectedIndex;
    this.remembered.save({
      kinds: this.kindBoxes.flatMap((box, index) => (box.checked ? [this.kinds[index].name] : [])),
      count: this.fields.get(MakerField.Count)!.input.value,
      sets: this.fields.get(MakerField.Sets)!.input.value,
      whole: this.whole.checked,
      selected,
    });
  }

  private kindGroup(kinds: MakerKind[]): HTMLElement {
    const group = element('fieldset', 'KindGroup');
    group.append(element('legend', undefined, form.KindGroup.title));
    // A column for each school year, headed by the box that takes all of
    // its kinds, as in the maker's window; Tab goes down each column.
    const columns = element('div', 'KindColumns');
    for (const grade of this.core.years()) {
      const column = element('div');
      column.className = 'year';
      column.setAttribute('role', 'group');
      const widget = form[`GradeBox${grade}`];
      const shown = caption(widget.text ?? '');
      column.setAttribute('aria-label', shown.text.replace(/\(.\)$/, ''));
      const box = this.checkBox(`GradeBox${grade}`, shown.text, widget.accessibleName, column);
      box.parentElement!.classList.add('grade');
      if (shown.key) box.accessKey = shown.key;
      // The year's lessons' kinds, and ticked, the year's numbers.
      box.addEventListener('change', () => {
        for (const kind of kinds) if (kind.lessons.includes(grade)) this.kindBoxes[kind.index].checked = box.checked;
        const item = this.core.numbersItem(grade);
        const numbers = this.selects.get(MakerChoice.Numbers);
        if (box.checked && numbers && item >= 0) numbers.selectedIndex = item;
        this.kindsChanged();
      });
      this.gradeBoxes.set(grade, box);
      for (const kind of kinds.filter((k) => k.grade === grade)) {
        const kindBox = this.checkBox(`KindBox${kind.index}`, kind.label, kind.label, column);
        kindBox.dataset.kind = kind.name;
        kindBox.addEventListener('change', () => this.kindsChanged());
        this.kindBoxes[kind.index] = kindBox;
      }
      columns.append(column);
    }
    this.allBox = this.checkBox('AllKindsBox', form.AllKindsBox.text ?? '', form.AllKindsBox.accessibleName, columns);
    this.allBox.parentElement!.id = 'AllKinds';
    this.allBox.addEventListener('change', () => {
      for (const box of this.kindBoxes) box.checked = this.allBox.checked;
      this.kindsChanged();
    });
    group.append(columns);
    for (const kind of kinds) this.kindBoxes[kind.index].checked = kind.ticked;
    this.kindMessage = element('p', 'KindGroupMessage');
    this.kindMessage.className = 'message';
    group.append(this.kindMessage);
    group.setAttribute('aria-describedby', this.kindMessage.id);
    this.kindsChanged();
    return group;
  }

  private checkBox(id: string, text: string, name: string | undefined, into: HTMLElement): HTMLInputElement {
    const label = element('label');
    const box = element('input', id);
    box.type = 'checkbox';
    if (name && name !== text) box.setAttribute('aria-label', name);
    label.append(box, ` ${text}`);
    into.append(label);
    return box;
  }

  // The year and 全部 boxes follow the kinds: ticked when all of theirs are.
  private kindsChanged(): void {
    for (const [grade, box] of this.gradeBoxes) {
      const ofYear = this.kindBoxes.filter((_, index) => this.kinds[index].lessons.includes(grade));
      const ticked = ofYear.filter((b) => b.checked).length;
      box.checked = ticked === ofYear.length;
      box.indeterminate = ticked > 0 && ticked < ofYear.length;
    }
    const ticked = this.kindBoxes.filter((b) => b.checked).length;
    this.allBox.checked = ticked === this.kindBoxes.length;
    this.allBox.indeterminate = ticked > 0 && ticked < this.kindBoxes.length;
    this.optionChanged();
  }

  // Other sheets than the drawn seed stands for: a new seed next time.
  private optionChanged(): void {
    const seed = this.fields.get(MakerField.Seed)?.input;
    if (seed && this.core.optionChanged(seed.value)) seed.value = '';
  }

  // A field's row: the window's label for it ("問題数(C)", its access key C)
  // and the control, named for a screen reader as the window names it.
  private labelledRow(id: string, control: HTMLInputElement | HTMLSelectElement): HTMLElement {
    const row = element('div');
    row.className = 'field';
    const label = element('label');
    const shown = caption(form[`${id}Label`]?.text ?? '');
    label.textContent = shown.text;
    label.htmlFor = id;
    if (shown.key) control.accessKey = shown.key;
    control.setAttribute('aria-label', form[id].accessibleName ?? shown.text);
    row.append(label, control);
    return row;
  }

  private textField(field: MakerField, id: string, value: string): HTMLElement {
    const input = element('input', id);
    input.type = 'text';
    input.value = value;
    input.autocomplete = 'off';
    if (field !== MakerField.OnlySets) input.inputMode = 'numeric';
    if (form[id].placeholderText) input.placeholder = form[id].placeholderText;
    const row = this.labelledRow(id, input);
    const message = element('span', `${id}Message`);
    message.className = 'message';
    input.setAttribute('aria-describedby', message.id);
    input.addEventListener('input', () => {
      const seed = this.fields.get(MakerField.Seed)?.input;
      if (seed && this.core.fieldTyped(field, seed.value)) seed.value = '';
    });
    row.append(message);
    this.fields.set(field, { input, message });
    return row;
  }

  private checkField(): HTMLElement {
    const row = element('div');
    row.className = 'field';
    this.whole = this.checkBox('WholeBox', form.WholeBox.text ?? '', form.WholeBox.accessibleName, row);
    this.whole.addEventListener('change', () => this.optionChanged());
    return row;
  }

  private selectField(choice: MakerChoice, id: string): HTMLElement {
    const select = element('select', id);
    form[id].items.forEach((text, index) => select.append(new Option(text, String(index))));
    select.addEventListener('change', () => this.optionChanged());
    this.selects.set(choice, select);
    return this.labelledRow(id, select);
  }

  // Reads every field and plans the job: its number of pages when all are
  // taken, with a drawn seed put in its field, else nothing, and each refused
  // field shows its message and the first takes the focus.
  private readOptions(): number | undefined {
    const core = this.core;
    core.begin();
    this.kindBoxes.forEach((box, index) => { if (box.checked) core.chooseKind(index); });
    core.choose(MakerChoice.WholeOnly, this.whole.checked ? 1 : 0);
    for (const [choice, select] of this.selects) core.choose(choice, select.selectedIndex);
    for (const [field, { input }] of this.fields) core.giveField(field, input.value);
    const reading = core.read();
    const refusals = 'refusals' in reading ? reading.refusals : new Map<MakerField, string>();
    let first: HTMLElement | undefined;
    const show = (target: HTMLElement, message: HTMLElement, text: string) => {
      message.textContent = text;
      target.setAttribute('aria-invalid', text ? 'true' : 'false');
      if (text && !first) first = target;
    };
    for (const field of [MakerField.Count, MakerField.Sets, MakerField.OnlySets, MakerField.Seed]) {
      const { input, message } = this.fields.get(field)!;
      show(input, message, refusals.get(field) ?? '');
    }
    const kinds = refusals.get(MakerField.Kinds) ?? '';
    show(this.kindBoxes[0], this.kindMessage, kinds);
    if (kinds) first = this.kindBoxes.find((b) => b.checked) ?? this.kindBoxes[0];
    first?.focus();
    if ('refusals' in reading) return undefined;
    if (reading.seedDrawn) this.fields.get(MakerField.Seed)!.input.value = String(reading.seed);
    return reading.pages;
  }

  // Lays the job's pages out a few at a time between frames, then opens the
  // print dialog. Nothing is made when a value is refused.
  async make(): Promise<void> {
    if (this.running) return;
    this.sheets.clear();
    this.status.textContent = '';
    const total = this.readOptions();
    if (total === undefined) {
      document.body.dataset.made = 'refused';
      return;
    }
    this.running = true;
    this.button.disabled = true;
    document.body.dataset.made = 'working';
    const paper = this.core.paper();
    this.sheets.usePaper(paper);
    const started = performance.now();
    let sliceStart = started;
    this.progress.max = total;
    for (let index = 0; index < total; ++index) {
      this.sheets.add(this.core.pageSvg(index, font.ascent));
      const now = performance.now();
      if (now - sliceStart > FRAME_BUDGET_MS) {
        if (now - started > PROGRESS_AFTER_MS) {
          this.progress.hidden = false;
          this.progress.value = index + 1;
          this.status.textContent = this.core.progressLine(index + 1, total);
        }
        await new Promise((resolve) => setTimeout(resolve));
        sliceStart = performance.now();
      }
    }
    this.progress.hidden = true;
    this.status.textContent = this.core.statusLine(total);
    document.title = this.core.documentTitle();
    this.running = false;
    this.button.disabled = false;
    document.body.dataset.moduleBytes = String(this.core.memoryBytes());
    document.body.dataset.made = String(total);
    this.sheets.print();
  }
}
