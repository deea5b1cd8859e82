#pragma once
// Writes a results report as a rich text (RTF) document: Verdana as the one text font, sizes,
// bold, italic, first-line and left indents, bullets, tab stops and paragraphs. Characters above
// 127 are written as hexadecimal escapes of the code page, and so are "<" and ">", so that the
// document never holds a tag marker when it is stored inside a tag text.

#include "richtext.h"

#include <string>

namespace rtf {

// The document in the Windows code page codePage (1252, 1250, ...).
std::string write(const richtext::Document& document, int codePage);

} // namespace rtf
