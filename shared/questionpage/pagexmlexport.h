#pragma once
// The XML export of a question page: the page text shaped by the export definition and written
// as a well-formed XML document. Widget-free: page text in, file bytes out.

#include "exportdefinition.h"

#include <string>
#include <string_view>

namespace pageexport {

// The document of the page text (root ovQuestion, as the page window builds it for saving):
// with feedback boxes on the page, each box takes its texts, shapes, videos and pictures into a
// "Feedback-Contents" element and the boxes follow the other objects; then the definition's
// removals, replacements and renamings in that order; then the XML declaration with encoding
// (an HTML character set name; "ISO-8859-1" when it is none), CR LF and the elements one per
// line.
std::string xmlDocument(std::string_view pageText, const exportdefinition::Definition& definition,
                        std::string_view encoding);

} // namespace pageexport
