/*
 * Flattens formatted text to plain text: runs are joined directly, paragraphs with a line feed
 * between them and none after the last.
 */
#include "richtext.h"

namespace richtext {

std::string Paragraph::text() const
{
    std::string joined;
    for (const Run& run : runs)
        joined += run.text;
    return joined;
}

std::string Document::plainText() const
{
    std::string joined;
    for (const Paragraph& paragraph : paragraphs) {
        if (&paragraph != &paragraphs.front())
            joined += '\n';
        joined += paragraph.text();
    }
    return joined;
}

} // namespace richtext
