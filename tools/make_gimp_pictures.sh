#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Soratoko developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Writes the BMP files in tests/pictures/gimp the way a teacher's GIMP 2.10
# exports them: a small part of the mascot in every layout GIMP's BMP export
# offers (16-, 24- and 32-bit, with and without alpha; 256, 16 and 2 colours,
# run-length coded or not; grey), each with and without colour space
# information. The tests read the files as they are; run this only to make
# them again (needs gimp and imagemagick).
#
#   tools/make_gimp_pictures.sh
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=$root/tests/pictures/gimp
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A 23 by 13 picture, so that rows end inside a 32-bit word, in true colour,
# and a copy whose five darkest tones are half transparent.
convert "$root/assets/mascot.bmp" -resize 23x23 -gravity center -crop 23x13+0+0 +repage PNG24:"$work/rgb.png"
convert "$work/rgb.png" -alpha set -channel A -fx 'intensity<0.2?0.5:1' +channel PNG32:"$work/alpha.png"

cd "$work"
# file-bmp-save2's "write-color-space" 0 writes the 124-byte header with
# colour space information, 1 the shortest header that holds the layout.
timeout 600 gimp -i -d -f -b '(begin
  (define (export source name kind colours rle colour-space rgb-format)
    (let* ((image (car (gimp-file-load RUN-NONINTERACTIVE source source))))
      (cond ((= kind 1) (gimp-image-convert-indexed image CONVERT-DITHER-NONE CONVERT-PALETTE-GENERATE colours FALSE FALSE ""))
            ((= kind 2) (gimp-image-convert-grayscale image)))
      (file-bmp-save2 RUN-NONINTERACTIVE image (car (gimp-image-get-active-drawable image))
                      name name rle colour-space rgb-format)
      (gimp-image-delete image)))
  (for-each
    (lambda (colour-space)
      (let ((suffix (if (= colour-space 0) "-with-colour-space.bmp" "-without-colour-space.bmp")))
        (export "rgb.png" (string-append "rgb565" suffix) 0 0 0 colour-space 0)
        (export "alpha.png" (string-append "rgba5551" suffix) 0 0 0 colour-space 1)
        (export "rgb.png" (string-append "rgb555" suffix) 0 0 0 colour-space 2)
        (export "rgb.png" (string-append "rgb888" suffix) 0 0 0 colour-space 3)
        (export "alpha.png" (string-append "rgba8888" suffix) 0 0 0 colour-space 4)
        (export "rgb.png" (string-append "rgbx8888" suffix) 0 0 0 colour-space 5)
        (export "rgb.png" (string-append "indexed256" suffix) 1 200 0 colour-space 0)
        (export "rgb.png" (string-append "indexed256-rle" suffix) 1 200 1 colour-space 0)
        (export "rgb.png" (string-append "indexed16" suffix) 1 16 0 colour-space 0)
        (export "rgb.png" (string-append "indexed16-rle" suffix) 1 16 1 colour-space 0)
        (export "rgb.png" (string-append "indexed2" suffix) 1 2 0 colour-space 0)
        (export "rgb.png" (string-append "grey" suffix) 2 0 0 colour-space 0)))
    (list 0 1)))' -b '(gimp-quit 0)' >"$work/gimp.log" 2>&1 || { cat "$work/gimp.log"; exit 1; }

mkdir -p "$out"
for picture in "$work"/*.bmp; do
  cp "$picture" "$out/"
  # Spelled in parts, so that REUSE does not take it for this file's own.
  printf 'SPDX-%s: 2026 The Soratoko developers\n\nSPDX-%s: GPL-3.0-or-later\n' \
    FileCopyrightText License-Identifier >"$out/$(basename "$picture").license"
done
echo "$(ls "$work"/*.bmp | wc -l) pictures in $out"
