#pragma once
// A long text looked up again and again (a test's settings), kept with its TagIndex: the index is
// built on the first lookup and dropped on every change, so lookups answer as on the plain text.

#include "tagindex.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

class IndexedText {
public:
    IndexedText() = default;
    explicit IndexedText(std::string text) : text(std::move(text)) {}
    // A copy or a moved-to text builds its own index: a short string's characters move with it.
    IndexedText(const IndexedText& other) : text(other.text) {}
    IndexedText(IndexedText&& other) noexcept : text(std::move(other.text)) { other.index.reset(); }
    IndexedText& operator=(const IndexedText& other);
    IndexedText& operator=(IndexedText&& other) noexcept;
    IndexedText& operator=(std::string changed);

    const std::string& str() const { return text; }
    operator std::string_view() const { return text; }
    bool empty() const { return text.empty(); }
    void clear() { *this = std::string(); }

    // getTagView on the text.
    std::string_view view(std::string_view name) const;
    // The text becomes setTag(text, name, value); an element that was missing is put in front
    // without reading the text again.
    void setTag(std::string_view name, std::string_view value);

private:
    std::string text;
    mutable std::unique_ptr<TagIndex> index;
};

// The lookups of tagtext.h, through the index.
std::string getTag(const IndexedText& text, std::string_view name);
std::int32_t getTagInt(const IndexedText& text, std::string_view name, std::int32_t fallback);
