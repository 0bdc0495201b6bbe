// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The pupil's records on the device, in the browser's IndexedDB: database
// `soratoko`, store `records` (one object a step, named by its quiz and step,
// indexed by time) and store `pupil` (name, group, device and lastHandIn
// under those keys, and the browser's answer to persist() under
// `persisted`). Each record is written in a transaction of its own and
// committed at once, durably where the browser lets a page ask for it, so
// that what has been judged is kept however the visit ends.
//
// A later version of the site raises the database's version and upgrades it
// step by step in onupgradeneeded, never deleting what is kept; an older
// version meets a newer database as StorageNewer and leaves it untouched.

import { KeptDatabase, openDatabase } from './kept_database';

export { StorageFull, StorageNewer, StorageRefused } from './kept_database';

const DATABASE = 'soratoko';
const VERSION = 1;
const RECORDS = 'records';
const PUPIL = 'pupil';

export interface Pupil {
  name: string;
  group: string;
  device: string;
  lastHandIn: number | null;
}

// crypto.randomUUID came to Safari in 15.4.
function newDeviceId(): string {
  if (typeof crypto.randomUUID === 'function') return crypto.randomUUID();
  const bytes = crypto.getRandomValues(new Uint8Array(16));
  bytes[6] = (bytes[6] & 0x0f) | 0x40;
  bytes[8] = (bytes[8] & 0x3f) | 0x80;
  const hex = [...bytes].map((byte) => byte.toString(16).padStart(2, '0')).join('');
  return `${hex.slice(0, 8)}-${hex.slice(8, 12)}-${hex.slice(12, 16)}-${hex.slice(16, 20)}-${hex.slice(20)}`;
}

export class RecordStore extends KeptDatabase {
  private persistenceAsked = false;

  static async open(): Promise<RecordStore> {
    return new RecordStore(await openDatabase(DATABASE, VERSION, (database, oldVersion) => {
      // Each version's step, from the version the device had.
      if (oldVersion < 1) {
        database.createObjectStore(RECORDS, { keyPath: ['quiz', 'step'] }).createIndex('time', 'time');
        database.createObjectStore(PUPIL);
      }
    }));
  }

  // One record, committed before the promise resolves. A step already kept
  // under its quiz and step (a write that was taken before its answer was
  // lost) counts as kept, and is never written over.
  async keep(record: object): Promise<void> {
    await this.write(RECORDS, (store) => store.add(record), true);
    if (!this.persistenceAsked) {
      this.persistenceAsked = true;
      void this.askPersistence();
    }
  }

  // Every record, by time, then quiz, then step: an index's entries of the
  // same time come in the order of their keys.
  async all(): Promise<object[]> {
    return this.read(RECORDS, (store) => store.index('time').getAll()) as Promise<object[]>;
  }

  // The records go; the pupil stays.
  async clear(): Promise<void> {
    await this.write(RECORDS, (store) => store.clear());
  }

  // The pupil as set on this device; its id is made on first use and kept.
  async pupil(): Promise<Pupil> {
    const [name, group, device, lastHandIn] = await Promise.all(
      ['name', 'group', 'device', 'lastHandIn'].map((key) => this.read(PUPIL, (store) => store.get(key))));
    let kept = device;
    if (typeof kept !== 'string') {
      // Two pages making one at once keep the first.
      await this.write(PUPIL, (store) => store.add(newDeviceId(), 'device'), true);
      kept = await this.read(PUPIL, (store) => store.get('device'));
    }
    return { name: typeof name === 'string' ? name : '', group: typeof group === 'string' ? group : '', device: kept as string,
      lastHandIn: typeof lastHandIn === 'number' ? lastHandIn : null };
  }

  async setPupil(pupil: { name: string; group: string }): Promise<void> {
    await this.write(PUPIL, (store) => {
      store.put(pupil.name, 'name');
      return store.put(pupil.group, 'group');
    });
  }

  async setLastHandIn(ms: number): Promise<void> {
    await this.write(PUPIL, (store) => store.put(ms, 'lastHandIn'));
  }

  // The browser's answer when the drill page asked it to keep the site's
  // storage through a shortage of space, or what it holds now when it was
  // never asked; undefined where it has no such thing.
  async persisted(): Promise<boolean | undefined> {
    if (typeof navigator.storage?.persist !== 'function') return undefined;
    const answer = await this.read(PUPIL, (store) => store.get('persisted'));
    return typeof answer === 'boolean' ? answer : navigator.storage.persisted();
  }

  // Asked once a visit, at the first record kept: by then the pupil has
  // drilled here, which some browsers weigh in their answer.
  private async askPersistence(): Promise<void> {
    if (typeof navigator.storage?.persist !== 'function') return;
    try {
      const answer = await navigator.storage.persist();
      await this.write(PUPIL, (store) => store.put(answer, 'persisted'));
    } catch (error) {
      console.warn('no answer to persist():', error);
    }
  }

}
