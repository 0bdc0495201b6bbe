#!/usr/bin/python3

# SPDX-FileCopyrightText: 2026 The Soratoko developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""The licence of every file, stated twice, says the same thing both times.

The REUSE statements (SPDX headers and .license files) are what `reuse lint`
checks; the Debian package ships packaging/copyright.in, a machine-readable
copyright file whose Files patterns must give each file the same licence and
copyright holder. Debian's python3-debian reads it, as reuse itself does.
"""

import re
import subprocess
import sys

from debian.copyright import Copyright, LicenseParagraph


def fail(message):
    print(f"FAIL: {message}")
    sys.exit(1)


def reuse_statements(source_dir):
    """{path: (licences, copyright lines)} for every file `reuse spdx` covers."""
    document = subprocess.run(["reuse", "--root", source_dir, "spdx"], check=True,
                              capture_output=True, text=True).stdout
    statements = {}
    for block in document.split("\n\n"):
        name = re.search(r"^FileName: \./(.+)$", block, re.M)
        if not name:
            continue
        licences = set(re.findall(r"^LicenseInfoInFile: (.+)$", block, re.M))
        holders = re.search(r"^FileCopyrightText: <text>(.*?)</text>", block, re.M | re.S)
        # Each line is a whole tag: the holder follows its first colon.
        lines = holders.group(1).splitlines() if holders else []
        statements[name.group(1)] = (licences, {line.split(":", 1)[-1].strip() for line in lines})
    return statements


def main():
    source_dir = sys.argv[1]

    lint = subprocess.run(["reuse", "--root", source_dir, "lint"], capture_output=True, text=True)
    if lint.returncode != 0:
        print(lint.stdout, lint.stderr)
        fail("reuse lint")
    print("reuse lint: compliant")

    with open(f"{source_dir}/packaging/copyright.in", encoding="utf-8") as file:
        copyright_file = Copyright(file, strict=True)

    statements = reuse_statements(source_dir)
    if not statements:
        fail("reuse spdx named no files")
    disagreements = []
    used = set()
    for path, (licences, holders) in sorted(statements.items()):
        paragraph = copyright_file.find_files_paragraph(path)
        if paragraph is None:
            disagreements.append(f"{path}: no Files paragraph")
            continue
        licence = paragraph.license.synopsis
        used.add(licence)
        stated_holders = {line.strip() for line in paragraph.copyright.splitlines() if line.strip()}
        if {licence} != licences:
            disagreements.append(f"{path}: copyright file says {licence}, REUSE says {' '.join(sorted(licences))}")
        if stated_holders != holders:
            disagreements.append(f"{path}: copyright file says {sorted(stated_holders)}, REUSE says {sorted(holders)}")
    if disagreements:
        print("\n".join(disagreements))
        fail("packaging/copyright.in disagrees with the REUSE statements")
    print(f"packaging/copyright.in agrees with REUSE on {len(statements)} files")

    # A licence named is a licence spelled out, and the other way round.
    spelled_out = {paragraph.license.synopsis for paragraph in copyright_file.all_paragraphs()
                   if isinstance(paragraph, LicenseParagraph)}
    if spelled_out != used:
        fail(f"licences spelled out {sorted(spelled_out)}, used {sorted(used)}")


if __name__ == "__main__":
    main()
