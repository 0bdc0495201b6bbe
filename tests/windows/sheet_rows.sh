# SPDX-FileCopyrightText: 2026 The Soratoko developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Sourced by the Windows maker's tests: a PDF's pages as a pupil reads them,
# the rows with a question or an answer and the footer, blanks run
# together; a line "PAGE" between pages.
rows() {
  pdftotext -layout "$1" - | sed 's/  */ /g; s/^ //' | awk '/\f/ { print "PAGE" } /=|セット/ { sub(/\f/, ""); print }'
}
