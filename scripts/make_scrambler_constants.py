#!/usr/bin/env python3
"""Writes shared/envelope/scramblerconstants.cpp, the tables of the file envelope's scrambler, and
exam/server/servercallconstants.cpp, the keys and identity texts of the results server protocol.

The scrambler obfuscates the suite's files; it protects nothing. Its tables are part of the file
format of every stored page, test list, simple set, results and settings file: they were made
once with this script and the fixed seed below, and the committed output must never be
regenerated with other values. The script stays so that anyone can see how they were made.

The server protocol's call data goes through the same substitution rows under keys of its own,
made from a seed of their own, so that adding them changed nothing of the envelope's tables. They
are part of the wire format that the results server shares, and never change either.

Usage: scripts/make_scrambler_constants.py [envelope output [server call output]]
"""

import pathlib
import random
import sys

SEED = 0x0DE5_2024
SERVER_CALL_SEED = 0x5E4C_2027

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


# The server protocol: a square of call keys picked by a pair of selectors, one pair for
# requests and one for replies, and the three texts by which the results server makes itself known.
SELECTOR_RANGE = 5
CALL_KEY_LENGTHS = (60, 120)
ALPHANUMERIC = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789"


def make_server_call_constants(rng, alphabet):
    keys = [["".join(rng.choice(alphabet) for _ in range(rng.randint(*CALL_KEY_LENGTHS)))
             for _ in range(SELECTOR_RANGE)] for _ in range(SELECTOR_RANGE)]
    pairs = [(a, b) for a in range(SELECTOR_RANGE) for b in range(SELECTOR_RANGE)]
    send, receive = rng.sample(pairs, 2)

    def name(length):
        return "".join(rng.choice(ALPHANUMERIC) for _ in range(length))

    identity = "OvResults-" + name(10)
    exam_enabled = "X-Ov-" + name(8) + ": " + name(12)
    type_header = "X-Ov-" + name(8) + ":"
    return keys, send, receive, identity, exam_enabled, type_header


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


def server_call_source(constants):
    keys, send, receive, identity, exam_enabled, type_header = constants
    lines = [
        "// Made once by scripts/make_scrambler_constants.py; these values are part of the wire format",
        "// that the results server shares, and never change. Do not edit.",
        '#include "servercallconstants.h"',
        "",
        "namespace servercallconstants {",
        "",
        "const std::array<std::array<std::string_view, selectorRange>, selectorRange> callKeys = {{",
    ]
    for row in keys:
        lines.append("    {{")
        lines += [f"        {literal(k)}," for k in row]
        lines.append("    }},")
    lines += [
        "}};",
        "",
        f"const Selectors sendSelectors = {{{send[0]}, {send[1]}}};",
        f"const Selectors receiveSelectors = {{{receive[0]}, {receive[1]}}};",
        "",
        f"const std::string_view identityText = {literal(identity)};",
        f"const std::string_view examEnabledLine = {literal(exam_enabled)};",
        f"const std::string_view typeHeaderName = {literal(type_header)};",
        "",
        "} // namespace servercallconstants",
        "",
    ]
    return "\n".join(lines)


def main():
    root = pathlib.Path(__file__).resolve().parent.parent
    output = pathlib.Path(sys.argv[1]) if len(sys.argv) > 1 else root / "shared" / "envelope" / "scramblerconstants.cpp"
    server_output = (pathlib.Path(sys.argv[2]) if len(sys.argv) > 2
                     else root / "exam" / "server" / "servercallconstants.cpp")
    tables = make_tables(random.Random(SEED))
    output.write_text(source(tables), encoding="ascii")
    server_constants = make_server_call_constants(random.Random(SERVER_CALL_SEED), tables[0])
    server_output.write_text(server_call_source(server_constants), encoding="ascii")


if __name__ == "__main__":
    main()
