// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// 先生に出す: a box in which the pupil chooses the period and the files, then
// hands them in through the device's share sheet where the browser can share
// files, else saves each through a link of its own. Once every file has gone,
// the moment they were made is kept as the last hand-in.
import texts from 'generated:texts';
import { PERIOD_CHOICES, periodOf, type PeriodChoice } from './record_periods';
import type { RecordsCore } from './records_core';
import { cardPng } from './result_card';

export interface HandInStore {
  lastHandIn(): Promise<number | null>;
  setLastHandIn(ms: number): Promise<void>;
}

type FileChoice = 'statements' | 'csv' | 'card';

const FILE_CHOICES: { choice: FileChoice; label: string; needs: 'records_statements' | 'records_csv' | 'records_card' }[] = [
  { choice: 'statements', label: texts.kHandInStatements, needs: 'records_statements' },
  { choice: 'csv', label: texts.kHandInTable, needs: 'records_csv' },
  { choice: 'card', label: texts.kHandInCard, needs: 'records_card' },
];

function element<K extends keyof HTMLElementTagNameMap>(tag: K, id?: string, text?: string): HTMLElementTagNameMap[K] {
  const made = document.createElement(tag);
  if (id) made.id = id;
  if (text !== undefined) made.textContent = text;
  return made;
}

// The day as the device counts it, 2026-12-30.
export function localDay(ms: number): string {
  const day = new Date(ms);
  const two = (n: number) => String(n).padStart(2, '0');
  return `${day.getFullYear()}-${two(day.getMonth() + 1)}-${two(day.getDate())}`;
}

// soratoko-<組・番 or name>-<day>: what no file system refuses in a name
// becomes a hyphen, blanks an underscore.
export function handInFileStem(group: string, name: string, madeAt: number): string {
  const who = (group.trim() || name.trim()).replace(/[\\/:*?"<>|\u0000-\u001f\u007f]/g, '-').replace(/[\s\u3000]+/g, '_');
  return who ? `soratoko-${who}-${localDay(madeAt)}` : `soratoko-${localDay(madeAt)}`;
}

export class HandInDialog {
  private readonly dialog: HTMLDialogElement;
  private readonly periods = new Map<PeriodChoice, HTMLInputElement>();
  private readonly fileBoxes = new Map<FileChoice, HTMLInputElement>();
  private readonly made: HTMLElement;
  private readonly message: HTMLElement;
  private readonly makeButton: HTMLButtonElement;
  private urls: string[] = [];
  private returnFocus: HTMLElement | null = null;

  // who: the pupil's 組・番 and name as the page has them now.
  constructor(private readonly core: RecordsCore, private readonly store: HandInStore,
    private readonly who: () => { group: string; name: string }, private readonly handedIn: (at: number) => void) {
    this.dialog = element('dialog', 'HandInDialog');
    this.dialog.className = 'hand-in';
    const heading = element('h2', 'HandInTitle', texts.kHandIn);
    this.dialog.setAttribute('aria-labelledby', heading.id);

    const period = element('fieldset', 'HandInPeriod');
    period.append(element('legend', undefined, texts.kRecordsPeriod));
    for (const { choice, label } of PERIOD_CHOICES) {
      const row = element('label');
      const radio = element('input', `HandInPeriod-${choice}`);
      radio.type = 'radio';
      radio.name = 'hand-in-period';
      radio.value = choice;
      row.append(radio, label);
      period.append(row);
      this.periods.set(choice, radio);
    }

    const files = element('fieldset', 'HandInFiles');
    files.append(element('legend', undefined, texts.kHandInFiles));
    for (const { choice, label, needs } of FILE_CHOICES) {
      // A file whose export this build lacks is not offered.
      if (!core.has(needs)) continue;
      const row = element('label');
      const box = element('input', `HandInFile-${choice}`);
      box.type = 'checkbox';
      box.checked = true;
      row.append(box, label);
      files.append(row);
      this.fileBoxes.set(choice, box);
    }

    this.message = element('p', 'HandInMessage');
    this.message.setAttribute('role', 'status');
    this.made = element('div', 'HandInMade');
    const buttons = element('div');
    buttons.className = 'dialog-buttons';
    this.makeButton = element('button', 'HandInMake', texts.kHandInMake);
    this.makeButton.type = 'button';
    this.makeButton.addEventListener('click', () => void this.make());
    const close = element('button', 'HandInClose', texts.kHandInClose);
    close.type = 'button';
    close.addEventListener('click', () => this.close());
    buttons.append(this.makeButton, close);
    this.dialog.append(heading, period, files, buttons, this.message, this.made);
    this.dialog.addEventListener('close', () => this.closed());
    // Anything changed asks for the files anew.
    this.dialog.addEventListener('change', () => this.forget());
    document.body.append(this.dialog);
  }

  async open(): Promise<void> {
    this.returnFocus = document.activeElement as HTMLElement | null;
    this.periods.get('sinceHandIn')!.checked = true;
    this.forget();
    this.dialog.showModal();
    this.periods.get('sinceHandIn')!.focus();
  }

  private close(): void {
    this.dialog.close();
  }

  private closed(): void {
    this.forget();
    this.returnFocus?.focus();
  }

  private forget(): void {
    for (const url of this.urls) URL.revokeObjectURL(url);
    this.urls = [];
    this.made.replaceChildren();
    this.message.textContent = '';
  }

  private chosenPeriod(): PeriodChoice {
    return [...this.periods].find(([, radio]) => radio.checked)?.[0] ?? 'sinceHandIn';
  }

  private async make(): Promise<void> {
    this.forget();
    const chosen = [...this.fileBoxes].filter(([, box]) => box.checked).map(([choice]) => choice);
    if (chosen.length === 0) {
      this.message.textContent = texts.kHandInChooseFile;
      return;
    }
    const madeAt = Date.now();
    const { from, to } = periodOf(this.chosenPeriod(), madeAt, await this.store.lastHandIn());
    const { group, name } = this.who();
    const stem = handInFileStem(group, name, madeAt);
    const files: File[] = [];
    for (const choice of chosen) {
      if (choice === 'statements') {
        files.push(new File([this.core.statements(from, to)], `${stem}.json`, { type: 'application/json' }));
      } else if (choice === 'csv') {
        files.push(new File([this.core.csv(from, to)], `${stem}.csv`, { type: 'text/csv' }));
      } else {
        files.push(new File([await cardPng(this.core.card(from, to))], `${stem}.png`, { type: 'image/png' }));
      }
    }
    // The share sheet needs a press of its own: the files took a moment,
    // and a browser lets a page share only right after a press.
    if (typeof navigator.canShare === 'function' && navigator.canShare({ files })) {
      const share = element('button', 'HandInShare', texts.kHandInShare);
      share.type = 'button';
      share.addEventListener('click', () => {
        navigator.share({ files }).then(() => this.done(madeAt), () => {});
      });
      this.made.append(share);
      share.focus();
      return;
    }
    this.message.textContent = texts.kHandInSaveEach;
    const list = element('ul', 'HandInLinks');
    const saved = new Set<string>();
    for (const file of files) {
      const url = URL.createObjectURL(file);
      this.urls.push(url);
      const link = element('a', undefined, `${texts.kHandInSave}：${file.name}`);
      link.href = url;
      link.download = file.name;
      link.addEventListener('click', () => {
        saved.add(file.name);
        if (saved.size === files.length) void this.done(madeAt);
      });
      const item = element('li');
      item.append(link);
      list.append(item);
    }
    this.made.append(list);
    (list.querySelector('a') as HTMLElement).focus();
  }

  private async done(madeAt: number): Promise<void> {
    await this.store.setLastHandIn(madeAt);
    this.message.textContent = texts.kHandInDone;
    this.handedIn(madeAt);
  }
}
