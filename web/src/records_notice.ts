// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What the drill page says, in its corner beside the maker's link, when the
// device cannot keep the records now; nothing when it can. It is a status
// region, there from the start, so a screen reader tells each message once,
// as it comes, and the quiz is never held up by it.
import texts from 'generated:texts';
import { type KeepingTrouble } from './record_keeping';

const MESSAGES: Record<KeepingTrouble, string> = {
  refused: texts.kRecordsRefused,
  full: texts.kRecordsFull,
  newer: texts.kRecordsNewer,
};

export class RecordsNotice {
  readonly element: HTMLElement;

  constructor() {
    this.element = document.createElement('p');
    this.element.id = 'RecordsNotice';
    this.element.setAttribute('role', 'status');
  }

  show(trouble: KeepingTrouble | undefined): void {
    const text = trouble === undefined ? '' : MESSAGES[trouble];
    if (this.element.textContent !== text) this.element.textContent = text;
  }
}
