// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What the site's build generates from the program's own sources.

// The drill window's form.
declare module 'generated:layout' {
  export interface FormControl {
    name: string;
    kind: string;
    x: number;
    y: number;
    width: number;
    height: number;
    text?: string;
    accessibleName?: string;
    readOnly: boolean;
    clickFocusOnly: boolean;
    checked: boolean;
    font?: { pixels: number; bold: boolean };
    colour?: string;
    items: FormControl[];
  }
  const layout: { caption: string; width: number; height: number; controls: FormControl[]; tabOrder: string[] };
  export default layout;
}

// The program's texts by their names in the texts header.
declare module 'generated:texts' {
  const texts: Record<string, string>;
  export default texts;
}

// The codes that cross between the core's module and the pages: each enum
// of the seam's headers (read_seam.mjs), its names and numbers.
declare module 'generated:seam' {
  const seam: { readonly [enumName: string]: { readonly [name: string]: number } };
  export default seam;
}

// The page font's ascent as a share of its size.
declare module 'generated:font' {
  const font: { ascent: number };
  export default font;
}

// Off only in the benchmarks' build of the drill page without records.
declare const KEEP_RECORDS: boolean;

// Set by the build for the service worker.
declare const SITE_VERSION: string;
declare const SITE_FILES: string[];

// The worksheet maker window's texts by widget name.
declare module 'generated:maker_form' {
  export interface MakerWidget {
    kind: string;
    items: string[];
    text?: string;
    title?: string;
    windowTitle?: string;
    accessibleName?: string;
    placeholderText?: string;
  }
  const form: Record<string, MakerWidget> & { SheetsWindow: { windowTitle: string } };
  export default form;
}
