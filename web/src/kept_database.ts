// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A database of the site in the browser's IndexedDB, as the pupil's records
// and the teacher's classes keep theirs: each write a transaction of its own,
// committed at once and durably where the browser lets a page ask for it,
// and a newer version of the site that asks for the database let go.

// IndexedDB cannot be opened: blocked by the browser's settings for the
// site, no IndexedDB at all, or a failing disk.
export class StorageRefused extends Error {
  constructor(message: string) {
    super(message);
    this.name = 'StorageRefused';
  }
}

// The database is of a newer version of the site than this one.
export class StorageNewer extends StorageRefused {
  constructor(message: string) {
    super(message);
    this.name = 'StorageNewer';
  }
}

// The device's or the site's quota is used up.
export class StorageFull extends Error {
  constructor(message: string) {
    super(message);
    this.name = 'StorageFull';
  }
}

export function done<T>(request: IDBRequest<T>): Promise<T> {
  return new Promise((resolve, reject) => {
    request.onsuccess = () => resolve(request.result);
    request.onerror = () => reject(request.error);
  });
}

// A failure of IndexedDB as this store tells it.
export function storageError(error: DOMException | null | undefined, closedForNewer: boolean): Error {
  const message = error ? `${error.name}: ${error.message}` : 'no reason given';
  if (error?.name === 'QuotaExceededError') return new StorageFull(message);
  if (error?.name === 'VersionError' || closedForNewer) return new StorageNewer(message);
  return new StorageRefused(message);
}

// The database `name` at `version`, each version's stores made by
// `upgrade` from the version the device had; or the failure as this store
// tells it.
export async function openDatabase(name: string, version: number,
  upgrade: (database: IDBDatabase, oldVersion: number) => void): Promise<IDBDatabase> {
  let request: IDBOpenDBRequest;
  try {
    request = indexedDB.open(name, version);
  } catch (error) {
    // No IndexedDB (a setting that switches it off), or a page that may not use it.
    throw new StorageRefused(String(error));
  }
  request.onupgradeneeded = (event) => upgrade(request.result, event.oldVersion);
  try {
    return await done(request);
  } catch (error) {
    throw storageError(error as DOMException | null, false);
  }
}

export class KeptDatabase {
  // Set when a newer version of the site asked for the database: this one
  // lets it go, and writes no more.
  protected closedForNewer = false;

  protected constructor(protected readonly database: IDBDatabase) {
    database.onversionchange = () => {
      this.closedForNewer = true;
      database.close();
    };
  }

  protected transaction(name: string, mode: IDBTransactionMode): IDBTransaction {
    if (this.closedForNewer) throw new StorageNewer('a newer version of the site has the database');
    try {
      // "strict": on disk before complete, where the browser takes the option.
      return this.database.transaction(name, mode, { durability: 'strict' });
    } catch (error) {
      throw storageError(error as DOMException, this.closedForNewer);
    }
  }

  // A write of its own, resolved once committed. With keptBefore, a record
  // already there under the same key is no failure.
  protected write(name: string, change: (store: IDBObjectStore) => IDBRequest, keptBefore = false): Promise<void> {
    const transaction = this.transaction(name, 'readwrite');
    return new Promise((resolve, reject) => {
      const request = change(transaction.objectStore(name));
      request.onerror = (event) => {
        if (keptBefore && request.error?.name === 'ConstraintError') event.preventDefault();
      };
      transaction.oncomplete = () => resolve();
      transaction.onabort = () => reject(storageError(transaction.error, this.closedForNewer));
      // Committed now rather than once the page next goes idle.
      transaction.commit?.();
    });
  }

  protected read(name: string, ask: (store: IDBObjectStore) => IDBRequest): Promise<unknown> {
    const transaction = this.transaction(name, 'readonly');
    return new Promise((resolve, reject) => {
      const request = ask(transaction.objectStore(name));
      transaction.oncomplete = () => resolve(request.result);
      transaction.onabort = () => reject(storageError(transaction.error, this.closedForNewer));
    });
  }
}
