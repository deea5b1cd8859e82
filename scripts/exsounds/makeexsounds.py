#!/usr/bin/env python3
"""Speaks the exam program's messages into ExSounds/ of the program folder with espeak-ng.

From the exam section of a language file: "x" + n for every numbered text, "Hint" + n for every
hint, "xh0" to "xh4" for the help pages (their texts when the language file has them, else their
headings). Each is a .wav file. The folder is written anew through a temporary folder beside it,
so a failed run leaves the earlier folder as it was.

Usage: makeexsounds.py ESPEAK LANGUAGE_FILE EXSOUNDS_FOLDER
"""
import concurrent.futures
import pathlib
import re
import shutil
import subprocess
import sys

VOICE = "en-gb"

# Per help page: the caption lines that hold its text, and its heading when they are missing.
HELP_PAGES = [
    (["HowToTakeATestHeading", "HelpIntro"], "How to take a test"),
    (["HelpReset"], "Starting a page again"),
    (["HelpCheat"], "Seeing the best answer"),
    (["HelpMark"], "Marking a page"),
    (["HelpFinish"], "Finishing the test"),
]


def exam_section(text):
    start = text.index("<exam>") + len("<exam>")
    return text[start:text.index("</exam>", start)]


def spoken(text):
    return text.replace("ovReturn", " ").replace("ovSlash", "/").strip()


def messages(section):
    """The name and the text of every message to speak, in file order (a later line wins)."""
    said = {}
    captions = {}
    for line in section.splitlines():
        numbered = re.match(r"^(\d+)\t\t(.*)$", line)
        if numbered:
            said["x" + numbered.group(1)] = spoken(numbered.group(2))
            continue
        fields = line.split("\t")
        if len(fields) >= 3 and not line.startswith("//"):
            component, prop, value = fields[0].strip(), fields[1].strip(), spoken(fields[2].split("//")[0])
            hint = re.match(r"^Hint(\d+)$", prop)
            if hint:
                said["Hint" + hint.group(1)] = value
            captions[component] = value
    for page, (components, heading) in enumerate(HELP_PAGES):
        texts = [captions[c] for c in components if captions.get(c)]
        said["xh%d" % page] = " ".join(texts) if texts else heading
    return {name: text for name, text in said.items() if text}


def speak(espeak, text, path):
    subprocess.run([espeak, "-v", VOICE, "-w", str(path), "--stdin"], input=text.encode("utf-8"), check=True)


def main():
    espeak, language, folder = sys.argv[1], pathlib.Path(sys.argv[2]), pathlib.Path(sys.argv[3])
    section = exam_section(language.read_bytes().decode("cp1252"))
    made = folder.with_name(folder.name + ".new")
    shutil.rmtree(made, ignore_errors=True)
    made.mkdir(parents=True)
    with concurrent.futures.ThreadPoolExecutor(max_workers=2) as pool:
        runs = [pool.submit(speak, espeak, text, made / (name + ".wav")) for name, text in messages(section).items()]
        for run in runs:
            run.result()
    shutil.rmtree(folder, ignore_errors=True)
    made.rename(folder)


if __name__ == "__main__":
    main()
