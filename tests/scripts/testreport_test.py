#!/usr/bin/env python3
"""The run's report names every failed case: one that failed in a shard that reported, and the
one a crashed shard was running; the slowest list mixes cases and entries without a report."""

import subprocess
import sys
import tempfile
from pathlib import Path

REPORT = """<?xml version="1.0" encoding="UTF-8"?>
<testsuites>
  <testsuite name="Pages">
    <testcase name="OpenWhole" classname="Pages" time="0.5" result="completed"/>
    <testcase name="RefuseCut" classname="Pages" time="2.25" result="completed">
      <failure message="expected a refusal"/>
    </testcase>
    <testcase name="NeedsCamera" classname="Pages" time="0" result="skipped">
      <skipped message="tests/x.cpp:3&#10;No camera here"/>
    </testcase>
  </testsuite>
</testsuites>
"""

LOG = """ 1/4 Test  #1: pages_1of2 .......................***Failed    3.10 sec
[ RUN      ] Pages.OpenWhole
[       OK ] Pages.OpenWhole (500 ms)
 2/4 Test  #2: pages_2of2 .......................***Exception: SegFault  1.20 sec
[ RUN      ] Pages.Print
[       OK ] Pages.Print (10 ms)
[ RUN      ] Pages.Save
 3/4 Test  #3: Docs.EveryNamedFileAndFolderExists ...   Passed    9.00 sec
 4/4 Test  #4: editor_x11_tests .................   Passed    0.10 sec
"""


def main():
    script = Path(sys.argv[1])
    with tempfile.TemporaryDirectory() as folder:
        reports = Path(folder) / "reports"
        reports.mkdir()
        (reports / "pages_1of2.xml").write_text(REPORT)
        log = Path(folder) / "ctest.log"
        log.write_text(LOG)
        out = subprocess.run([sys.executable, script, reports, log], capture_output=True, text=True, check=True).stdout
    expected = [
        "5 test cases run, 2 failed, 1 skipped.",
        "    9.00 s  Docs.EveryNamedFileAndFolderExists",
        "    2.25 s  Pages.RefuseCut",
        "  Pages.NeedsCamera: No camera here",
        "  Pages.RefuseCut",
        "  pages_2of2",
        "  Pages.Save (did not finish in pages_2of2)",
    ]
    missing = [line for line in expected if line not in out.splitlines()]
    if missing or "Pages.Print (did not finish" in out:
        print(out)
        print("missing:", missing)
        sys.exit(1)


if __name__ == "__main__":
    main()
