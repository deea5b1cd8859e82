#!/usr/bin/env python3
"""Every file and folder the README and the architecture notes name exists in the source tree.

A name counts when it is written as code (`...`) and holds a "/"; names of build outputs, of
per-user folders and of absolute paths are not in the tree and are skipped. A name that is not
found from the top is looked for under the first name of its line that is (a table row's folder),
and in the architecture notes' layout block under the top folder it is indented beneath.
"""
import os
import re
import sys

root = sys.argv[1]
skipped = ("build", "/", "$", "~", "http", ".ci/")


def exists(path):
    path = path.rstrip("/")
    return any(os.path.exists(os.path.join(root, path + suffix)) for suffix in ("", ".cpp", ".h"))


def named(line):
    return [n for n in re.findall(r"`([^`]+)`", line) if "/" in n and " " not in n.strip()
            and not n.startswith(skipped) and "*" not in n and "..." not in n]


def missing_in_text(path):
    missing = []
    for number, line in enumerate(open(os.path.join(root, path), encoding="utf-8"), 1):
        base = None
        for name in named(line):
            if exists(name):
                base = base or name
            elif not (base and exists(os.path.join(base, name))):
                missing.append(f"{path}:{number}: {name}")
    return missing


def missing_in_layout(path):
    text = open(os.path.join(root, path), encoding="utf-8").read()
    block = re.search(r"## Layout\n\n```\n(.*?)```", text, re.S).group(1)
    missing, top = [], None
    for line in block.splitlines():
        indent = len(line) - len(line.lstrip())
        head = line.strip().split("  ")[0]
        if indent == 0:
            top = head
            folders = [head]
        elif indent == 2 and head.endswith("/"):
            folders = [os.path.join(top, f.strip()) for f in head.split(",")]
        else:
            continue
        missing += [f"{path} layout: {f}" for f in folders if not os.path.isdir(os.path.join(root, f))]
    return missing


missing = missing_in_text("README.md") + missing_in_text("docs/ARCHITECTURE.md") + \
          missing_in_layout("docs/ARCHITECTURE.md")
for line in missing:
    print("named but not in the tree:", line)
sys.exit(1 if missing else 0)
