// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The window's layout scaled as a whole to fill the screen: a 1366×768
// Chromebook or a 1080×810 iPad either way round. Below half size the
// controls would be too small to touch, so on a narrower screen the layout
// stays at half size and the page scrolls, as the window shows scroll bars
// when it is made smaller than its controls.
//
// The fit is taken as the screen is at the browser's normal size, so that a
// child who zooms in (Ctrl and +, a tablet's page zoom) gets larger controls
// and scrolls, as on any page; fitting to the zoomed viewport would undo the
// zoom. Pinch zoom leaves the viewport alone and works as it always does.
const SMALLEST_SCALE = 0.5;
// The window's frame alone makes the outer width a little wider than the
// viewport; no browser zooms in steps this small.
const FRAME_SHARE = 0.05;

// The browser's zoom: the window keeps its width in device-independent
// pixels while the viewport's width in CSS pixels shrinks by the zoom.
export function browserZoom(outerWidth: number, innerWidth: number): number {
  if (outerWidth <= 0 || innerWidth <= 0) return 1;
  const ratio = outerWidth / innerWidth;
  return Math.abs(ratio - 1) < FRAME_SHARE ? 1 : ratio;
}

export function fitToScreen(form: HTMLElement, width: number, height: number): void {
  const holder = form.parentElement!;
  const fit = () => {
    const zoom = browserZoom(window.outerWidth, window.innerWidth);
    const normalWidth = window.innerWidth * zoom;
    const normalHeight = window.innerHeight * zoom;
    const scale = Math.max(SMALLEST_SCALE, Math.min(normalWidth / width, normalHeight / height));
    form.style.transform = `scale(${scale})`;
    holder.style.width = `${Math.floor(width * scale)}px`;
    holder.style.height = `${Math.floor(height * scale)}px`;
  };
  fit();
  window.addEventListener('resize', fit);
}
