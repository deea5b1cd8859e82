#!/usr/bin/env python3
"""Writes shared/envelope/scramblerconstants.cpp, the tables of the file envelope's scrambler.

The scrambler obfuscates the suite's files; it protects nothing. Its tables are part of the file
format of every stored page, test list, simple set, results and settings file: they were made
once with this script and the fixed seed below, and the committed output must never be
regenerated with other values. The script stays so that anyone can see how they were made.

Usage: scripts/make_scrambler_constants.py [output file]
"""

import pathlib
import random
import sys

SEED = 0x0DE5_2024

ALPHABET_SIZE = 94
ROW_COUNT = 95
KEY_COUNT = 35  # five alternatives for each of the file types 0 to 6
KEY_LENGTHS = (92, 224)
MARKER_LENGTH = 17
MASTER_KEY_LENGTH = 114


def make_tables(rng):
    # Letters, digits, the blank and punctuation: printable ASCII without "~".
    alphabet = [chr(c) for c in range(32, 127) if chr(c) != "~"]
    rng.shuffle(alphabet)
    assert len(alphabet) == ALPHABET_SIZE

    def row():
        permutation = alphabet[:]
        rng.shuffle(permutation)
        return "".join(permutation)

    def word(length):
        return "".join(rng.choice(alphabet) for _ in range(length))

    rows = [row() for _ in range(ROW_COUNT)]
    keys = [word(rng.randint(*KEY_LENGTHS)) for _ in range(KEY_COUNT)]
    version_one_marker = word(MARKER_LENGTH)
    version_two_marker = word(MARKER_LENGTH)
    assert version_one_marker != version_two_marker
    master_key = word(MASTER_KEY_LENGTH)
    older_form_subtrahend = rng.randint(1, 255)
    return "".join(alphabet), rows, keys, version_one_marker, version_two_marker, master_key, older_form_subtrahend


def literal(text):
    escaped = text.replace("\\", "\\\\").replace('"', '\\"').replace("?", "\\?")
    return f'"{escaped}"'


def source(tables):
    alphabet, rows, keys, marker1, marker2, master_key, subtrahend = tables
    lines = [
        "// Made once by scripts/make_scrambler_constants.py; these values are part of the file format",
        "// of every stored file and never change. Do not edit.",
        '#include "scramblerconstants.h"',
        "",
        "namespace scramblerconstants {",
        "",
        f"const std::string_view alphabet = {literal(alphabet)};",
        "",
        "const std::array<std::string_view, rowCount> rows = {",
    ]
    lines += [f"    {literal(r)}," for r in rows]
    lines += ["};", "", "const std::array<std::string_view, keyCount> storedKeys = {"]
    lines += [f"    {literal(k)}," for k in keys]
    lines += [
        "};",
        "",
        f"const std::string_view versionOneMarker = {literal(marker1)};",
        f"const std::string_view versionTwoMarker = {literal(marker2)};",
        f"const std::string_view masterKey = {literal(master_key)};",
        f"const unsigned char olderFormSubtrahend = {subtrahend};",
        "",
        "} // namespace scramblerconstants",
        "",
    ]
    return "\n".join(lines)


def main():
    root = pathlib.Path(__file__).resolve().parent.parent
    output = pathlib.Path(sys.argv[1]) if len(sys.argv) > 1 else root / "shared" / "envelope" / "scramblerconstants.cpp"
    output.write_text(source(make_tables(random.Random(SEED))), encoding="ascii")


if __name__ == "__main__":
    main()
