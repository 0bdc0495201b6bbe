// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Sends the class's xAPI statements to a Learning Record Store, in batches,
// and says which the store took. Only what the store acknowledged counts as
// taken: a batch whose answer never came may be in the store or not, and is
// sent again next time, which is harmless since each statement carries its
// own id and the store keeps one statement an id.

// JSON with every character past ASCII written as its \u escape: the same
// statements, but bytes that no store can cut apart in the middle of a
// character. Learning Locker, for one, decodes a request's body piece by
// piece as it arrives and so turns a kana split between two pieces into
// U+FFFD. Past ASCII a JSON text has characters only inside strings, where
// an escape means the same.
function asciiJson(text: string): string {
  return text.replace(/[^\x00-\x7f]/g, (unit) => `\\u${unit.charCodeAt(0).toString(16).padStart(4, '0')}`);
}

export interface LrsStore {
  // The xAPI endpoint, as https://lrs.example.jp/data/xAPI.
  endpoint: string;
  key: string;
  secret: string;
}

export interface SendProgress {
  // Statements the store has answered for, taken or refused, of total.
  done: number;
  total: number;
}

export interface Refusal {
  id: string;
  statement: string;
  message: string;
}

// Why a send stopped before every statement was answered for: no answer
// (network), the key refused (key), no store at the address (address), the
// store failing (store), or an answer that acknowledged not every statement
// of its batch (answer).
export type StopReason = 'network' | 'key' | 'address' | 'store' | 'answer';

export interface SendStop {
  reason: StopReason;
  // The store's HTTP status, null when none came.
  status: number | null;
  // The store's own message, or the browser's when no answer came.
  message: string;
}

export interface SendResult {
  // Every id the store acknowledged, in the order sent; held among them.
  taken: string[];
  // Those the store answered it already holds under their id (a conflict):
  // a statement of the same step, sent before.
  held: string[];
  refused: Refusal[];
  // Statements not sent since alreadySent had them.
  skipped: number;
  stopped: SendStop | null;
}

export const BATCH_SIZE = 100;
const XAPI_VERSION = '1.0.3';

interface Outgoing {
  id: string;
  text: string;
}

class Stopped extends Error {
  constructor(readonly stop: SendStop) {
    super(stop.message);
  }
}

// The statements resource of an endpoint typed with or without its last
// slash; null for what is no http(s) address.
export function statementsUrl(endpoint: string): string | null {
  let url: URL;
  try {
    url = new URL(endpoint.trim());
  } catch {
    return null;
  }
  if ((url.protocol !== 'https:' && url.protocol !== 'http:') || url.username || url.password || url.search || url.hash) return null;
  return `${url.origin}${url.pathname.replace(/\/+$/, '')}/statements`;
}

// Basic credentials of UTF-8 text, which btoa alone cannot encode.
function basicAuthorization(key: string, secret: string): string {
  const bytes = new TextEncoder().encode(`${key}:${secret}`);
  let binary = '';
  for (const byte of bytes) binary += String.fromCharCode(byte);
  return `Basic ${btoa(binary)}`;
}

// The store's message: Learning Locker's JSON `message` or `warnings`, or
// the start of whatever text it sent.
async function messageOf(answer: Response): Promise<string> {
  const text = await answer.text().catch(() => '');
  try {
    const body = JSON.parse(text);
    if (typeof body?.message === 'string' && body.message) return body.message;
    if (Array.isArray(body?.warnings) && body.warnings.length > 0) return body.warnings.map(String).join('\n');
  } catch {
    // Not JSON: the text itself.
  }
  const trimmed = text.trim().slice(0, 300);
  return trimmed || `HTTP ${answer.status} ${answer.statusText}`.trim();
}

export async function sendStatements(store: LrsStore, statements: string[], alreadySent: ReadonlySet<string>,
  onProgress?: (progress: SendProgress) => void): Promise<SendResult> {
  const result: SendResult = { taken: [], held: [], refused: [], skipped: 0, stopped: null };
  const url = statementsUrl(store.endpoint);
  if (url === null) {
    result.stopped = { reason: 'address', status: null, message: store.endpoint };
    return result;
  }
  const headers = {
    Authorization: basicAuthorization(store.key, store.secret),
    'Content-Type': 'application/json; charset=utf-8',
    'X-Experience-API-Version': XAPI_VERSION,
  };

  const outgoing: Outgoing[] = [];
  const seen = new Set<string>();
  for (const text of statements) {
    let id: unknown;
    try {
      id = JSON.parse(text)?.id;
    } catch {
      id = undefined;
    }
    if (typeof id !== 'string' || id === '') {
      // No statement of ours: the panel says so.
      result.refused.push({ id: '', statement: text, message: '' });
      continue;
    }
    if (alreadySent.has(id)) {
      result.skipped += 1;
      continue;
    }
    // A store refuses a batch that holds an id twice.
    if (seen.has(id)) continue;
    seen.add(id);
    outgoing.push({ id, text });
  }
  const total = outgoing.length;
  const progressed = () => onProgress?.({ done: result.taken.length + result.refused.filter((r) => r.id).length, total });
  progressed();

  const post = async (batch: Outgoing[]): Promise<Response> => {
    try {
      return await fetch(url, { method: 'POST', headers, body: asciiJson(`[${batch.map((s) => s.text).join(',')}]`), credentials: 'omit',
        cache: 'no-store', referrerPolicy: 'no-referrer' });
    } catch (error) {
      throw new Stopped({ reason: 'network', status: null, message: error instanceof Error ? error.message : String(error) });
    }
  };

  // A batch the store refuses as a whole is halved until each statement it
  // refuses stands alone with the store's message, the rest taken.
  const send = async (batch: Outgoing[]): Promise<void> => {
    const answer = await post(batch);
    if (answer.ok) {
      let acknowledged: unknown;
      try {
        acknowledged = await answer.json();
      } catch {
        acknowledged = undefined;
      }
      const named = new Set(Array.isArray(acknowledged) ? acknowledged.filter((id) => typeof id === 'string') : []);
      const taken = batch.filter((s) => named.has(s.id));
      result.taken.push(...taken.map((s) => s.id));
      progressed();
      if (taken.length < batch.length) {
        throw new Stopped({ reason: 'answer', status: answer.status, message: '' });
      }
      return;
    }
    const message = await messageOf(answer);
    if (answer.status === 401 || answer.status === 403) throw new Stopped({ reason: 'key', status: answer.status, message });
    if (answer.status === 404 || answer.status === 405) throw new Stopped({ reason: 'address', status: answer.status, message });
    if (answer.status >= 500 || answer.status === 408 || answer.status === 429 || answer.status < 400) {
      throw new Stopped({ reason: 'store', status: answer.status, message });
    }
    if (batch.length > 1) {
      const half = Math.ceil(batch.length / 2);
      await send(batch.slice(0, half));
      await send(batch.slice(half));
      return;
    }
    const [alone] = batch;
    if (answer.status === 409) {
      result.taken.push(alone.id);
      result.held.push(alone.id);
    } else {
      result.refused.push({ id: alone.id, statement: alone.text, message });
    }
    progressed();
  };

  try {
    for (let start = 0; start < outgoing.length; start += BATCH_SIZE) await send(outgoing.slice(start, start + BATCH_SIZE));
  } catch (error) {
    if (!(error instanceof Stopped)) throw error;
    result.stopped = error.stop;
  }
  return result;
}
