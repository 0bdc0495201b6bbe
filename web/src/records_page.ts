// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The pupil's records page, きろく: the days and kinds played, the chart of
// scores, the questions most often got wrong with their right answers, each
// kind's figures, the QR code of the summary, the pupil's name and 組・番,
// and the way to hand the records in or delete them. Every figure and text
// made of the records is the records module's; the page lays them out.
import texts from 'generated:texts';
import { showBox } from './page_dialogs';
import { HandInDialog } from './hand_in_dialog';
import { qrCodeSvg } from './qr_code';
import { PERIOD_CHOICES, periodOf, type Period, type PeriodChoice } from './record_periods';
import type { Pupil, RecordStore } from './record_store';
import { chartSection, daysSection, element, kindsSection, missedSection, section } from './figures_view';
import type { RecordsCore } from './records_core';

// What made returns, its time measured as "records: <name>".
function measured<T>(name: string, made: () => T): T {
  const start = performance.now();
  const result = made();
  performance.measure(`records: ${name}`, { start });
  return result;
}

// What the page shows of the store: every record, the pupil, and whether
// the browser keeps the store through a shortage of space.
export interface Kept {
  records: object[];
  pupil: Pupil;
  persisted: boolean | undefined;
}

export async function readKept(store: RecordStore): Promise<Kept> {
  const reading = performance.now();
  const [records, pupil, persisted] = await Promise.all([store.all(), store.pupil(), store.persisted()]);
  performance.measure('records: store', { start: reading });
  return { records, pupil, persisted };
}

export class RecordsPage {
  private readonly notices: HTMLElement;
  private readonly periodBox: HTMLSelectElement;
  private readonly figuresArea: HTMLElement;
  private readonly qrArea: HTMLElement;
  private readonly nameField: HTMLInputElement;
  private readonly groupField: HTMLInputElement;
  private readonly status: HTMLElement;
  private readonly handIn: HandInDialog | undefined;
  private qrWatch: IntersectionObserver | undefined;
  private lastHandIn: number | null = null;
  private device = '';
  // How many times the figures were shown, for the tests to wait on.
  private shown = 0;

  // root: the page's <main>; store: undefined where the browser keeps nothing.
  constructor(private readonly core: RecordsCore, private readonly store: RecordStore | undefined, root: HTMLElement) {
    this.notices = element('div', 'RecordsNotices');
    this.status = element('p', 'RecordsStatus');
    this.status.setAttribute('role', 'status');

    const pupil = section('Pupil', texts.kRecordsPupil);
    this.nameField = this.field(pupil, 'NameField', texts.kRecordsName, 'name');
    this.groupField = this.field(pupil, 'GroupField', texts.kRecordsGroup, 'off');
    this.groupField.placeholder = texts.kRecordsGroupExample;
    pupil.append(element('p', 'PupilKept', texts.kRecordsPupilKept));
    for (const field of [this.nameField, this.groupField]) {
      field.setAttribute('aria-describedby', 'PupilKept');
      field.addEventListener('input', () => {
        void this.keepPupil();
        // The QR code's text holds the pupil.
        if (this.qrArea.querySelector('svg')) this.drawQrCode();
      });
    }

    const choices = element('div', 'PeriodRow');
    const periodLabel = element('label', undefined, texts.kRecordsPeriod);
    this.periodBox = element('select', 'PeriodBox');
    periodLabel.htmlFor = this.periodBox.id;
    for (const { choice, label } of PERIOD_CHOICES) this.periodBox.append(new Option(label, choice));
    this.periodBox.value = 'everything';
    this.periodBox.addEventListener('change', () => this.show());
    choices.append(periodLabel, this.periodBox);
    const handInButton = element('button', 'HandInButton', texts.kHandIn);
    handInButton.type = 'button';
    if (store && core.has('records_pupil')) {
      this.handIn = new HandInDialog(core, { lastHandIn: async () => this.lastHandIn, setLastHandIn: (ms) => store.setLastHandIn(ms) },
        () => ({ group: this.groupField.value, name: this.nameField.value }), (at) => { this.lastHandIn = at; });
      handInButton.addEventListener('click', () => {
        this.core.setPupil(this.pupilForCore());
        void this.handIn!.open();
      });
      choices.append(handInButton);
    }

    this.figuresArea = element('div', 'Figures');
    this.qrArea = section('QrCode', texts.kRecordsQrCode);

    const deleting = element('div', 'DeleteRow');
    const deleteButton = element('button', 'DeleteButton', texts.kRecordsDelete);
    deleteButton.type = 'button';
    deleteButton.addEventListener('click', () => void this.deleteAll());
    deleting.append(deleteButton);
    if (!store) deleteButton.disabled = true;

    const header = element('header');
    header.append(element('h1', undefined, texts.kRecordsTitle));
    const back = element('a', 'ToTheDrill', texts.kToTheDrill);
    back.href = './';
    header.append(back);
    root.before(header);
    root.append(this.notices, pupil, choices, this.status, this.figuresArea, this.qrArea, deleting);
  }

  private field(into: HTMLElement, id: string, label: string, autocomplete: AutoFill): HTMLInputElement {
    const row = element('div');
    row.className = 'field';
    const caption = element('label', undefined, label);
    const input = element('input', id);
    input.type = 'text';
    input.autocomplete = autocomplete;
    input.maxLength = 64;
    caption.htmlFor = id;
    row.append(caption, input);
    into.append(row);
    return input;
  }

  // Shows what the store holds, as read by readKept.
  async open(reading: Promise<Kept | undefined>): Promise<void> {
    const kept = await reading;
    if (!kept) {
      this.notice(texts.kRecordsStoreRefused);
      this.core.read([]);
      this.show();
      return;
    }
    const { records, pupil, persisted } = kept;
    this.nameField.value = pupil.name;
    this.groupField.value = pupil.group;
    this.device = pupil.device;
    this.lastHandIn = pupil.lastHandIn;
    if (persisted === false) this.notice(texts.kRecordsNotKept).id = 'NotKept';
    const { newer, broken } = measured('module read', () => this.core.read(records));
    if (newer > 0) this.notice(`${texts.kRecordsNewerHead}${newer}${texts.kRecordsNewerTail}`).id = 'NewerRecords';
    if (broken > 0) this.notice(`${texts.kRecordsBrokenHead}${broken}${texts.kRecordsBrokenTail}`).id = 'BrokenRecords';
    this.show();
  }

  private notice(text: string): HTMLElement {
    const made = element('p', undefined, text);
    made.className = 'notice';
    this.notices.append(made);
    return made;
  }

  private period(): Period {
    return periodOf(this.periodBox.value as PeriodChoice, Date.now(), this.lastHandIn);
  }

  private pupilForCore() {
    return { name: this.nameField.value.trim(), group: this.groupField.value.trim(), homePage: location.origin,
      device: this.device };
  }

  private async keepPupil(): Promise<void> {
    await this.store?.setPupil({ name: this.nameField.value, group: this.groupField.value });
  }

  // The figures of the chosen period, and its QR code once it comes near
  // the screen: it stands below the figures, and a year's summary takes a
  // moment to make. Each part's time is measured for the benchmarks.
  private show(): void {
    const { from, to } = this.period();
    this.figuresArea.replaceChildren();
    if (this.core.has('records_figures')) {
      const figures = measured('figures', () => this.core.figures(from, to));
      if (figures.days.length === 0) {
        this.figuresArea.append(element('p', 'NoRecords', texts.kRecordsNone));
      } else {
        const chart = measured('chart', () => chartSection(this.core.has('records_chart') ? this.core.chart(from, to) : undefined));
        this.figuresArea.append(daysSection(figures), chart, missedSection(figures.missed), kindsSection(figures.kinds));
      }
    }
    this.qrArea.hidden = !this.core.has('records_summary');
    this.qrArea.querySelector('svg')?.remove();
    this.qrArea.querySelector('p')?.remove();
    this.qrWatch?.disconnect();
    if (!this.qrArea.hidden) {
      this.qrWatch = new IntersectionObserver((seen) => {
        if (!seen.some((entry) => entry.isIntersecting)) return;
        this.qrWatch!.disconnect();
        measured('qr code', () => this.drawQrCode());
      }, { rootMargin: '50% 0px' });
      this.qrWatch.observe(this.qrArea);
    }
    document.body.dataset.shown = String(++this.shown);
  }

  // The summary of the chosen period for the pupil as the fields have it now.
  private drawQrCode(): void {
    const { from, to } = this.period();
    this.core.setPupil(this.pupilForCore());
    const summary = this.core.summary(from, to);
    const widest = Math.min(document.documentElement.clientWidth - 48, 560);
    this.qrArea.querySelector('svg')?.remove();
    this.qrArea.querySelector('p')?.remove();
    const caption = element('p', 'QrCaption', texts.kRecordsQrCaption);
    const code = qrCodeSvg(summary, texts.kRecordsQrCode, widest);
    code.id = 'QrCodeImage';
    code.setAttribute('aria-describedby', caption.id);
    this.qrArea.append(code, caption);
  }

  // Asked twice; the second box's first button keeps the records.
  private async deleteAll(): Promise<void> {
    const no = { caption: texts.kRecordsDeleteNo, value: 'no' };
    const yes = { caption: texts.kRecordsDeleteYes, value: 'yes' };
    const first = await showBox(texts.kRecordsDelete, texts.kRecordsDeleteFirst, 'warning', [no, yes], 'no');
    if (first.value !== 'yes') return;
    const second = await showBox(texts.kRecordsDelete, texts.kRecordsDeleteSecond, 'warning', [no, yes], 'no');
    if (second.value !== 'yes') return;
    await this.store!.clear();
    this.core.read([]);
    this.notices.querySelectorAll('#NewerRecords, #BrokenRecords').forEach((notice) => notice.remove());
    this.show();
    this.status.textContent = texts.kRecordsDeleted;
  }
}
