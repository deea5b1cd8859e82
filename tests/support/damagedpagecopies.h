#pragma once
// A real page file and copies of it damaged in the ways files are: cut anywhere, cut from inside
// one object to inside the next (the page element still closes), one object's close marker
// broken, a page of a newer version cut short, a second settings close marker, garbage, an empty
// file, a password digest that no password can open; and a whole page of a newer version. Every
// program that reads pages (the editor's open, the simple set editor, the test list window's ways
// of adding pages, the engine) takes the intact file and refuses every copy as a whole page, the
// newer page for its version: each program's tests run the same rows, so the programs agree. A
// copy whose page still reads to its end around the damage (partsLeftOut) the editor's File > Open
// opens with what could be read, saying so, and saves only under a new name; the others it refuses.

#include "envelope.h"
#include "filebytes.h"
#include "questionpage.h"

#include <algorithm>
#include <string>
#include <vector>

namespace damagedcopies {

struct PageCopy {
    std::string shows;
    std::string bytes;         // the file as it lies on disc
    bool whole;                // every program takes it
    bool partsLeftOut = false; // the page reads to its end around damaged objects
    bool newer = false;        // whole but made by a newer version: refused for that
};

namespace detail {

constexpr int pageType = 0; // the envelope type of ".ovq"

// Where each object element of the page text opens, in order.
inline std::vector<std::size_t> objectStarts(const std::string& text)
{
    std::vector<std::size_t> starts;
    for (std::string_view kind : questionpage::savedKinds) {
        const std::string open = "<" + std::string(kind) + ">";
        for (std::size_t at = text.find(open); at != std::string::npos; at = text.find(open, at + 1))
            starts.push_back(at);
    }
    std::ranges::sort(starts);
    return starts;
}

inline std::string rewrapped(const std::string& text)
{
    return envelope::wrap(text, pageType);
}

} // namespace detail

// The page file's bytes as they are, and damaged copies of them. The page must hold at least
// three object elements.
inline std::vector<PageCopy> copiesOf(const std::string& pageFile)
{
    using detail::rewrapped;
    const std::string bytes = filebytes::read(pageFile).value_or("");
    const std::string text = envelope::unwrap(bytes, detail::pageType).text;
    std::vector<PageCopy> copies{{"the intact page", bytes, true}};

    for (const std::size_t eighths : {1, 2, 3, 5, 7})
        copies.push_back({"the file cut after " + std::to_string(eighths) + " eighths", bytes.substr(0, bytes.size() * eighths / 8), false});
    copies.push_back({"the file without its last four bytes", bytes.substr(0, bytes.size() - 4), false});

    // From inside the first property marker of one object to the middle of the next object: what
    // is left of each runs into the other.
    const std::vector<std::size_t> starts = detail::objectStarts(text);
    for (std::size_t first = 0; first + 1 < starts.size(); ++first) {
        const std::size_t from = text.find('>', starts[first]) + 4;
        const std::size_t nextEnd = first + 2 < starts.size() ? starts[first + 2] : text.rfind("</ovQuestion>");
        const std::size_t to = (starts[first + 1] + nextEnd) / 2;
        copies.push_back({.shows = "the page cut from inside object " + std::to_string(first + 1) + " to inside the next",
                          .bytes = rewrapped(text.substr(0, from) + text.substr(to)),
                          .whole = false,
                          .partsLeftOut = true});
    }

    const std::size_t close = text.find("</ov", starts.front());
    std::string brokenClose = text;
    brokenClose.erase(text.find('>', close) - 1, 1);
    copies.push_back({.shows = "one object's close marker broken", .bytes = rewrapped(brokenClose), .whole = false, .partsLeftOut = true});

    std::string newer = text;
    newer.replace(newer.find("<version>2</version>"), 20, "<version>3</version>");
    copies.push_back({"a page of a newer version cut short", rewrapped(newer.substr(0, newer.size() / 2)), false});
    copies.push_back({.shows = "a page of a newer version", .bytes = rewrapped(newer), .whole = false, .newer = true});

    const std::size_t insideObject = text.find('>', starts[1]) + 1;
    copies.push_back({.shows = "a second settings close marker inside an object",
                      .bytes = rewrapped(text.substr(0, insideObject) + "</qSettings>" + text.substr(insideObject)),
                      .whole = false,
                      .partsLeftOut = true});
    copies.push_back({.shows = "a second settings close marker between objects",
                      .bytes = rewrapped(text.substr(0, starts[2]) + "</qSettings>" + text.substr(starts[2])),
                      .whole = false,
                      .partsLeftOut = true});

    std::string garbage(3000, '\0');
    for (std::size_t i = 0; i < garbage.size(); ++i)
        garbage[i] = static_cast<char>((i * 7919 + 13) % 251);
    copies.push_back({"garbage", garbage, false});
    copies.push_back({"an empty file", "", false});

    const std::size_t settings = text.find("<qSettings>") + 11;
    copies.push_back({"a password digest with a short digest",
                      rewrapped(text.substr(0, settings) + "<ovpsswrd>pbkdf2-sha256:10000:" + std::string(32, 'a') + ":bbbb</ovpsswrd>"
                                + text.substr(settings)),
                      false});
    return copies;
}

} // namespace damagedcopies
