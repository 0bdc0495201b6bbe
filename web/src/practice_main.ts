// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The practice page's start: the records kept on the device read into the
// practice module, the drill's pictures and sounds, then the offline copy.
// Each step is kept through the drill page's own way to the store.
import texts from 'generated:texts';
import { FeedbackAssets } from './feedback_assets';
import { keepOffline } from './offline_copy';
import { PracticeCore } from './practice_core';
import { PracticePage } from './practice_page';
import { RecordKeeping } from './record_keeping';
import { RecordStore } from './record_store';
import { RecordsNotice } from './records_notice';

async function start(): Promise<void> {
  document.title = texts.kPracticeTitle;
  const opening = RecordStore.open();
  const notice = new RecordsNotice();
  const keeping = new RecordKeeping(opening, (trouble) => notice.show(trouble));
  const assets = new FeedbackAssets('assets');
  const [core, records] = await Promise.all([
    PracticeCore.load('soratoko_practice.wasm', (json) => keeping.keep(json)),
    // Private browsing may refuse the store: the practice starts with no records.
    opening.then((store) => store.all()).catch(() => []),
    assets.load([texts.kMascotPicture, texts.kRightPicture, texts.kWrongPicture], [texts.kRightSound, texts.kWrongSound]),
    document.fonts.load('16px SoratokoGothic'),
  ]);
  core.read(records);
  const root = document.getElementById('practice')!;
  new PracticePage(core, assets, root);
  document.body.append(notice.element);
  keepOffline();
  document.body.dataset.ready = 'true';
}

void start();
