#pragma once
// A page text taken through the page document by the editor's own open and save, without a
// window, and how many objects of each kind a page text holds: the round-trip tests and the page
// fuzz target share them.

#include "editorpagefile.h"
#include "pagepassworddigest.h"
#include "questionpage.h"
#include "uniquename.h"

#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

// How many elements of each kind (questionpage::savedKinds order) a page text holds, read as the
// editor reads them.
inline std::array<std::size_t, 10> objectCounts(std::string_view pageText)
{
    std::array<std::size_t, 10> counts{};
    const questionpage::PageElements read = questionpage::readElements(questionpage::readableText(pageText), uniqueName);
    counts[0] = read.background.empty() ? 0 : 1;
    for (const questionpage::ObjectElement& object : read.objects)
        ++counts[questionpage::savedPlace(object.kind)];
    return counts;
}

inline std::string testDigest(std::string_view password)
{
    return pagepasswords::storedForm(password, "salt", pagepasswords::fewestRounds);
}

// The page text a save writes for a page file's text read as the file at pageFile, styled and
// settled where it lies (a plain password kept as digestOf gives it); nothing when the page is
// refused.
inline std::optional<std::string> documentRoundTrip(std::string_view fileText, const std::string& pageFile, const PagePlace& place,
                                                    const std::function<std::string(std::string_view)>& digestOf = testDigest,
                                                    const editorpagefile::StyleTexts& styles = {}, bool notesShown = true)
{
    pagedocumentfile::Read read = editorpagefile::open(fileText, pageFile, place, styles, notesShown);
    if (read.status != pagedocumentfile::Status::Ok)
        return std::nullopt;
    return editorpagefile::save(read.document, place, digestOf);
}
