// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The teacher's classes on the teacher's device, in the browser's IndexedDB:
// database `soratoko-class`, apart from a pupil's records on a shared
// device. Store `classes` (id, name), store `handIns` (each file or QR code
// as it was given, under its class, read into the class module anew each
// time the class is opened, one at a time) and store `sent` (the ids of the statements a
// learning record store took, by class and store). Erasing a class takes all
// three.
import { KeptDatabase, openDatabase } from './kept_database';

const DATABASE = 'soratoko-class';
const VERSION = 1;
const CLASSES = 'classes';
const HAND_INS = 'handIns';
const SENT = 'sent';

export interface KeptClass {
  id: number;
  name: string;
}

// A hand-in file as given (kept as the file itself, which the browser
// stores without reading it into the page) or a QR code's text.
export interface KeptHandIn {
  classId: number;
  name: string;
  source: 'file' | 'code';
  file?: Blob;
  text?: string;
  addedAt: number;
}

export class ClassStore extends KeptDatabase {
  static async open(): Promise<ClassStore> {
    return new ClassStore(await openDatabase(DATABASE, VERSION, (database, oldVersion) => {
      if (oldVersion < 1) {
        database.createObjectStore(CLASSES, { keyPath: 'id', autoIncrement: true });
        database.createObjectStore(HAND_INS, { autoIncrement: true }).createIndex('classId', 'classId');
        database.createObjectStore(SENT, { keyPath: ['classId', 'store', 'id'] }).createIndex('classId', 'classId');
      }
    }));
  }

  async classes(): Promise<KeptClass[]> {
    return (await this.read(CLASSES, (store) => store.getAll())) as KeptClass[];
  }

  async addClass(name: string): Promise<KeptClass> {
    let id = 0;
    await this.write(CLASSES, (store) => {
      const request = store.add({ name });
      request.onsuccess = () => { id = request.result as number; };
      return request;
    });
    return { id, name };
  }

  // The class's hand-ins in the order given. A file's bytes are read as
  // each is taken, not all at once.
  async handIns(classId: number): Promise<KeptHandIn[]> {
    return (await this.read(HAND_INS, (store) => store.index('classId').getAll(classId))) as KeptHandIn[];
  }

  // The files of one adding, in one transaction: all of them or none.
  async addHandIns(handIns: KeptHandIn[]): Promise<void> {
    if (handIns.length === 0) return;
    await this.write(HAND_INS, (store) => {
      let last: IDBRequest | undefined;
      for (const handIn of handIns) last = store.add(handIn);
      return last!;
    });
  }

  // The statements a store (by its statements address) took of the class.
  async sentIds(classId: number, storeAddress: string): Promise<Set<string>> {
    const range = IDBKeyRange.bound([classId, storeAddress, ''], [classId, storeAddress, '\uffff']);
    const sent = (await this.read(SENT, (store) => store.getAllKeys(range))) as [number, string, string][];
    return new Set(sent.map(([, , id]) => id));
  }

  async markSent(classId: number, storeAddress: string, ids: string[]): Promise<void> {
    if (ids.length === 0) return;
    await this.write(SENT, (store) => {
      let last: IDBRequest | undefined;
      for (const id of ids) last = store.put({ classId, store: storeAddress, id });
      return last!;
    });
  }

  // The class, its hand-ins and what was sent of it.
  async eraseClass(classId: number): Promise<void> {
    await this.write(CLASSES, (store) => store.delete(classId));
    for (const name of [HAND_INS, SENT]) {
      const keys = (await this.read(name, (store) => store.index('classId').getAllKeys(classId))) as IDBValidKey[];
      if (keys.length > 0) {
        await this.write(name, (store) => {
          let last: IDBRequest | undefined;
          for (const key of keys) last = store.delete(key);
          return last!;
        });
      }
    }
  }
}
