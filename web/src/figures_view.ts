// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The figures of a pupil's records as the records page shows them: the days
// played, the chart, the questions most often got wrong and each kind's
// figures. The class page shows a pupil's detail with the same parts.
import texts from 'generated:texts';
import type { DayFigures, Figures, KindFigures, MissedQuestion, Trend } from './records_core';

const TRENDS: Record<string, string> = {
  up: texts.kRecordsTrendUp, down: texts.kRecordsTrendDown, steady: texts.kRecordsTrendSteady,
};

export function element<K extends keyof HTMLElementTagNameMap>(tag: K, id?: string, text?: string): HTMLElementTagNameMap[K] {
  const made = document.createElement(tag);
  if (id) made.id = id;
  if (text !== undefined) made.textContent = text;
  return made;
}

// A section with its heading, named by it for a screen reader.
export function section(id: string, title: string): HTMLElement {
  const made = element('section', id);
  const heading = element('h2', `${id}Title`, title);
  made.setAttribute('aria-labelledby', heading.id);
  made.append(heading);
  return made;
}

// A table with its header row; each row's cells are texts, the first a row header.
export function table(id: string, caption: string, headers: string[], rows: string[][]): HTMLTableElement {
  const made = element('table', id);
  made.append(element('caption', undefined, caption));
  const head = element('thead');
  const headRow = element('tr');
  for (const header of headers) {
    const cell = element('th', undefined, header);
    cell.scope = 'col';
    headRow.append(cell);
  }
  head.append(headRow);
  const body = element('tbody');
  for (const row of rows) {
    const tr = element('tr');
    row.forEach((text, index) => {
      const cell = element(index === 0 ? 'th' : 'td', undefined, text);
      if (index === 0) (cell as HTMLTableCellElement).scope = 'row';
      tr.append(cell);
    });
    body.append(tr);
  }
  made.append(head, body);
  return made;
}

// 2026-12-30 as 12月30日.
function shownDay(day: string): string {
  const [, month, date] = day.split('-').map(Number);
  return `${month}${texts.kRecordsMonth}${date}${texts.kRecordsDay}`;
}

export function shownDate(ms: number): string {
  const date = new Date(ms);
  return `${date.getMonth() + 1}${texts.kRecordsMonth}${date.getDate()}${texts.kRecordsDay}`;
}

export const percent = (rate: number) => `${rate}${texts.kRecordsPercent}`;

export function daysSection(figures: Figures): HTMLElement {
  const labels = new Map(figures.kinds.map((kind) => [kind.kind, kind.label]));
  const made = section('Days', texts.kRecordsDays);
  made.append(table('DaysTable', texts.kRecordsDays,
    [texts.kRecordsDay, texts.kRecordsKindsPlayed, texts.kRecordsQuestions, texts.kRecordsFirstTryRate, texts.kRecordsScores],
    figures.days.map((day: DayFigures) => [shownDay(day.day), day.kinds.map((kind) => labels.get(kind) ?? kind).join('、'),
      String(day.questions), percent(day.firstTryRate), day.scores.join('、')])));
  return made;
}

// The core's chart (one <svg> element), parsed as SVG rather than set as markup.
export function chartSection(chartSvg: string | undefined): HTMLElement {
  const made = section('Chart', texts.kRecordsChart);
  if (chartSvg === undefined) return made;
  const parsed = new DOMParser().parseFromString(chartSvg, 'image/svg+xml').documentElement;
  if (parsed.localName === 'svg') made.append(document.importNode(parsed, true));
  return made;
}

export function missedSection(missed: MissedQuestion[]): HTMLElement {
  const made = section('Missed', texts.kRecordsMissed);
  made.append(table('MissedTable', texts.kRecordsMissed,
    [texts.kRecordsQuestion, texts.kRecordsKind, texts.kRecordsRightAnswer, texts.kRecordsWrongTimes],
    missed.map((question) => [question.question, question.label, `${question.answer}${question.unit}`,
      `${question.wrong}${texts.kRecordsTimes}`])));
  return made;
}

export function kindsSection(kinds: KindFigures[]): HTMLElement {
  const made = section('Kinds', texts.kRecordsByKind);
  const trend = (value: Trend) => (value ? TRENDS[value] : texts.kRecordsTrendUnknown);
  made.append(table('KindsTable', texts.kRecordsByKind,
    [texts.kRecordsKind, texts.kRecordsQuizzes, texts.kRecordsQuestions, texts.kRecordsFirstTryRate, texts.kRecordsLastPlayed,
      texts.kRecordsTrend],
    kinds.map((kind) => [kind.label, `${kind.quizzes}${texts.kRecordsTimes}`, String(kind.questions), percent(kind.firstTryRate),
      shownDate(kind.lastPlayed), trend(kind.trend)])));
  return made;
}
