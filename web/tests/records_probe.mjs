// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What the records tests put into the browser and read off the records page,
// as script bodies that every driver runs in the page (their `arguments`
// given by the driver), and the records of quizzes in the form the drill
// page keeps them.

// Puts records (arguments[0]) into the store the records page has opened,
// as the drill page keeps them; resolves with their number.
export const KEEP_RECORDS = `return new Promise((resolve, reject) => {
  const opening = indexedDB.open('soratoko');
  opening.onerror = () => reject(opening.error);
  opening.onsuccess = () => {
    const transaction = opening.result.transaction('records', 'readwrite');
    for (const record of arguments[0]) transaction.objectStore('records').put(record);
    transaction.oncomplete = () => { opening.result.close(); resolve(arguments[0].length); };
    transaction.onerror = () => reject(transaction.error);
  };
});`;

// How many records the store holds.
export const RECORD_COUNT = `return new Promise((resolve, reject) => {
  const opening = indexedDB.open('soratoko');
  opening.onerror = () => reject(opening.error);
  opening.onsuccess = () => {
    const counting = opening.result.transaction('records').objectStore('records').count();
    counting.onsuccess = () => { opening.result.close(); resolve(counting.result); };
  };
});`;

// A table of the page as its rows of cell texts, without the header row; null when not shown.
export const TABLE = `const table = document.getElementById(arguments[0]);
if (!table) return null;
return [...table.tBodies[0].rows].map((row) => [...row.cells].map((cell) => cell.textContent));`;

// The notices the page shows, by id.
export const NOTICES = `return [...document.querySelectorAll('#RecordsNotices .notice')].map((notice) => [notice.id, notice.textContent]);`;

// Every control a pupil can reach, with its size and the name a screen
// reader gives it (its label, aria-label or text).
export const CONTROLS = `return [...document.querySelectorAll('a[href], button, input, select')].filter((e) => e.offsetParent !== null)
  .map((e) => {
    const box = e.getBoundingClientRect();
    const labelled = e.labels && e.labels.length > 0 ? e.labels[0].textContent : '';
    return { id: e.id, tag: e.localName, width: box.width, height: box.height,
      name: (e.getAttribute('aria-label') || labelled || e.textContent).trim() };
  });`;

// Whether the page is no wider than its window, as a phone shows it.
export const FITS = 'return document.documentElement.scrollWidth <= document.documentElement.clientWidth;';

// The open box: its title and text and its buttons' captions, or null.
export const OPEN_BOX = `const d = document.querySelector('dialog[open]');
if (!d) return null;
return { id: d.id, title: (d.querySelector('.box-title, h2') || {}).textContent,
  text: (d.querySelector('.box-text') || {}).textContent, buttons: [...d.querySelectorAll('button')].map((b) => b.textContent) };`;

export const FOCUSED = 'return document.activeElement ? (document.activeElement.id || document.activeElement.textContent) : null;';

// A quiz's records as the drill page keeps them: its start, each question
// with every answer typed to it (the last right, unless the question was
// revealed), and its end when it was finished. `answers` per question:
// the texts typed in turn.
export function quizRecords({ quiz, kind, time, zone = 540, whole = false, questions, finished = true }) {
  const records = [];
  let step = 0;
  let at = time;
  const common = () => ({ v: 1, quiz, step: step++, time: at, zone, kind });
  records.push({ ...common(), type: 'start', total: questions.length, whole });
  let correct = 0;
  questions.forEach(({ question, answer, value, unit, typed, revealed = false }, index) => {
    const asked = { number: index + 1, question, answer, value, unit };
    at += 1000;
    records.push({ ...common(), type: 'question', ...asked });
    typed.forEach((text, attempt) => {
      at += 3000;
      const right = text === answer;
      if (right && attempt === 0) correct += 1;
      records.push({ ...common(), type: 'answer', ...asked, typed: text, right, first: attempt === 0, ms: 3000 * (attempt + 1) });
    });
    if (revealed) {
      at += 1000;
      records.push({ ...common(), type: 'reveal', ...asked });
    }
  });
  if (finished) {
    at += 1000;
    records.push({ ...common(), type: 'end', correct, asked: questions.length,
      rate: Math.round((100 * correct) / questions.length) });
  }
  return records;
}

// The pupil the store keeps, as the records page passes it on.
export const KEPT_PUPIL = `return new Promise((resolve, reject) => {
  const opening = indexedDB.open('soratoko');
  opening.onerror = () => reject(opening.error);
  opening.onsuccess = () => {
    const store = opening.result.transaction('pupil').objectStore('pupil');
    const kept = {};
    const keys = ['name', 'group', 'device', 'lastHandIn'];
    keys.forEach((key) => {
      const reading = store.get(key);
      reading.onsuccess = () => {
        kept[key] = reading.result === undefined ? null : reading.result;
        if (Object.keys(kept).length === keys.length) { opening.result.close(); resolve(kept); }
      };
    });
  };
});`;
