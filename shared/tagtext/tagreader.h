#pragma once
// Many elements read from one short tag text, such as the properties of an answer object: the
// text's markers are listed in one pass, and each element is then looked up among them instead
// of searching the text again. Every value is what getTag gives for the same text and name.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>

class TagReader {
public:
    // text must outlive the reader.
    explicit TagReader(std::string_view text);
    // A part reader points into the markers of the reader it came from.
    TagReader(const TagReader&) = delete;
    TagReader& operator=(const TagReader&) = delete;
    TagReader(TagReader&&) = default;
    TagReader& operator=(TagReader&&) = default;

    std::string_view text() const { return whole; }

    // The reader of text().substr(from, to - from), made from this reader's markers instead of
    // reading the text again: the elements of a page's objects are listed in one pass over the
    // page. This reader must outlive the part.
    TagReader part(std::size_t from, std::size_t to) const;

    // Markers by number, 0 to markerCount() - 1 in the order of the text, for walks that go on
    // where the last look-up ended instead of searching for a place again. A marker is a "<",
    // a name and the next ">"; "</" begins a close marker.
    std::size_t markerCount() const { return keys.size(); }
    // Where marker stands in text().
    std::size_t markerPlace(std::size_t marker) const { return places[marker] - offset; }
    // The first marker at or after place in text().
    std::size_t firstMarkerFrom(std::size_t place) const;
    // The first open (or close) marker of name from marker first on, the one findMarker finds as
    // "<name>" (or "</name>") from its place; markerCount() when there is none. name holds no
    // ">" and does not begin with "/".
    std::size_t markerFrom(std::string_view name, bool close, std::size_t first) const;
    // markerFrom(name, false, first) and markerFrom(name, true, first) in one walk.
    std::pair<std::size_t, std::size_t> openAndCloseFrom(std::string_view name, std::size_t first) const;
    // The part between marker open's ">" and marker close's "<" (open before close), made without
    // a search: an element's value, whose markers were found by number.
    TagReader inside(std::size_t open, std::size_t close) const;

    // getTag's value, as a view into the text.
    std::string_view value(std::string_view name) const;
    std::string get(std::string_view name) const { return std::string(value(name)); }
    // getTagInt's value.
    std::int32_t getInt(std::string_view name, std::int32_t fallback) const;

private:
    // A "<" followed by a name and the next ">" is a marker: an open marker, or a close marker
    // when the name began with "/" (not counted in the name). Each is listed twice over: its
    // place, and a key made of its kind, its name's length and first and last character, so that
    // a look-up compares one number per marker, four at a time, and reads the text only where
    // the key matches.

    TagReader(std::string_view text, std::span<const std::uint32_t> keys, std::span<const std::size_t> places,
              std::size_t offset);
    // The part from..to of text() whose markers are first to end (before end).
    TagReader between(std::size_t from, std::size_t to, std::size_t first, std::size_t end) const;
    // The first marker at or after index whose key is one of the two and whose name is name;
    // keys.size() when there is none.
    std::size_t nextOf(std::size_t index, std::string_view name, std::uint32_t key, std::uint32_t otherKey) const;

    std::string_view whole;
    std::unique_ptr<std::uint32_t[]> listedKeys;
    std::unique_ptr<std::size_t[]> listedPlaces;
    // The markers of whole, at places counted from the start of the text first read (offset).
    std::span<const std::uint32_t> keys;
    std::span<const std::size_t> places;
    std::size_t offset = 0;
};
