// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The window's layout scaled as a whole to fill the screen: a 1366×768
// Chromebook or a 1080×810 iPad either way round. Below half size the
// controls would be too small to touch, so on a narrower screen the layout
// stays at half size and the page scrolls, as the window shows scroll bars
// when it is made smaller than its controls.
const SMALLEST_SCALE = 0.5;

export function fitToScreen(form: HTMLElement, width: number, height: number): void {
  const holder = form.parentElement!;
  const fit = () => {
    const scale = Math.max(SMALLEST_SCALE, Math.min(window.innerWidth / width, window.innerHeight / height));
    form.style.transform = `scale(${scale})`;
    holder.style.width = `${Math.floor(width * scale)}px`;
    holder.style.height = `${Math.floor(height * scale)}px`;
    document.documentElement.style.setProperty('--scale', String(scale));
  };
  fit();
  window.addEventListener('resize', fit);
}
