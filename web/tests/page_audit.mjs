// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// axe-core's judgement of a page as it stands, with the rules of WCAG 2.2
// A and AA and axe's best practices: one line for each rule broken, naming
// the elements.
import AxeBuilder from '@axe-core/playwright';

// The devices a page is judged on: a Chromebook, an iPad, a phone.
export const AUDIT_DEVICES = [
  ['a 1366x768 Chromebook', { viewport: { width: 1366, height: 768 } }],
  ['a 1080x810 iPad', { viewport: { width: 1080, height: 810 }, hasTouch: true, isMobile: true }],
  ['a 412x823 phone', { viewport: { width: 412, height: 823 }, hasTouch: true, isMobile: true, deviceScaleFactor: 1.75 }],
];

export const AXE_TAGS = ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa', 'wcag22aa', 'best-practice'];

export async function axeViolations(page) {
  const { violations } = await new AxeBuilder({ page }).withTags(AXE_TAGS).analyze();
  return violations.map((rule) => `${rule.id} (${rule.impact}): ${rule.nodes.map((node) => node.target.join(' ')).join(', ')}`);
}
