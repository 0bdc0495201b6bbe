// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The five pictures and sounds, fetched and decoded once as the page opens,
// so that the core's synchronous steps know at once whether one can be shown
// or played. A sound plays through Web Audio, which a browser lets start only
// after the user's first touch or key.
import seam from 'generated:seam';

// What the page's show_picture and play_sound tell the core (page_seam.h).
export const AssetStatus = seam.FileStatus;

// Done with its value, or why there is none.
type Loaded<T> = { status: number; value?: T };

async function fetchBytes(url: string): Promise<ArrayBuffer | undefined> {
  try {
    const response = await fetch(url);
    return response.ok ? await response.arrayBuffer() : undefined;
  } catch {
    return undefined;
  }
}

export class FeedbackAssets {
  private readonly audio = new AudioContext();
  private readonly pictures = new Map<string, Loaded<ImageBitmap>>();
  private readonly sounds = new Map<string, Loaded<AudioBuffer>>();
  private playing: AudioBufferSourceNode | undefined;

  constructor(private readonly folder: string) {
    // Sound may start once the user has done something on the page.
    const unlock = () => void this.audio.resume();
    for (const event of ['pointerdown', 'keydown', 'touchend']) window.addEventListener(event, unlock, { capture: true });
  }

  async load(pictures: string[], sounds: string[]): Promise<void> {
    await Promise.all([
      ...pictures.map(async (name) => this.pictures.set(name, await this.loadPicture(name))),
      ...sounds.map(async (name) => this.sounds.set(name, await this.loadSound(name))),
    ]);
  }

  picture(name: string): Loaded<ImageBitmap> {
    return this.pictures.get(name) ?? { status: AssetStatus.NotFetched };
  }

  // Stops the sound still playing and starts this one.
  play(name: string): number {
    const sound = this.sounds.get(name) ?? { status: AssetStatus.NotFetched };
    if (sound.value === undefined) return sound.status;
    this.playing?.stop();
    const source = this.audio.createBufferSource();
    source.buffer = sound.value;
    source.connect(this.audio.destination);
    source.start();
    this.playing = source;
    return AssetStatus.Done;
  }

  private async loadPicture(name: string): Promise<Loaded<ImageBitmap>> {
    const bytes = await fetchBytes(`${this.folder}/${name}`);
    if (!bytes) return { status: AssetStatus.NotFetched };
    try {
      return { status: AssetStatus.Done, value: await createImageBitmap(new Blob([bytes], { type: 'image/bmp' })) };
    } catch {
      return { status: AssetStatus.NotDecoded };
    }
  }

  private async loadSound(name: string): Promise<Loaded<AudioBuffer>> {
    const bytes = await fetchBytes(`${this.folder}/${name}`);
    if (!bytes) return { status: AssetStatus.NotFetched };
    try {
      return { status: AssetStatus.Done, value: await this.audio.decodeAudioData(bytes) };
    } catch {
      return { status: AssetStatus.NotDecoded };
    }
  }
}
