// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The drill window as a page: its controls built from the window's own form,
// in CSS pixels at the window's places, in its stacking and tab order. The
// page passes on what the user does to the core and shows what the core
// hands back; the boxes of a step that fails come up as the window's would.
import layout, { type FormControl } from 'generated:layout';
import texts from 'generated:texts';
import font from 'generated:font';
import { type CoreModule, type Failure, type PageImports, PrintBox } from './core_module';
import { AssetStatus, type FeedbackAssets } from './feedback_assets';
import { showBox } from './page_dialogs';
import { SheetPrinting } from './sheet_printing';

const BLANK_PICTURE_SIZE = 81;
// Android's and Chromium's time for the second tap of a double tap.
const DOUBLE_TAP_MS = 300;

export class DrillPage implements PageImports {
  readonly form: HTMLElement;
  private readonly controls = new Map<string, HTMLElement>();
  private readonly kindItems: HTMLInputElement[] = [];
  private core!: CoreModule;
  private readonly picture: CanvasRenderingContext2D;
  private readonly announcer: HTMLElement;
  private news: string | undefined;
  // One user action at a time, as the window's handlers run one by one: an
  // action that waits on a box holds the others back.
  private busy: Promise<void> = Promise.resolve();
  // How the last press came (mouse, pen or touch), whether it is the second
  // tap of a double tap, and whether the last tap on the show-answer button
  // revealed an answer.
  private lastPointer = '';
  private lastTap: { control: Element | null; at: number } = { control: null, at: -Infinity };
  private pressFollowsTap = false;
  private secondTap = false;
  private revealedByTouch = false;

  constructor(private readonly assets: FeedbackAssets, private readonly sheets: SheetPrinting) {
    this.form = document.createElement('main');
    this.form.id = 'Form1';
    this.form.setAttribute('aria-label', layout.caption);
    this.form.style.width = `${layout.width}px`;
    this.form.style.height = `${layout.height}px`;
    const stacking = new Map(layout.controls.map((control, index) => [control.name, index]));
    // Tab order is the order of the elements; the stacking order their z-index.
    const inTabOrder = [...layout.controls].sort((a, b) => this.tabPlace(a) - this.tabPlace(b));
    for (const control of inTabOrder) {
      const element = this.build(control);
      element.style.zIndex = String(stacking.get(control.name));
      this.form.appendChild(element);
    }
    const canvas = this.control('Image1') as HTMLCanvasElement;
    this.picture = canvas.getContext('2d')!;
    // For a screen reader: the page's name, and the message box's news as
    // it comes (the verdicts, the end score), which a box's changed text
    // alone does not tell.
    const heading = document.createElement('h1');
    heading.className = 'screen-reader-only';
    heading.textContent = texts.kApplicationTitle;
    this.announcer = document.createElement('p');
    this.announcer.id = 'Announcer';
    this.announcer.className = 'screen-reader-only';
    this.announcer.setAttribute('role', 'status');
    this.announcer.setAttribute('aria-atomic', 'true');
    this.form.prepend(heading);
    this.form.append(this.announcer);
  }

  // Starts the page on the core: the window's creation.
  async open(core: CoreModule): Promise<void> {
    this.core = core;
    core.kindLabels().forEach((label, kind) => {
      this.kindItems[kind].nextSibling!.textContent = label;
    });
    // The window's picture before the mascot: a blank white one.
    this.picture.fillStyle = '#fff';
    this.picture.fillRect(0, 0, BLANK_PICTURE_SIZE, BLANK_PICTURE_SIZE);
    this.wire();
    await this.report(core.create());
    this.control('Button1').focus();
  }

  // ----- What the core shows through the page -----

  showText(control: string, text: string): void {
    if (control === 'BitBtn1.hint') {
      this.control('BitBtn1').title = text;
      return;
    }
    const element = this.control(control);
    if (element instanceof HTMLInputElement) element.value = text;
    else element.textContent = text;
    if (control === 'Edit6') this.announce(text);
  }

  // What an action ends with is the news, told once it has run: a step may
  // show a text that the next one replaces. The same news twice is told
  // twice: the second time it differs by a mark that no reader speaks.
  private announce(text: string): void {
    const scheduled = this.news !== undefined;
    this.news = text;
    if (scheduled) return;
    queueMicrotask(() => {
      const news = this.news!;
      this.news = undefined;
      this.announcer.textContent = this.announcer.textContent === news ? `${news}\u200b` : news;
    });
  }

  setMessageColour(rgb: number): void {
    this.control('Edit6').style.color = `#${rgb.toString(16).padStart(6, '0')}`;
  }

  focusTypedAnswer(): void {
    this.control('Edit2').focus();
  }

  showPicture(file: string, name: string): number {
    const picture = this.assets.picture(file);
    if (picture.value === undefined) return picture.status;
    const canvas = this.picture.canvas;
    // Drawn at its own size from the box's corner, clipped to the box.
    this.picture.clearRect(0, 0, canvas.width, canvas.height);
    this.picture.drawImage(picture.value, 0, 0);
    canvas.setAttribute('aria-label', name);
    canvas.removeAttribute('aria-hidden');
    return AssetStatus.Done;
  }

  playSound(file: string): number {
    return this.assets.play(file);
  }

  // Where the quiz's records go as each step is done, when the page keeps them.
  recordSink: ((json: string) => void) | undefined;

  keepRecord(json: string): void {
    this.recordSink?.(json);
  }

  addSheet(svg: string): void {
    this.sheets.add(svg);
  }

  // ----- The form's controls -----

  control(name: string): HTMLElement {
    const element = this.controls.get(name);
    if (!element) throw new Error(`no control ${name}`);
    return element;
  }

  private tabPlace(control: FormControl): number {
    const place = layout.tabOrder.indexOf(control.kind === 'QGroupBox' ? control.items[0].name : control.name);
    return place < 0 ? layout.tabOrder.length : place;
  }

  private place(element: HTMLElement, control: FormControl): void {
    element.style.left = `${control.x}px`;
    element.style.top = `${control.y}px`;
    element.style.width = `${control.width}px`;
    element.style.height = `${control.height}px`;
    if (control.font) {
      element.style.fontSize = `${control.font.pixels}px`;
      element.style.fontWeight = control.font.bold ? 'bold' : 'normal';
    }
    if (control.colour) element.style.color = control.colour;
  }

  private build(control: FormControl): HTMLElement {
    let element: HTMLElement;
    switch (control.kind) {
      case 'QLineEdit':
      case 'AnswerBox': {
        const input = document.createElement('input');
        input.type = 'text';
        input.value = control.text ?? '';
        input.readOnly = control.readOnly;
        input.autocomplete = 'off';
        input.spellcheck = false;
        input.setAttribute('autocapitalize', 'off');
        input.setAttribute('autocorrect', 'off');
        if (control.clickFocusOnly) input.tabIndex = -1;
        if (control.kind === 'AnswerBox') {
          // A touch keyboard with digits and the point; its return key answers.
          input.inputMode = 'decimal';
          input.enterKeyHint = 'enter';
        }
        element = input;
        break;
      }
      case 'QPushButton': {
        const button = document.createElement('button');
        button.type = 'button';
        if (control.text !== undefined) button.textContent = control.text;
        if (control.name === 'BitBtn1') {
          const icon = document.createElement('img');
          icon.src = 'icons/printer.bmp';
          icon.alt = '';
          icon.width = 33;
          icon.height = 33;
          button.appendChild(icon);
        }
        element = button;
        break;
      }
      case 'QCheckBox': {
        const label = document.createElement('label');
        const box = document.createElement('input');
        box.type = 'checkbox';
        box.id = `${control.name}-box`;
        label.append(box, control.text ?? '');
        this.controls.set(`${control.name}.box`, box);
        element = label;
        break;
      }
      case 'QGroupBox': {
        // A framed group with its caption; the items keep the window's places.
        const group = document.createElement('div');
        group.setAttribute('role', 'radiogroup');
        const caption = document.createElement('span');
        caption.className = 'group-caption';
        caption.textContent = control.text ?? '';
        caption.setAttribute('aria-hidden', 'true');
        group.appendChild(caption);
        for (const [kind, item] of control.items.entries()) {
          const label = document.createElement('label');
          label.id = item.name;
          this.place(label, item);
          const radio = document.createElement('input');
          radio.type = 'radio';
          radio.name = 'kind';
          radio.value = String(kind);
          radio.id = `kind-${kind}`;
          radio.checked = item.checked;
          label.append(radio, document.createTextNode(''));
          group.appendChild(label);
          this.kindItems.push(radio);
        }
        element = group;
        break;
      }
      case 'PictureBox': {
        const canvas = document.createElement('canvas');
        canvas.width = control.width;
        canvas.height = control.height;
        canvas.setAttribute('role', 'img');
        // Blank until the first picture is drawn, when it gets its name.
        canvas.setAttribute('aria-hidden', 'true');
        element = canvas;
        break;
      }
      default: {
        element = document.createElement('span');
        element.textContent = control.text ?? '';
        element.setAttribute('aria-hidden', 'true');
      }
    }
    element.id = control.name;
    element.classList.add('control', control.kind);
    const name = control.accessibleName ?? (control.kind === 'QGroupBox' ? control.text : undefined);
    if (name) element.setAttribute('aria-label', name);
    this.place(element, control);
    this.controls.set(control.name, element);
    return element;
  }

  // ----- What the user does -----

  private wire(): void {
    const act = (action: () => Failure | Promise<Failure>) => {
      this.busy = this.busy.then(async () => this.report(await action()));
    };
    this.control('Button1').addEventListener('click', () => act(() => this.core.start(this.selectedKind())));
    for (const item of this.kindItems) item.addEventListener('change', () => act(() => this.core.start(this.selectedKind())));
    const reveal = this.control('Button3');
    reveal.addEventListener('click', () => {
      // The second tap of a quick double tap after a touch reveal would go
      // straight on to the next question before the child saw the answer.
      if (this.secondTap && this.revealedByTouch) return;
      this.revealedByTouch = this.lastPointer === 'touch' && reveal.textContent === texts.kSeeAnswer;
      act(() => this.core.reveal());
    });
    this.control('Button2').addEventListener('click', () => this.close());
    const answer = this.control('Edit2') as HTMLInputElement;
    answer.addEventListener('keydown', (event) => {
      // Keys that a touch keyboard or an input method is still composing are not yet typed.
      if (event.isComposing) return;
      const enter = event.key === 'Enter';
      if (enter) event.preventDefault();
      const typed = answer.value;
      act(() => this.core.keyDown(enter, typed));
    });
    answer.addEventListener('keyup', () => act(() => { this.core.keyUp(); return undefined; }));
    const countBox = this.control('CheckBox1.box') as HTMLInputElement;
    countBox.addEventListener('change', () => act(() => this.countChosen()));
    const wholeBox = this.control('CheckBox2.box') as HTMLInputElement;
    wholeBox.addEventListener('change', () => act(() => { this.core.setWholeOnly(wholeBox.checked); return undefined; }));
    this.control('BitBtn1').addEventListener('click', () => act(() => this.print()));
    this.form.addEventListener('keydown', (event) => this.wrapTab(event));
    this.wireTaps();
  }

  // Taps as a child makes them: a press on a caption neither selects its
  // text nor takes the focus from where the last tap left it, and the second
  // tap of a double tap on a kind is the same choice again, not a click on
  // the item that would leave the focus there instead of in the answer box.
  private wireTaps(): void {
    this.form.addEventListener('pointerdown', (event) => {
      this.lastPointer = event.pointerType;
      const control = event.target instanceof Element ? event.target.closest('label, button') : null;
      this.pressFollowsTap = event.pointerType === 'touch' && control !== null && control === this.lastTap.control &&
        event.timeStamp - this.lastTap.at < DOUBLE_TAP_MS;
      this.lastTap = { control, at: event.timeStamp };
    }, true);
    // The browser counts the taps of a double tap by the platform's own
    // time where it can; the time since the last tap on the same control
    // stands in where it counts every tap as a first click.
    this.form.addEventListener('mousedown', (event) => {
      this.secondTap = this.lastPointer === 'touch' && (this.pressFollowsTap || (event.detail >= 2 && this.lastTap.control !== null));
    }, true);
    // A press counts for its own click only; keys are no taps.
    this.form.addEventListener('click', () => { this.secondTap = false; });
    this.form.addEventListener('keydown', () => { this.lastPointer = 'keyboard'; this.secondTap = false; }, true);
    for (const caption of this.form.querySelectorAll('label, span.control')) {
      caption.addEventListener('mousedown', (event) => {
        if (!(event.target instanceof HTMLInputElement)) event.preventDefault();
      });
    }
    for (const item of this.kindItems) {
      const label = item.parentElement!;
      label.addEventListener('mousedown', (event) => { if (this.secondTap) event.preventDefault(); });
      label.addEventListener('click', (event) => { if (this.secondTap) event.preventDefault(); }, true);
    }
  }

  // Tab goes round the window's stops, from the last back to the first and
  // the other way, instead of leaving the page for the browser's bar.
  private wrapTab(event: KeyboardEvent): void {
    if (event.key !== 'Tab' || event.altKey || event.ctrlKey || event.metaKey) return;
    const stops = layout.tabOrder.filter((name) => !name.startsWith('KindItem'));
    const first = this.control(stops[0]);
    const lastName = stops[stops.length - 1];
    const last = this.controls.get(`${lastName}.box`) ?? this.control(lastName);
    const target = event.shiftKey ? last : first;
    if (document.activeElement === (event.shiftKey ? first : last)) {
      event.preventDefault();
      target.focus();
    }
  }

  private selectedKind(): number {
    return Math.max(0, this.kindItems.findIndex((item) => item.checked));
  }

  private async countChosen(): Promise<Failure> {
    const box = this.core.toggleCount();
    if (!box) return undefined;
    const { value, text } = await showBox(box.caption, box.prompt, 'information',
      [{ caption: texts.kOkButton, value: 'ok' }, { caption: texts.kCancelButton, value: 'cancel' }], 'cancel',
      { text: box.text, inputMode: 'numeric' });
    return this.core.countAnswered(value === 'ok' ? text : undefined);
  }

  private async print(): Promise<Failure> {
    const countChosen = (this.control('CheckBox1.box') as HTMLInputElement).checked;
    let box = this.core.firstPrintBox(countChosen);
    if (box === PrintBox.Information) {
      const { value } = await showBox(texts.kInformationTitle, texts.kPrintInformation, 'information',
        [{ caption: texts.kOkButton, value: 'ok' }], 'ok');
      box = this.core.printBoxAfterInformation(value === 'ok');
    }
    let confirmed = false;
    if (box === PrintBox.Confirmation) {
      const { value } = await showBox(texts.kWarningTitle, texts.kPrintConfirmation, 'warning',
        [{ caption: texts.kYesButton, value: 'yes' }, { caption: texts.kNoButton, value: 'no' }], 'no');
      confirmed = value === 'yes';
    }
    this.sheets.clear();
    const failure = this.core.print(confirmed, this.selectedKind(), font.ascent);
    if (confirmed && !failure) this.sheets.print();
    return failure;
  }

  private async report(failure: Failure): Promise<void> {
    if (failure === undefined) return;
    await showBox(texts.kApplicationTitle, failure, 'stop', [{ caption: texts.kOkButton, value: 'ok' }], 'ok');
  }

  // おしまい: an installed app's window closes; a browser tab, which a page
  // may not close, starts afresh as the program would on its next start.
  private close(): void {
    window.close();
    window.location.reload();
  }
}
