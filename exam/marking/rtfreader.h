#pragma once
// Reads a rich text (RTF) document into a results report: paragraphs with their indents, tab
// stops and bullets, runs with their size, weight and slant. What it does not know it skips:
// unknown control words are ignored (their text still shows) and the text of destinations that
// hold no document text (font and colour tables, pictures, "\*" groups, ...) is dropped. Any
// bytes read to some document: broken or hostile input never makes it fail.

#include "richtext.h"

#include <string_view>

namespace rtf {

// codePage: the language's Windows code page, for "\u" characters.
richtext::Document read(std::string_view bytes, int codePage);

} // namespace rtf
