#include "indexedtext.h"

#include "integertext.h"
#include "markerwalk.h"
#include "tagtext.h"

IndexedText& IndexedText::operator=(const IndexedText& other)
{
    if (this != &other)
        *this = std::string(other.text);
    return *this;
}

IndexedText& IndexedText::operator=(IndexedText&& other) noexcept
{
    if (this != &other) {
        text = std::move(other.text);
        index.reset();
        other.index.reset();
    }
    return *this;
}

IndexedText& IndexedText::operator=(std::string changed)
{
    text = std::move(changed);
    index.reset();
    return *this;
}

std::string_view IndexedText::view(std::string_view name) const
{
    if (!index)
        index = std::make_unique<TagIndex>(text);
    return index->view(name);
}

void IndexedText::setTag(std::string_view name, std::string_view value)
{
    // setTag puts "<name>value</name> " in front of the text less the old element: when the
    // index knows the element is missing, the old text follows unchanged and the index with it.
    if (!index || markerwalk::unmarkable(name) || index->hasMarker(name)) {
        *this = ::setTag(text, name, value);
        return;
    }
    const std::string element = ::setTag({}, name, value);
    text.insert(0, element);
    if (!index->prepend(text, element.size()))
        index.reset();
}

std::string getTag(const IndexedText& text, std::string_view name)
{
    return std::string(text.view(name));
}

std::int32_t getTagInt(const IndexedText& text, std::string_view name, std::int32_t fallback)
{
    return readInt32(text.view(name)).value_or(fallback);
}
