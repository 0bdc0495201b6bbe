// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The pupils' QR codes read with the device's camera: a button that opens
// the camera (the back one where there is one), its video, and a line that
// says what happened. A few frames a second are read, each cut to the
// middle square of the picture and made small, so that reading one stays a
// short task beside the page's own. Each text is handed to onText once: a
// code held in front of the camera is read again and again, and a code
// taken once is not taken again while this scanner lives; only an answer of
// 'again' lets the same code be handed over at its next sight.
import jsQR from 'jsqr';
import texts from 'generated:texts';

// What the page made of a text: taken; not taken now, to be shown again;
// no code for this page.
export type QrAnswer = 'taken' | 'again' | 'refused';

export interface QrScannerOptions {
  onText: (text: string) => QrAnswer;
}

const SCAN_INTERVAL_MS = 180;
const SCAN_SIDE_PX = 360;

// What getUserMedia's failure means to the teacher.
function cameraFailure(error: unknown): string {
  const name = error instanceof DOMException ? error.name : '';
  if (name === 'NotAllowedError' || name === 'SecurityError') return texts.kQrCameraRefused;
  if (name === 'NotFoundError' || name === 'OverconstrainedError') return texts.kQrNoCamera;
  return texts.kQrCameraBusy;
}

export class QrScanner {
  readonly element: HTMLElement;
  private readonly onText: (text: string) => QrAnswer;
  private readonly button: HTMLButtonElement;
  private readonly video: HTMLVideoElement;
  private readonly status: HTMLParagraphElement;
  private readonly canvas = document.createElement('canvas');
  private stream: MediaStream | null = null;
  // Counts the starts and stops, so that a camera that opens after the
  // scanner was stopped is closed at once.
  private generation = 0;
  private running = false;
  private lastScan = -Infinity;
  private timer: number | undefined;
  private frameRequest: number | undefined;
  private lastText: string | null = null;
  private readonly taken = new Set<string>();
  private readonly onHidden = () => {
    if (document.visibilityState === 'hidden') this.stop();
  };
  private readonly onPageHide = () => this.stop();

  constructor(options: QrScannerOptions) {
    this.onText = options.onText;
    this.element = document.createElement('div');
    this.element.className = 'qr-scanner';
    this.button = document.createElement('button');
    this.button.type = 'button';
    this.button.className = 'qr-camera-button';
    this.button.textContent = texts.kQrCameraOpen;
    this.button.addEventListener('click', () => {
      if (this.running || this.stream) this.stop();
      else void this.start();
    });
    this.video = document.createElement('video');
    this.video.className = 'qr-camera-video';
    this.video.muted = true;
    this.video.playsInline = true;
    this.video.hidden = true;
    this.video.setAttribute('aria-label', texts.kQrCameraVideo);
    this.status = document.createElement('p');
    this.status.className = 'qr-camera-status';
    this.status.setAttribute('role', 'status');
    this.element.append(this.button, this.video, this.status);
  }

  // Opens the camera and reads codes until stop(); resolves once the video
  // plays or the failure is shown.
  async start(): Promise<void> {
    if (this.running || this.stream) return;
    const generation = ++this.generation;
    if (!navigator.mediaDevices?.getUserMedia) {
      this.say(texts.kQrNoCameraInBrowser);
      return;
    }
    this.say(texts.kQrCameraStarting);
    this.button.textContent = texts.kQrCameraClose;
    document.addEventListener('visibilitychange', this.onHidden);
    window.addEventListener('pagehide', this.onPageHide);
    let stream: MediaStream;
    try {
      stream = await navigator.mediaDevices.getUserMedia({ audio: false, video: { facingMode: 'environment' } });
    } catch (error) {
      if (generation === this.generation) {
        this.stop();
        this.say(cameraFailure(error));
      }
      return;
    }
    if (generation !== this.generation) {
      for (const track of stream.getTracks()) track.stop();
      return;
    }
    this.stream = stream;
    for (const track of stream.getVideoTracks()) track.addEventListener('ended', () => this.stop());
    this.video.srcObject = stream;
    this.video.hidden = false;
    try {
      await this.video.play();
    } catch (error) {
      if (generation === this.generation) {
        this.stop();
        this.say(cameraFailure(error));
      }
      return;
    }
    if (generation !== this.generation) return;
    this.running = true;
    this.say(texts.kQrCameraReady);
    this.schedule();
  }

  // Closes the camera; what was taken stays taken.
  stop(): void {
    const wasOpen = this.running || this.stream !== null;
    ++this.generation;
    this.running = false;
    if (this.timer !== undefined) clearTimeout(this.timer);
    if (this.frameRequest !== undefined) this.video.cancelVideoFrameCallback(this.frameRequest);
    this.timer = undefined;
    this.frameRequest = undefined;
    if (this.stream) for (const track of this.stream.getTracks()) track.stop();
    this.stream = null;
    this.video.pause();
    this.video.srcObject = null;
    this.video.hidden = true;
    this.lastText = null;
    document.removeEventListener('visibilitychange', this.onHidden);
    window.removeEventListener('pagehide', this.onPageHide);
    this.button.textContent = texts.kQrCameraOpen;
    if (wasOpen) this.say(texts.kQrCameraStopped);
  }

  // The next look at the video: at its next frame where the browser tells
  // of frames, else after a while.
  private schedule(): void {
    if ('requestVideoFrameCallback' in this.video) {
      this.frameRequest = this.video.requestVideoFrameCallback((now) => this.look(now));
    } else {
      this.timer = window.setTimeout(() => this.look(performance.now()), SCAN_INTERVAL_MS);
    }
  }

  private look(now: number): void {
    this.frameRequest = undefined;
    this.timer = undefined;
    if (!this.running) return;
    if (now - this.lastScan >= SCAN_INTERVAL_MS) {
      this.lastScan = now;
      const text = this.read();
      if (text) this.hand(text);
    }
    if (this.running) this.schedule();
  }

  // The text of the code in the middle square of the video, if any.
  private read(): string | null {
    const { videoWidth: width, videoHeight: height } = this.video;
    if (width === 0 || height === 0) return null;
    const square = Math.min(width, height);
    const side = Math.min(square, SCAN_SIDE_PX);
    this.canvas.width = side;
    this.canvas.height = side;
    const context = this.canvas.getContext('2d', { willReadFrequently: true });
    if (!context) return null;
    context.drawImage(this.video, (width - square) / 2, (height - square) / 2, square, square, 0, 0, side, side);
    const code = jsQR(context.getImageData(0, 0, side, side).data, side, side, { inversionAttempts: 'dontInvert' });
    return code?.data || null;
  }

  private hand(text: string): void {
    if (text === this.lastText) return;
    this.lastText = text;
    if (this.taken.has(text)) {
      this.say(texts.kQrAlreadyTaken);
      return;
    }
    const answer = this.onText(text);
    if (answer === 'taken') {
      this.taken.add(text);
      this.say(texts.kQrTaken);
    } else if (answer === 'again') {
      this.lastText = null;
      this.say(texts.kQrAgain);
    } else {
      this.say(texts.kQrRefused);
    }
  }

  private say(text: string): void {
    if (this.status.textContent !== text) this.status.textContent = text;
  }
}
