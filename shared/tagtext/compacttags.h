#pragma once
// Compact tags: how tag names are written inside the file envelope. A marker whose name stands in
// the tag-name table becomes "<t" + slot + ">" (or "</t" + slot + ">"); other markers stay as
// they are, so a compacted text mixes both forms.

#include <string>
#include <string_view>

// Every open and close marker whose name (shorter than 32 characters) is in the table replaced
// by its compact tag, at the lowest slot that holds the name.
std::string compactTags(std::string_view text);
// compactTags onto the end of buffer, for large texts saved piece by piece. As with
// expandTagsOnto, a piece may end only before a "<" or at the text's end.
void compactTagsOnto(std::string_view text, std::string& buffer);

// Every compact tag of slot 0 to 365 replaced by the marker of the slot's name. Text of the form
// "<t5>" inside a value is expanded too: values must not hold compact tags.
std::string expandTags(std::string_view text);
// expandTags onto the end of buffer, for a large text expanded piece by piece. A piece may end
// only where the text holds "<" next (or at the text's end): no compact tag spans such a cut.
void expandTagsOnto(std::string_view text, std::string& buffer);
