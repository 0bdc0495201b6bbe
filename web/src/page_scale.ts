// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The window's layout scaled as a whole to fill the screen: a 1366×768
// Chromebook or a 1080×810 iPad either way round. It never gets so small
// that its closest targets, the rows of kinds, are less than a finger's 24
// CSS pixels apart (WCAG's target size): on a narrower screen, such as a
// phone's, it stays at that size and the page scrolls, as the window shows
// scroll bars when it is made smaller than its controls.
//
// The fit is taken as the screen is at the browser's normal size, so that a
// child who zooms in (Ctrl and +, a tablet's page zoom) gets larger controls
// and scrolls, as on any page; fitting to the zoomed viewport would undo the
// zoom. Pinch zoom leaves the viewport alone and works as it always does.
const TARGET_SPACING = 24;
// The window's frame alone makes the outer width a little wider than the
// viewport; no browser zooms in steps this small.
const FRAME_SHARE = 0.05;

// The browser's zoom in: the window keeps its width in device-independent
// pixels while the viewport's width in CSS pixels shrinks by the zoom. A
// zoom out changes nothing, as the layout fills the screen either way.
function browserZoom(outerWidth: number, innerWidth: number): number {
  if (outerWidth <= 0 || innerWidth <= 0) return 1;
  const ratio = outerWidth / innerWidth;
  return ratio > 1 + FRAME_SHARE ? ratio : 1;
}

// rowSpacing: the distance between the rows of kinds, in the window's pixels.
export function fitToScreen(form: HTMLElement, width: number, height: number, rowSpacing: number): void {
  const holder = form.parentElement!;
  const smallest = TARGET_SPACING / rowSpacing;
  const fit = () => {
    const zoom = browserZoom(window.outerWidth, window.innerWidth);
    const normalWidth = window.innerWidth * zoom;
    const normalHeight = window.innerHeight * zoom;
    const scale = Math.max(smallest, Math.min(normalWidth / width, normalHeight / height));
    form.style.transform = `scale(${scale})`;
    holder.style.width = `${Math.floor(width * scale)}px`;
    holder.style.height = `${Math.floor(height * scale)}px`;
  };
  fit();
  window.addEventListener('resize', fit);
}
