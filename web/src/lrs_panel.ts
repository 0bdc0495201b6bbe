// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The class page's way to a Learning Record Store: its address, key and
// secret, a button that sends the class's statements not sent before, the
// progress, and what the store took, refused (each statement with the
// store's message) or where the send stopped. The key and secret live in
// their fields only, for as long as the page is open: nothing here keeps
// them, and the browser is asked not to.
import texts from 'generated:texts';
import { sendStatements, statementsUrl, type SendResult, type SendStop, type StopReason } from './lrs_sender';

export interface LrsClass {
  // Every statement of the class, as JSON texts.
  statements: () => string[];
  // The ids sent before to the store at this statements address (another
  // store has none of them).
  sentIds: (store: string) => Promise<Set<string>>;
  markSent: (store: string, ids: string[]) => Promise<void>;
}

const STOPPED: Record<StopReason, string> = {
  network: texts.kLrsStoppedNetwork,
  key: texts.kLrsStoppedKey,
  address: texts.kLrsStoppedAddress,
  store: texts.kLrsStoppedStore,
  answer: texts.kLrsStoppedAnswer,
};

function element<K extends keyof HTMLElementTagNameMap>(tag: K, id?: string, text?: string): HTMLElementTagNameMap[K] {
  const made = document.createElement(tag);
  if (id) made.id = id;
  if (text !== undefined) made.textContent = text;
  return made;
}

const counted = (n: number) => `${n}${texts.kLrsCount}`;

// What a statement of ours is about, for the list of refused ones: its
// verb and its question or kind, as the records module names them.
function shownStatement(text: string): string {
  try {
    const statement = JSON.parse(text);
    const display = (map: unknown) => (map && typeof map === 'object' ? Object.values(map as Record<string, unknown>)
      .find((value) => typeof value === 'string') as string | undefined : undefined);
    return [display(statement?.verb?.display), display(statement?.object?.definition?.name)].filter(Boolean).join(' ');
  } catch {
    return '';
  }
}

export class LrsPanel {
  readonly element: HTMLElement;
  private readonly endpointField: HTMLInputElement;
  private readonly keyField: HTMLInputElement;
  private readonly secretField: HTMLInputElement;
  private readonly sendButton: HTMLButtonElement;
  private readonly status: HTMLElement;
  private readonly outcome: HTMLElement;
  private sending = false;
  // How many sends have ended, for the tests to wait on.
  private sends = 0;

  constructor(private readonly taught: LrsClass) {
    this.element = element('section', 'Lrs');
    this.element.className = 'lrs';
    const heading = element('h2', 'LrsTitle', texts.kLrsTitle);
    this.element.setAttribute('aria-labelledby', heading.id);

    // A form, so that Enter in a field sends; it is never submitted.
    const form = element('form', 'LrsForm');
    form.noValidate = true;
    form.addEventListener('submit', (event) => {
      event.preventDefault();
      void this.send();
    });
    this.endpointField = this.field(form, 'LrsEndpoint', texts.kLrsEndpoint, 'url');
    this.endpointField.placeholder = texts.kLrsEndpointExample;
    this.endpointField.spellcheck = false;
    this.keyField = this.field(form, 'LrsKey', texts.kLrsKey, 'text');
    this.secretField = this.field(form, 'LrsSecret', texts.kLrsSecret, 'password');
    const note = element('p', 'LrsKeptNote', texts.kLrsKeptNote);
    for (const field of [this.keyField, this.secretField]) field.setAttribute('aria-describedby', note.id);
    this.sendButton = element('button', 'LrsSend', texts.kLrsSend);
    this.sendButton.type = 'submit';
    form.append(note, this.sendButton);

    this.status = element('p', 'LrsStatus');
    this.status.setAttribute('role', 'status');
    this.outcome = element('div', 'LrsOutcome');
    this.element.append(heading, form, this.status, this.outcome);
  }

  private field(into: HTMLElement, id: string, label: string, type: 'url' | 'text' | 'password'): HTMLInputElement {
    const row = element('div');
    row.className = 'field';
    const caption = element('label', undefined, label);
    const input = element('input', id);
    input.type = type;
    input.autocomplete = 'off';
    input.autocapitalize = 'off';
    caption.htmlFor = id;
    row.append(caption, input);
    into.append(row);
    return input;
  }

  private async send(): Promise<void> {
    // The button stays focusable while a send is under way, so that the
    // keyboard keeps its place; a second press waits for nothing.
    if (this.sending) return;
    const store = { endpoint: this.endpointField.value.trim(), key: this.keyField.value, secret: this.secretField.value };
    this.outcome.replaceChildren();
    if (statementsUrl(store.endpoint) === null) {
      this.ended(texts.kLrsBadEndpoint, this.endpointField);
      return;
    }
    if (!store.key || !store.secret) {
      this.ended(texts.kLrsNoKey, store.key ? this.secretField : this.keyField);
      return;
    }
    const statements = this.taught.statements();
    if (statements.length === 0) {
      this.ended(texts.kLrsNothing);
      return;
    }
    this.sending = true;
    this.sendButton.setAttribute('aria-disabled', 'true');
    try {
      const sent = await this.taught.sentIds(statementsUrl(store.endpoint)!);
      const result = await sendStatements(store, statements, sent, ({ done, total }) => {
        this.status.textContent = `${texts.kLrsProgressHead}${total}${texts.kLrsProgressOf}${done}${texts.kLrsProgressTail}`;
      });
      let marked = true;
      if (result.taken.length > 0) {
        try {
          await this.taught.markSent(statementsUrl(store.endpoint)!, result.taken);
        } catch {
          marked = false;
        }
      }
      this.show(result, marked);
    } finally {
      this.sending = false;
      this.sendButton.removeAttribute('aria-disabled');
    }
  }

  private ended(message: string, field?: HTMLInputElement): void {
    this.status.textContent = message;
    field?.focus();
    this.element.dataset.sends = String(++this.sends);
  }

  private show(result: SendResult, marked: boolean): void {
    const { taken, held, refused, skipped, stopped } = result;
    const nothingSent = taken.length === 0 && refused.length === 0 && stopped === null;
    const lines: [string, string][] = [];
    if (taken.length > 0 || !nothingSent) lines.push(['LrsTaken', `${texts.kLrsTaken}${counted(taken.length)}`]);
    if (held.length > 0) lines.push(['LrsHeld', `${texts.kLrsHeld}${counted(held.length)}`]);
    if (skipped > 0) lines.push(['LrsSkipped', `${texts.kLrsSkipped}${counted(skipped)}`]);
    if (refused.length > 0) lines.push(['LrsRefusedCount', `${texts.kLrsRefused}${counted(refused.length)}`]);
    const summary = element('ul', 'LrsSummary');
    for (const [id, line] of lines) summary.append(element('li', id, line));
    this.outcome.append(summary);
    if (refused.length > 0) this.outcome.append(this.refusals(result));
    if (stopped) this.outcome.append(this.stop(stopped));
    if (!marked) this.outcome.append(element('p', 'LrsNotMarked', texts.kLrsNotMarked));
    const said = nothingSent ? texts.kLrsAllSentBefore : stopped ? STOPPED[stopped.reason] : texts.kLrsDone;
    this.ended(said);
  }

  private refusals({ refused }: SendResult): HTMLElement {
    const list = element('ul', 'LrsRefused');
    list.setAttribute('aria-label', texts.kLrsRefusedList);
    for (const { id, statement, message } of refused) {
      const item = element('li');
      item.dataset.id = id;
      const what = [id, shownStatement(statement)].filter(Boolean).join(' ');
      item.append(element('span', undefined, what), element('span', undefined,
        id ? `${texts.kLrsStoreSays}${message}` : texts.kLrsNotStatement));
      list.append(item);
    }
    return list;
  }

  private stop(stopped: SendStop): HTMLElement {
    const made = element('div', 'LrsStopped');
    made.append(element('p', undefined, STOPPED[stopped.reason]));
    // A message only where the store answered: the browser's own says nothing to a teacher.
    if (stopped.status !== null && stopped.message) made.append(element('p', 'LrsStoreMessage', `${texts.kLrsStoreSays}${stopped.message}`));
    made.append(element('p', undefined, texts.kLrsRestLater));
    return made;
  }
}
