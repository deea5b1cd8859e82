#pragma once
// The undo captions of a kind's tags: a table of tags, each with the language text that names a
// change of it.

#include <optional>
#include <span>
#include <string>
#include <string_view>

struct UndoCaption {
    const char* tag;
    int text;
};

// The language text the table lists for tag; none when it does not list the tag.
std::optional<std::string> listedUndoCaption(std::span<const UndoCaption> table, std::string_view tag);
