// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The practice page, れんしゅう, for a child on a tablet: a school year, a
// kind of its lessons, then one question at a time answered on the page's
// own number pad (or a keyboard), the drill's picture and sound as feedback,
// どうして？ after a wrong answer, furigana over the kanji above the year and
// the texts read aloud. What is asked, judged, explained and kept is the
// practice module's; the page lays it out.
import texts from 'generated:texts';
import type { FeedbackAssets } from './feedback_assets';
import type { Explanation, PracticeCore, Question, RubyRun } from './practice_core';

function element<K extends keyof HTMLElementTagNameMap>(tag: K, id?: string, text?: string): HTMLElementTagNameMap[K] {
  const made = document.createElement(tag);
  if (id) made.id = id;
  if (text !== undefined) made.textContent = text;
  return made;
}

function button(id: string | undefined, text: string): HTMLButtonElement {
  const made = element('button', id, text);
  made.type = 'button';
  return made;
}

// Furigana and reading aloud are on or off by a button each, as a switch.
function toggle(id: string, text: string, on: boolean, changed: (on: boolean) => void): HTMLButtonElement {
  const made = button(id, text);
  made.setAttribute('aria-pressed', String(on));
  made.addEventListener('click', () => {
    const now = made.getAttribute('aria-pressed') !== 'true';
    made.setAttribute('aria-pressed', String(now));
    changed(now);
  });
  return made;
}

const PAD_KEYS = ['7', '8', '9', '4', '5', '6', '1', '2', '3', '0', '.'];

export class PracticePage {
  private year = 0;
  private kind = -1;
  private furigana = true;
  private readAloud = false;
  private question: Question | undefined;
  private boxes: HTMLInputElement[] = [];
  private activeBox = 0;
  private solved = false;
  // Each element that shows a text with kanji, with its text, to be drawn
  // again when furigana is switched.
  private readonly rubyTexts = new Map<HTMLElement, string>();

  private readonly yearsArea = element('section', 'Years');
  private readonly kindsArea = element('section', 'Kinds');
  private readonly kindList = element('div', 'KindList');
  private readonly practiceArea = element('section', 'Practice');
  private readonly statusLine = element('p', 'PracticeStatus');
  private readonly progress = element('progress', 'Progress');
  private readonly againMark = element('p', 'AgainMark');
  private readonly questionLine = element('div', 'QuestionLine');
  private readonly verdict = element('p', 'Verdict');
  private readonly picture = element('canvas', 'Picture');
  private readonly whyButton = button('WhyButton', texts.kPracticeWhy);
  private readonly nextButton = button('NextButton', texts.kPracticeNext);
  private readonly answerButton = button('AnswerKey', texts.kPracticeAnswer);
  private readonly whyBox = element('dialog', 'WhyBox');
  private readonly furiganaToggle: HTMLButtonElement;

  constructor(private readonly core: PracticeCore, private readonly assets: FeedbackAssets, root: HTMLElement) {
    const header = element('header');
    header.append(element('h1', undefined, texts.kPracticeTitle));
    const settings = element('div', 'Settings');
    settings.setAttribute('role', 'group');
    settings.setAttribute('aria-label', texts.kPracticeSettings);
    this.furiganaToggle = toggle('FuriganaToggle', texts.kPracticeFurigana, this.furigana, (on) => {
      this.furigana = on;
      this.drawRubyTexts();
    });
    settings.append(this.furiganaToggle, toggle('ReadAloudToggle', texts.kPracticeReadAloud, this.readAloud, (on) => {
      this.readAloud = on;
      if (!on) speechSynthesis.cancel();
      else if (this.question && !this.practiceArea.hidden) this.speak([this.question.spoken]);
    }));
    const back = element('a', 'ToTheDrill', texts.kToTheDrill);
    back.href = './';
    header.append(settings, back);
    root.before(header);

    this.yearsArea.append(this.rubyElement('h2', texts.kPracticeChooseYear));
    const yearList = element('div', 'YearList');
    for (const { year, label } of core.years()) {
      const choice = button(`Year${year}`, label);
      choice.addEventListener('click', () => this.chooseYear(year));
      yearList.append(choice);
    }
    this.yearsArea.append(yearList);

    this.kindsArea.append(this.rubyElement('h2', texts.kPracticeChooseKind), this.kindList);
    this.kindsArea.hidden = true;

    this.progress.setAttribute('aria-label', texts.kPracticeProgressHead.trim());
    this.statusLine.setAttribute('role', 'status');
    this.verdict.setAttribute('role', 'status');
    this.verdict.setAttribute('aria-live', 'polite');
    this.picture.setAttribute('role', 'img');
    this.picture.width = 120;
    this.picture.height = 120;
    this.questionLine.setAttribute('role', 'group');
    this.questionLine.setAttribute('aria-label', texts.kPracticeQuestion);
    const pad = element('div', 'Pad');
    pad.setAttribute('role', 'group');
    pad.setAttribute('aria-label', texts.kPracticePad);
    for (const key of PAD_KEYS) {
      const padKey = button(undefined, key);
      if (key === '.') padKey.setAttribute('aria-label', texts.kPracticePointName);
      padKey.addEventListener('click', () => this.type(key));
      pad.append(padKey);
    }
    const deleteKey = button('DeleteKey', texts.kPracticeDelete);
    deleteKey.addEventListener('click', () => this.deleteLast());
    this.answerButton.addEventListener('click', () => this.answer());
    pad.append(deleteKey, this.answerButton);
    this.whyButton.addEventListener('click', () => this.explain());
    this.nextButton.addEventListener('click', () => this.ask());
    const otherKind = button('OtherKind', texts.kPracticeOtherKind);
    otherKind.addEventListener('click', () => this.showKinds());
    const actions = element('div', 'Actions');
    actions.append(this.whyButton, this.nextButton, otherKind);
    const board = element('div', 'Board');
    board.append(this.againMark, this.questionLine, this.verdict, actions);
    const feedback = element('div', 'Feedback');
    feedback.append(this.picture, this.statusLine, this.progress);
    this.practiceArea.append(feedback, board, pad);
    this.practiceArea.hidden = true;

    this.whyBox.setAttribute('aria-labelledby', 'WhyTitle');
    root.append(this.yearsArea, this.kindsArea, this.practiceArea, this.whyBox);
    document.addEventListener('keydown', (event) => this.key(event));
    this.showPicture(texts.kMascotPicture, texts.kMascotPictureName);
  }

  private chooseYear(year: number): void {
    this.year = year;
    // Younger children read furigana from the start; they may switch it off.
    this.furigana = year <= 3;
    this.furiganaToggle.setAttribute('aria-pressed', String(this.furigana));
    for (const choice of this.yearsArea.querySelectorAll('button')) {
      choice.setAttribute('aria-pressed', String(choice.id === `Year${year}`));
    }
    this.showKinds();
  }

  private showKinds(): void {
    speechSynthesis.cancel();
    this.practiceArea.hidden = true;
    this.yearsArea.hidden = false;
    this.kindsArea.hidden = false;
    this.kindList.replaceChildren();
    for (const { kind, label, name, waiting, done } of this.core.kinds(this.year)) {
      const choice = button(`Kind-${name}`, '');
      choice.dataset.kind = name;
      const caption = this.rubyElement('span', label);
      choice.append(caption);
      if (waiting > 0) choice.append(element('span', undefined, `${texts.kPracticeWaitingHead}${waiting}`));
      if (done) choice.append(element('span', undefined, texts.kPracticeDone));
      choice.addEventListener('click', () => this.chooseKind(kind));
      this.kindList.append(choice);
    }
    this.kindList.querySelector('button')?.focus();
  }

  private chooseKind(kind: number): void {
    this.kind = kind;
    this.yearsArea.hidden = true;
    this.kindsArea.hidden = true;
    this.practiceArea.hidden = false;
    this.ask();
  }

  private ask(): void {
    this.question = this.core.next(this.kind, this.year);
    this.solved = false;
    this.showQuestion(this.question);
    this.verdict.textContent = '';
    this.rubyTexts.delete(this.verdict);
    this.whyButton.hidden = true;
    this.nextButton.hidden = true;
    this.answerButton.disabled = false;
    this.showStatus();
    this.showPicture(texts.kMascotPicture, texts.kMascotPictureName);
    this.speak([this.question.spoken]);
  }

  private showQuestion(question: Question): void {
    this.againMark.hidden = !question.mistake;
    this.rubyInto(this.againMark, texts.kPracticeAgain);
    this.questionLine.replaceChildren();
    const given = element('span', 'Given', question.given.map((part) => `${part.number}${part.unit}`).join(''));
    this.questionLine.append(given, element('span', undefined, ' = '));
    this.boxes = question.asked.map((part, index) => {
      const box = element('input', `Box${index}`);
      box.type = 'text';
      box.inputMode = 'none';
      box.readOnly = true;
      box.autocomplete = 'off';
      box.setAttribute('aria-label', `${texts.kPracticeBoxHead}${part.unit}`.trim());
      box.addEventListener('focus', () => this.setActiveBox(index));
      box.addEventListener('click', () => this.setActiveBox(index));
      this.questionLine.append(box);
      if (part.unit) this.questionLine.append(element('span', undefined, part.unit));
      return box;
    });
    this.setActiveBox(0);
  }

  private setActiveBox(index: number): void {
    this.activeBox = index;
    this.boxes.forEach((box, at) => box.classList.toggle('active', at === index));
  }

  private showStatus(): void {
    const status = this.core.status();
    const lines = [`${texts.kPracticeWaitingHead}${status.waiting}`,
      `${texts.kPracticeProgressHead}${status.rightInARow}${texts.kPracticeProgressOf}${status.goal}`];
    if (status.done) lines.push(texts.kPracticeDone);
    this.statusLine.replaceChildren(...lines.map((line) => element('span', undefined, line)));
    this.progress.max = status.goal;
    this.progress.value = Math.min(status.rightInARow, status.goal);
  }

  private key(event: KeyboardEvent): void {
    if (this.practiceArea.hidden || this.whyBox.open || event.ctrlKey || event.metaKey || event.altKey) return;
    const key = event.key.normalize('NFKC');
    if (/^[0-9.]$/.test(key)) {
      this.type(key);
    } else if (event.key === 'Backspace') {
      this.deleteLast();
    } else if (event.key === 'Enter' && event.target instanceof HTMLInputElement) {
      if (!this.solved) this.answer();
    } else {
      return;
    }
    event.preventDefault();
  }

  private type(key: string): void {
    const box = this.boxes[this.activeBox];
    if (!box || this.solved) return;
    box.value += key;
  }

  private deleteLast(): void {
    const box = this.boxes[this.activeBox];
    if (box) box.value = box.value.slice(0, -1);
  }

  private answer(): void {
    if (!this.question || this.solved) return;
    // An empty box is not yet an answer: its neighbour first.
    const empty = this.boxes.findIndex((box) => box.value === '');
    if (empty >= 0) {
      this.setActiveBox(empty);
      this.boxes[empty].focus();
      return;
    }
    const { right } = this.core.answer(this.boxes.map((box) => box.value));
    this.solved = right;
    this.rubyInto(this.verdict, right ? texts.kRight : `${texts.kWrong} ${texts.kPracticeTryAgain}`);
    this.verdict.dataset.right = String(right);
    this.showPicture(right ? texts.kRightPicture : texts.kWrongPicture, right ? texts.kRightPictureName : texts.kWrongPictureName);
    this.assets.play(right ? texts.kRightSound : texts.kWrongSound);
    this.whyButton.hidden = right;
    this.nextButton.hidden = !right;
    this.answerButton.disabled = right;
    this.showStatus();
    if (right) {
      this.nextButton.focus();
    } else {
      for (const box of this.boxes) box.value = '';
      this.setActiveBox(0);
      this.whyButton.focus();
    }
  }

  private explain(): void {
    const explanation: Explanation = this.core.explain();
    this.whyBox.replaceChildren();
    const title = element('h2', 'WhyTitle', texts.kPracticeWhy);
    const lines = element('div', 'WhyLines');
    for (const line of explanation.lines) lines.append(this.rubyElement('p', line));
    this.whyBox.append(title, lines, this.placeTable(explanation));
    const close = button('CloseWhy', texts.kPracticeClose);
    close.addEventListener('click', () => this.whyBox.close());
    this.whyBox.append(close);
    this.whyBox.addEventListener('close', () => {
      speechSynthesis.cancel();
      this.boxes[0]?.focus();
    }, { once: true });
    this.whyBox.showModal();
    close.focus();
    this.speak(explanation.spoken);
  }

  private placeTable(explanation: Explanation): HTMLTableElement {
    const table = element('table', 'PlaceTable');
    table.append(element('caption', undefined, texts.kPracticeTable));
    const head = element('tr');
    head.append(element('td'));
    for (const column of explanation.table.columns) {
      const cell = element('th', undefined, column.label);
      cell.scope = 'col';
      if (column.unit) cell.className = 'unit';
      head.append(cell);
    }
    table.append(element('thead'));
    table.tHead!.append(head);
    const body = element('tbody');
    const roles = { given: texts.kPracticeGivenRow, answer: texts.kPracticeAnswerRow, typed: texts.kPracticeTypedRow };
    for (const row of explanation.table.rows) {
      const line = element('tr');
      line.className = row.role;
      const name = element('th', undefined, `${roles[row.role]} ${row.text}`);
      name.scope = 'row';
      line.append(name);
      row.digits.forEach((digit, column) => {
        const cell = element('td', undefined, digit);
        if (column === row.pointAfter) cell.dataset.point = 'true';
        line.append(cell);
      });
      body.append(line);
    }
    table.append(body);
    return table;
  }

  private showPicture(file: string, name: string): void {
    const { value } = this.assets.picture(file);
    this.picture.setAttribute('aria-label', name);
    const drawing = this.picture.getContext('2d');
    if (!drawing) return;
    drawing.clearRect(0, 0, this.picture.width, this.picture.height);
    if (value) {
      const scale = Math.min(this.picture.width / value.width, this.picture.height / value.height);
      drawing.drawImage(value, 0, 0, value.width * scale, value.height * scale);
    }
  }

  // The texts for the ear in turn, in a Japanese voice where the device has one.
  private speak(lines: string[]): void {
    if (!this.readAloud || typeof speechSynthesis === 'undefined') return;
    speechSynthesis.cancel();
    const voice = speechSynthesis.getVoices().find((one) => one.lang.replace('_', '-').startsWith('ja'));
    for (const line of lines) {
      const utterance = new SpeechSynthesisUtterance(line);
      utterance.lang = 'ja-JP';
      if (voice) utterance.voice = voice;
      speechSynthesis.speak(utterance);
    }
  }

  private rubyElement<K extends keyof HTMLElementTagNameMap>(tag: K, text: string): HTMLElementTagNameMap[K] {
    const made = element(tag);
    this.rubyInto(made, text);
    return made;
  }

  // The text with furigana over the kanji above the year, as the module marks them.
  private rubyInto(into: HTMLElement, text: string): void {
    this.rubyTexts.set(into, text);
    const runs: RubyRun[] = this.furigana && this.year > 0 ? this.core.ruby(text, this.year) : [{ text }];
    into.replaceChildren(...runs.map((run) => {
      if (!run.ruby) return document.createTextNode(run.text);
      const ruby = element('ruby', undefined, run.text);
      ruby.append(element('rt', undefined, run.ruby));
      return ruby;
    }));
  }

  private drawRubyTexts(): void {
    for (const [into, text] of this.rubyTexts) {
      if (into.isConnected) this.rubyInto(into, text);
      else this.rubyTexts.delete(into);
    }
  }
}
