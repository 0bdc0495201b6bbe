// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The drill page's records on their way to the store: each step is written
// as the core hands it over, one at a time and in order, while the quiz goes
// on without waiting. A step that cannot be written waits in memory with
// every step after it; each new step tries the oldest waiting one again, so
// the store holds the steps of a visit in their order, without a gap, and
// what waits is lost only with the visit. Nothing is dropped, since a step
// is small (a day of drilling is a few megabytes).
import { StorageFull, StorageNewer, type RecordStore } from './record_store';

export type KeepingTrouble = 'refused' | 'full' | 'newer';

export class RecordKeeping {
  private readonly waiting: object[] = [];
  private store: RecordStore | undefined;
  private writing = false;
  // The store is gone for good: refused, or taken by a newer version.
  private lost = false;

  // trouble: what stands in the way of keeping the records, once it begins
  // and when it is over (undefined).
  constructor(store: Promise<RecordStore>, private readonly trouble: (trouble: KeepingTrouble | undefined) => void) {
    store.then((opened) => {
      this.store = opened;
      void this.write();
    }, (error) => this.fail(error));
  }

  keep(json: string): void {
    this.waiting.push(JSON.parse(json));
    void this.write();
  }

  private async write(): Promise<void> {
    if (this.writing || !this.store || this.lost) return;
    this.writing = true;
    let failed = false;
    try {
      while (this.waiting.length > 0) {
        await this.store.keep(this.waiting[0]);
        this.waiting.shift();
      }
    } catch (error) {
      failed = true;
      this.fail(error);
    } finally {
      this.writing = false;
    }
    if (!failed && !this.lost) this.trouble(undefined);
  }

  private fail(error: unknown): void {
    console.warn('the records are not kept now:', error);
    if (error instanceof StorageFull) {
      this.trouble('full');
      return;
    }
    this.lost = true;
    this.trouble(error instanceof StorageNewer ? 'newer' : 'refused');
  }
}
