#!/usr/bin/env python3
"""What a test run leaves for a person to read: the slowest test cases and every case that failed.

Usage: testreport.py <reports folder> <ctest log>

A ctest entry runs several GoogleTest cases and writes their report (XML) into the reports folder
under the entry's name. Entries without a report (a script, a replay of the fuzz corpora) count as
one case at ctest's time. An entry that failed without a report crashed or ran out of time: the
case it was running is read from its output in the log.
"""

import re
import sys
import xml.etree.ElementTree as ElementTree
from pathlib import Path

SLOWEST = 10


def read_reports(folder):
    """(name, seconds, failed) of every case run, the cases skipped, and the entries with a report."""
    cases, skipped, entries = [], [], set()
    for report in sorted(Path(folder).glob("*.xml")):
        try:
            root = ElementTree.parse(report).getroot()
        except ElementTree.ParseError:
            continue  # cut off by a crash: the log names the case
        entries.add(report.stem)
        for case in root.iter("testcase"):
            name = f"{case.get('classname')}.{case.get('name')}"
            if case.get("result") == "skipped":
                reason = case.find("skipped")
                message = reason.get("message", "") if reason is not None else ""
                skipped.append(f"{name}: {message.strip().splitlines()[-1] if message.strip() else ''}")
            if case.get("result", "completed") != "completed":
                continue  # skipped, or disabled
            failed = case.find("failure") is not None or case.find("error") is not None
            cases.append((name, float(case.get("time", "0")), failed))
    return cases, skipped, entries


ENTRY_LINE = re.compile(r"Test +#\d+: (\S+) \.+\**\s*(\S.*?)\s+([0-9.]+) sec$")


def read_log(path):
    """(entry, seconds, passed) of every ctest entry, and the cases each failed entry left running."""
    entries, unfinished = [], {}
    entry, running = None, set()
    for line in Path(path).read_text(errors="replace").splitlines():
        match = ENTRY_LINE.search(line)
        if match:
            entry, outcome, seconds = match.groups()
            entries.append((entry, float(seconds), outcome == "Passed"))
            running = set()  # a failed entry's output (--output-on-failure) follows its line
            continue
        started = re.match(r"\[ RUN +\] (\S+)", line)
        ended = re.match(r"\[ +(?:OK|FAILED|SKIPPED) +\] (\S+)", line)
        if started:
            running.add(started.group(1))
        elif ended:
            running.discard(ended.group(1))
        if entry and running:
            unfinished[entry] = sorted(running)
        elif entry:
            unfinished.pop(entry, None)
    return entries, unfinished


def main():
    folder, log = sys.argv[1], sys.argv[2]
    cases, skipped, reported = read_reports(folder)
    entries, unfinished = read_log(log)
    cases += [(entry, seconds, not passed) for entry, seconds, passed in entries if entry not in reported]

    failed = [name for name, _, failed in cases if failed]
    print(f"{len(cases)} test cases run, {len(failed)} failed, {len(skipped)} skipped.")
    print("Slowest tests:")
    for name, seconds, _ in sorted(cases, key=lambda case: -case[1])[:SLOWEST]:
        print(f"{seconds:8.2f} s  {name}")

    for entry, _, passed in entries:
        if not passed and entry not in reported:
            failed += [f"{case} (did not finish in {entry})" for case in unfinished.get(entry, [])]
    if skipped:
        print("Skipped test cases:")
        for name in skipped:
            print(f"  {name}")
    if failed:
        print("Failed test cases:")
        for name in failed:
            print(f"  {name}")


if __name__ == "__main__":
    main()
