// SPDX-FileCopyrightText: 2026 The Soratoko developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Builds the static site:
//   node build_site.mjs --root REPO --wasm soratoko_core.wasm --records-wasm soratoko_records.wasm
//     --class-wasm soratoko_class.wasm --practice-wasm soratoko_practice.wasm --out SITE
//     --work FOLDER [--without-records]
// --without-records: a drill page that keeps no records, for the benchmarks
// to measure the keeping against.
// The drill page's controls come from the drill window's own form (form1.ui),
// the maker page's labels from the maker's window (sheets_window.ui),
// their texts and messages from the program's, the maker's, the records'
// and the class page's texts and the codes that cross the module's seam from its
// headers, so none is written a second time;
// the font is IPAGothic cut down to every character the page can show, and
// the build fails when a page or a sheet can draw one that it lacks; the
// service worker precaches every file of the site under a version that is
// the hash of them all.
import { build } from 'esbuild';
import { execFileSync } from 'node:child_process';
import { createHash } from 'node:crypto';
import { copyFileSync, mkdirSync, readFileSync, readdirSync, rmSync, statSync, writeFileSync } from 'node:fs';
import { join, relative } from 'node:path';
import { pathToFileURL } from 'node:url';
import { parseArgs } from 'node:util';
import { readForm } from './read_form.mjs';
import { readMakerForm } from './read_maker_form.mjs';
import { readSeamOf } from './read_seam.mjs';
import { readTexts } from './read_texts.mjs';

const { values: options } = parseArgs({
  options: { root: { type: 'string' }, wasm: { type: 'string' }, 'records-wasm': { type: 'string' }, 'class-wasm': { type: 'string' },
    'practice-wasm': { type: 'string' },
    out: { type: 'string' },
    work: { type: 'string' }, 'without-records': { type: 'boolean', default: false } },
});
for (const name of ['root', 'wasm', 'records-wasm', 'class-wasm', 'practice-wasm', 'out', 'work']) {
  if (!options[name]) {
    console.error(`build_site.mjs: --${name} is missing`);
    process.exit(2);
  }
}
const root = options.root;
const web = join(root, 'web');
const site = options.out;
const work = options.work;
rmSync(site, { recursive: true, force: true });
mkdirSync(site, { recursive: true });
mkdirSync(work, { recursive: true });

const FONT = '/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf';
// Debian's Python with fonttools, not one that another tool put first on PATH.
const PYTHON = '/usr/bin/python3';

// The controls and the texts, as the desktop window has them.
const form = readForm(readFileSync(join(root, 'src/drill_window/form1.ui'), 'utf8'));
// The pages see every header's texts under one name each: a name in two
// headers would hide one of them.
const texts = {};
for (const header of ['src/core/program_texts.h', 'src/sheet_layout/maker_texts.h', 'src/records/records_texts.h',
  'src/class_records/class_texts.h', 'src/practice/practice_page_texts.h']) {
  for (const [name, text] of Object.entries(readTexts(readFileSync(join(root, header), 'utf8')))) {
    if (name in texts) {
      console.error(`build_site.mjs: ${name} of ${header} is named in another texts header too`);
      process.exit(1);
    }
    texts[name] = text;
  }
}
// The worksheet maker's window.
const makerForm = readMakerForm(readFileSync(join(root, 'src/sheets/sheets_window.ui'), 'utf8'));
const fontMetrics = JSON.parse(execFileSync(PYTHON, ['-c', `
import json
from fontTools.ttLib import TTFont
font = TTFont(${JSON.stringify(FONT)})
print(json.dumps({"ascent": font["hhea"].ascent / font["head"].unitsPerEm}))
`]).toString());
writeFileSync(join(work, 'layout.json'), JSON.stringify(form));
writeFileSync(join(work, 'texts.json'), JSON.stringify(texts));
writeFileSync(join(work, 'font.json'), JSON.stringify(fontMetrics));
writeFileSync(join(work, 'maker_form.json'), JSON.stringify(makerForm));
// The codes that cross between the core's module and the pages.
writeFileSync(join(work, 'seam.json'), JSON.stringify(readSeamOf(root)));
// What the scripts import as generated:NAME.
const generated = {
  name: 'generated',
  setup(builder) {
    builder.onResolve({ filter: /^generated:/ }, (args) => ({
      path: join(work, `${args.path.slice('generated:'.length)}.json`),
    }));
  },
};

// Every character the page can show: the form's and the program's texts,
// the maker's with its sheets' (maker_texts.h), the kinds with their units
// (all of them string literals of the kinds table), whatever a child can
// type on a keyboard, half- or full-width, and the number texts' digits,
// signs and point.
const shown = new Set();
const addText = (text) => { for (const c of text) shown.add(c); };
for (let code = 0x20; code <= 0x7e; ++code) shown.add(String.fromCodePoint(code));
for (let code = 0xff01; code <= 0xff5e; ++code) shown.add(String.fromCodePoint(code));
addText('\u3000、。・ー');
// The practice page's explanations, with the kana of any furigana and the
// marks of its keys and table.
addText(readFileSync(join(root, 'src/practice/practice_texts.h'), 'utf8'));
for (let code = 0x3041; code <= 0x3096; ++code) addText(String.fromCodePoint(code));
for (let code = 0x309b; code <= 0x30fe; ++code) addText(String.fromCodePoint(code));
addText('□✓');
for (const text of Object.values(texts)) addText(text);
addText(JSON.stringify(form));
addText(JSON.stringify(makerForm));
const kindsSource = readFileSync(join(root, 'src/core/kinds.h'), 'utf8');
for (const [, literal] of kindsSource.matchAll(/"((?:[^"\\]|\\.)*)"/g)) addText(JSON.parse(`"${literal}"`));
for (const page of ['index.html', 'maker.html', 'records.html', 'practice.html']) addText(readFileSync(join(web, 'static', page), 'utf8'));
const characters = [...shown].filter((c) => c !== '\n' && c !== '\r').sort().join('');
writeFileSync(join(work, 'characters.txt'), characters);
mkdirSync(join(site, 'fonts'), { recursive: true });
execFileSync(PYTHON, ['-m', 'fontTools.subset', FONT, `--text-file=${join(work, 'characters.txt')}`,
  '--flavor=woff2', '--layout-features=*', `--output-file=${join(site, 'fonts/ipag-subset.woff2')}`]);

// The subset holds every character gathered above, and every one that the
// built core draws on sample pages of the maker (which its drill sheets are
// among) or names a kind with, each as wide as the sheets place it: else the
// browser would print it in a face of the device's, or over its neighbour.
const subset = JSON.parse(execFileSync(PYTHON, ['-c', `
import json, sys
from fontTools.ttLib import TTFont
font = TTFont(sys.argv[1])
advances = font["hmtx"].metrics
print(json.dumps({chr(code): advances[glyph][0] / font["head"].unitsPerEm for code, glyph in font.getBestCmap().items()}))
`, join(site, 'fonts/ipag-subset.woff2')]).toString());
await build({ bundle: true, platform: 'node', format: 'esm', logLevel: 'warning', entryPoints: [join(web, 'src/sheet_samples.ts')],
  outfile: join(work, 'sheet_samples.mjs'), plugins: [generated] });
const { drawnTexts } = await import(pathToFileURL(join(work, 'sheet_samples.mjs')).href);
const drawn = await drawnTexts(readFileSync(options.wasm), fontMetrics.ascent);
const lacking = new Map(); // a character the subset lacks, and what draws it
const misplaced = new Map();
const look = (character, where) => {
  if (!(character in subset) && !lacking.has(character)) lacking.set(character, where);
};
for (const character of characters) look(character, 'which the pages\' texts have');
for (const label of drawn.labels) for (const character of label) look(character, `which the pages show in "${label}"`);
for (const { text, pixels, places } of drawn.sheets) {
  [...text].forEach((character, index) => {
    look(character, `which a sheet draws in "${text}"`);
    const placed = (places[index + 1] - places[index]) / pixels;
    if (index + 1 < places.length && character in subset && Math.abs(placed - subset[character]) > 1e-6 && !misplaced.has(character))
      misplaced.set(character, `the sheets place it ${placed} em wide in "${text}", the font's is ${subset[character]} em`);
  });
}
const named = (character) => `${character} (U+${character.codePointAt(0).toString(16).toUpperCase().padStart(4, '0')})`;
if (lacking.size > 0 || misplaced.size > 0) {
  for (const [character, where] of lacking) {
    console.error(`build_site.mjs: the font subset lacks ${named(character)}, ${where}`);
  }
  for (const [character, why] of misplaced) console.error(`build_site.mjs: ${named(character)}: ${why}`);
  process.exit(1);
}

// The page's script and the service worker.
// Browsers of the school devices in use: ChromeOS and iPadOS of recent years.
const bundling = { bundle: true, minify: true, target: ['chrome100', 'safari15'], logLevel: 'warning' };
await build({ ...bundling, entryPoints: [join(web, 'src/main.ts')], format: 'esm', outfile: join(site, 'app.js'),
  plugins: [generated], define: { KEEP_RECORDS: JSON.stringify(!options['without-records']) } });
await build({ ...bundling, entryPoints: [join(web, 'src/maker_main.ts')], format: 'esm', outfile: join(site, 'maker.js'),
  plugins: [generated] });
await build({ ...bundling, entryPoints: [join(web, 'src/records_main.ts')], format: 'esm', outfile: join(site, 'records.js'),
  plugins: [generated] });
await build({ ...bundling, entryPoints: [join(web, 'src/class_main.ts')], format: 'esm', outfile: join(site, 'class.js'),
  plugins: [generated] });
await build({ ...bundling, entryPoints: [join(web, 'src/practice_main.ts')], format: 'esm', outfile: join(site, 'practice.js'),
  plugins: [generated] });

// The files the page needs.
copyFileSync(options.wasm, join(site, 'soratoko_core.wasm'));
copyFileSync(options['records-wasm'], join(site, 'soratoko_records.wasm'));
copyFileSync(options['class-wasm'], join(site, 'soratoko_class.wasm'));
copyFileSync(options['practice-wasm'], join(site, 'soratoko_practice.wasm'));
for (const name of ['index.html', 'style.css', 'maker.html', 'maker.css', 'records.html', 'records.css', 'class.html',
  'class.css', 'practice.html', 'practice.css', 'shared.css', 'manifest.webmanifest']) copyFileSync(join(web, 'static', name), join(site, name));
mkdirSync(join(site, 'assets'), { recursive: true });
for (const name of [texts.kMascotPicture, texts.kRightPicture, texts.kWrongPicture, texts.kRightSound, texts.kWrongSound]) {
  copyFileSync(join(root, 'assets', name), join(site, 'assets', name));
}
// The print button's picture, the tab's icon, and the home screen's: drawn
// for their sizes, opaque to the edges where a home screen cuts its own
// shape (maskable, and iOS's touch icon).
mkdirSync(join(site, 'icons'), { recursive: true });
for (const name of ['printer.bmp', 'soratoko-32.png', 'soratoko-192.png', 'soratoko-512.png', 'soratoko-maskable-192.png',
  'soratoko-maskable-512.png', 'soratoko-touch-180.png']) {
  copyFileSync(join(root, 'assets/icons', name), join(site, 'icons', name));
}

// Every file but the worker itself, and a version that changes with any.
const files = [];
const walk = (folder) => {
  for (const name of readdirSync(folder).sort()) {
    const path = join(folder, name);
    if (statSync(path).isDirectory()) walk(path);
    else files.push(relative(site, path));
  }
};
walk(site);
const hash = createHash('sha256');
for (const file of files) hash.update(file).update(readFileSync(join(site, file)));
const version = hash.digest('hex').slice(0, 16);
await build({ ...bundling, entryPoints: [join(web, 'src/service_worker.ts')], format: 'iife', outfile: join(site, 'sw.js'),
  define: { SITE_VERSION: JSON.stringify(version), SITE_FILES: JSON.stringify(['./', ...files.map((f) => `./${f}`)]) } });
console.log(`site ${version}: ${files.length + 1} files in ${site}`);
