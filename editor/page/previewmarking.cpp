// The page window's text references: a value "[name]" stands for the text of the text object of
// that name.

#include "tmdichild.h"

#include "tagtext.h"

std::string TMDIChild::expandTextReference(const std::string& value)
{
    const std::size_t close = value.find(']');
    if (!value.starts_with('[') || close == std::string::npos || close < 2)
        return value;
    for (auto& text : table(KindIndex::text)) {
        if (text && text->exists && "[" + getTag(text->props, "textName") + "]" == value
            && getTag(text->props, "TextIsNote") != "1")
            return getTag(text->props, "ovString");
    }
    return value;
}
