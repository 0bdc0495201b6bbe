// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The LRS panel alone on a page of the tests, its class held in memory:
// the test puts the class's statements in lrsTest.statements and reads what
// the panel marked as sent from lrsTest.marked (each call's ids); the sender
// itself is lrsTest.send.
import { LrsPanel } from '../../src/lrs_panel';
import { sendStatements } from '../../src/lrs_sender';

const lrsTest = {
  statements: [] as string[],
  sent: new Set<string>(),
  marked: [] as string[][],
  send: sendStatements,
};
(window as unknown as { lrsTest: typeof lrsTest }).lrsTest = lrsTest;

const panel = new LrsPanel({
  statements: () => lrsTest.statements,
  sentIds: async () => new Set(lrsTest.sent),
  markSent: async (_store, ids) => {
    lrsTest.marked.push(ids);
    for (const id of ids) lrsTest.sent.add(id);
  },
});
document.getElementById('class')!.append(panel.element);
document.body.dataset.ready = 'true';
