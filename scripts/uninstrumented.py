#!/usr/bin/env python3
"""Counts the product functions that a test program runs without the sanitizers' checks.

Usage: uninstrumented.py <test build folder>

The libraries of the test build are compiled with AddressSanitizer and UBSan, the test code without
them. A function defined in a header (an inline member, a template) is compiled into every object
that uses it, and the linker keeps one copy: if it kept the copy of an object compiled without the
sanitizers, the product code calling it would run unchecked. The product functions of a test
program are such functions (weak symbols) that the product libraries it links (those outside
tests/, as build.ninja lists them) all compile with calls into the sanitizers: product code calls a
function of a header only where its own object holds a copy. One counts as uninstrumented when the
program's copy makes no such call. Prints the count for every test program (the executables of
tests/) and exits 1 when any has one.
"""

import mmap
import re
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

SANITIZER = re.compile(rb"__(?:asan|ubsan)_")
FUNCTION_HEADER = re.compile(rb"^[0-9a-f]+ <(.+)>:$")
SHOWN = 5  # functions named per program


def run(*command):
    return subprocess.run(command, check=True, stdout=subprocess.PIPE).stdout


def functions_in(library):
    """The functions of a static library: those whose code refers to the sanitizers, and the others."""
    checked, unchecked, current = set(), set(), None
    for line in run("objdump", "-dr", "--no-show-raw-insn", str(library)).splitlines():
        header = FUNCTION_HEADER.match(line)
        if header:
            current = header.group(1)
            unchecked.add(current)
        elif current in unchecked and SANITIZER.search(line):
            unchecked.discard(current)
            checked.add(current)
    return checked, unchecked


def sections(program):
    """(address, file offset, size) of the program's sections that hold code."""
    result = []
    for line in run("readelf", "-SW", str(program)).decode().splitlines():
        fields = re.match(r"\s*\[\s*\d+\]\s+\S+\s+PROGBITS\s+([0-9a-f]+)\s+([0-9a-f]+)\s+([0-9a-f]+)\s+\S+\s+\S*X", line)
        if fields:
            result.append(tuple(int(value, 16) for value in fields.groups()))
    return result


def sanitizer_entries(program):
    """The addresses of the program's call stubs (PLT entries) into the sanitizers' runtime."""
    entries = set()
    for line in run("objdump", "-d", "-j", ".plt", "--no-show-raw-insn", str(program)).splitlines():
        header = FUNCTION_HEADER.match(line)
        if header and SANITIZER.match(header.group(1)):
            entries.add(int(line.split()[0], 16))
    return entries


def calls_into(code, address, targets):
    """Whether the machine code at address holds a direct call (E8 rel32) to one of targets."""
    at = code.find(b"\xe8")
    while 0 <= at <= len(code) - 5:
        if address + at + 5 + int.from_bytes(code[at + 1 : at + 5], "little", signed=True) in targets:
            return True
        at = code.find(b"\xe8", at + 1)
    return False


def unchecked_in(program, product):
    """The product functions whose copy in the program makes no call into the sanitizers."""
    targets = sanitizer_entries(program)
    code_sections = sections(program)
    unchecked = []
    with program.open("rb") as file, mmap.mmap(file.fileno(), 0, access=mmap.ACCESS_READ) as image:
        for line in run("nm", "--defined-only", "-S", str(program)).splitlines():
            fields = line.split()
            if len(fields) != 4 or fields[2] != b"W" or fields[3] not in product:
                continue
            address, size = int(fields[0], 16), int(fields[1], 16)
            for start, offset, length in code_sections:
                if start <= address < start + length:
                    at = offset + address - start
                    if not calls_into(image[at : at + size], address, targets):
                        unchecked.append(fields[3].decode())
                    break
    return unchecked


def product_libraries(build):
    """The product libraries (outside tests/) that each test program links, by its path in the build."""
    linked, program = {}, None
    for line in (build / "build.ninja").read_text().splitlines():
        target = re.match(r"build (tests/[^/:]+): CXX_EXECUTABLE_LINKER__", line)
        if target:
            program = build / target.group(1)
        elif program is not None and line.startswith("  LINK_LIBRARIES = "):
            libraries = [build / word for word in line.split()[2:] if word.endswith(".a") and not word.startswith(("/", "tests/"))]
            linked[program] = libraries
            program = None
    return linked


def instrumented(functions, libraries):
    """The functions that every library of these defining them compiles with calls into the sanitizers
    (some functions have nothing to check)."""
    checked = set().union(*(functions[library][0] for library in libraries))
    return checked.difference(*(functions[library][1] for library in libraries))


def main(build):
    build = Path(build)
    linked = product_libraries(build)
    programs = sorted(linked)
    with ThreadPoolExecutor() as pool:
        libraries = sorted(set().union(*linked.values()))
        functions = dict(zip(libraries, pool.map(functions_in, libraries)))
        product = [instrumented(functions, linked[program]) for program in programs]
        results = list(pool.map(unchecked_in, programs, product))
    failed = False
    for program, unchecked in zip(programs, results):
        print(f"{len(unchecked):5} uninstrumented product functions in {program.name}")
        for name in sorted(unchecked)[:SHOWN]:
            print(f"        {subprocess.run(['c++filt', name], stdout=subprocess.PIPE, text=True).stdout.strip()}")
        failed = failed or bool(unchecked)
    print(f"{len(programs)} test programs checked")
    return 1 if failed else 0


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    sys.exit(main(sys.argv[1]))
