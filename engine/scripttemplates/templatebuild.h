#pragma once
// Building the script templates of web output from their sources: one file per block, named
// after the block ("ovMGenTag.html" holds the block "ovMGenTag"), in a folder per template
// (php/, html/, js/, docs/). A template is the tag text of its blocks, so a block must never
// hold the opening or closing tag of a block name of its template, or the engine, which finds a
// block by its first tags, would take the wrong text.

#include <string>
#include <vector>

namespace scripttemplates {

struct Block {
    std::string name;
    std::string file; // its source
    std::string text;
};

struct Built {
    bool ok = false;
    std::string text;          // the template: "<NAME>" block "</NAME>" CR LF for each block, by name
    std::vector<Block> blocks; // the blocks in that order
    std::string error;         // what is wrong, naming the file
};

// The template of the block files in folder (files whose names begin with "." are not blocks).
// Refused: a name that is not a plain tag word (letters, digits and "_"), two
// files of one block name, a file that cannot be read, a block holding a tag of a block name.
Built buildTemplate(const std::string& folder);

// Writes "php.ovc", "html.ovc", "js.ovc" and "docs.ovc" of sourceFolder's php/, html/, js/ and
// docs/ into programFolder's "Settings/Scripts/" through the file envelope, and checks that
// every block reads back as its file; "" when done, else what is wrong.
std::string writeTemplates(const std::string& sourceFolder, const std::string& programFolder);

} // namespace scripttemplates
