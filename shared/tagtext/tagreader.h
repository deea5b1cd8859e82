#pragma once
// Many elements read from one short tag text, such as the properties of an answer object: the
// text's markers are listed in one pass, and each element is then looked up among them instead
// of searching the text again. Every value is what getTag gives for the same text and name.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class TagReader {
public:
    // text must outlive the reader.
    explicit TagReader(std::string_view text);

    std::string_view text() const { return whole; }

    // getTag's value, as a view into the text.
    std::string_view value(std::string_view name) const;
    std::string get(std::string_view name) const { return std::string(value(name)); }
    // getTagInt's value.
    std::int32_t getInt(std::string_view name, std::int32_t fallback) const;

private:
    // A "<" followed by a name and the next ">": an open marker, or a close marker when the
    // name began with "/" (not kept in name).
    struct Marker {
        std::string_view name;
        std::size_t at;
        bool close;
    };

    std::string_view whole;
    std::vector<Marker> markers;
};
