#pragma once
// A pending cache in memory: elements whose names begin with one prefix ("ovresult" + result id
// for result records, "media" + result id for media), in their order. The text of a cache file
// is made only to save it, and read back in one pass, so that thousands of entries cost no more
// than their length.

#include <cstddef>
#include <list>
#include <string>
#include <string_view>
#include <vector>

class PendingEntries {
public:
    struct Entry {
        std::string name; // the element's name: the prefix and the result id
        std::string value;
    };
    using const_iterator = std::list<Entry>::const_iterator;

    // separator follows each element in the text (one blank in the results cache, none in the
    // media cache).
    PendingEntries(std::string prefix, std::string separator) : prefix(std::move(prefix)), separator(std::move(separator)) {}

    std::string nameOf(std::string_view resultId) const { return prefix + std::string(resultId); }

    // The entry of that name replaced by value, standing first.
    void putFirst(std::string name, std::string value);
    void append(std::string name, std::string value);
    // The first entry of that name removed; false when there is none.
    bool remove(std::string_view name);
    // The first entry of that name after skip of them; nullptr when there is none.
    const Entry* find(std::string_view name, std::size_t skip = 0) const;
    bool empty() const { return entries.empty(); }
    std::size_t size() const { return entries.size(); }
    void clear() { entries.clear(); }
    const_iterator begin() const { return entries.begin(); }
    const_iterator end() const { return entries.end(); }

    // Each entry as "<" name ">" value "</" name ">" and the separator, in order.
    std::string text() const;
    // The entries of a cache text, in order: every element whose name begins with the prefix, up
    // to the first that has no end or no value. Anything between them is passed over.
    std::vector<Entry> read(std::string_view text) const;

private:
    std::string prefix;
    std::string separator;
    std::list<Entry> entries;
};
