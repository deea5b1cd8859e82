#!/usr/bin/python3
"""Parses each HTML file named on the command line as a current browser does (html5lib) and
prints every parse error as "file: line:column: error"; exits 1 when there was one. With
--doctype-optional a missing document type is no error (pages that keep the quirks layout).
Files are read in the character set that their meta element names, as a browser reads them."""
import sys

import html5lib

optional_doctype = "--doctype-optional" in sys.argv[1:]
missing_doctype = {"expected-doctype-but-got-start-tag", "expected-doctype-but-got-chars",
                   "expected-doctype-but-got-end-tag", "unknown-doctype"}
found = False
for name in (a for a in sys.argv[1:] if not a.startswith("--")):
    parser = html5lib.HTMLParser(strict=False, namespaceHTMLElements=False)
    with open(name, "rb") as page:
        parser.parse(page)
    for (line, column), code, values in parser.errors:
        if optional_doctype and code in missing_doctype:
            continue
        found = True
        print(f"{name}: {line}:{column}: {code} {values or ''}")
sys.exit(1 if found else 0)
