#pragma once
// A page text taken through the page document as the editor opens and saves a page, without a
// window, and how many objects of each kind a page text holds: the round-trip tests and the page
// fuzz target share them.

#include "pagedocumentfile.h"
#include "pageplace.h"
#include "pagepassworddigest.h"
#include "pagestyle.h"
#include "questionpage.h"
#include "uniquename.h"

#include <algorithm>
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
        ++counts[static_cast<std::size_t>(std::ranges::find(questionpage::savedKinds, object.kind) - questionpage::savedKinds.begin())];
    return counts;
}

inline std::string testDigest(std::string_view password)
{
    return pagepasswords::storedForm(password, "salt", pagepasswords::fewestRounds);
}

// The test styles a page can take, as the editor holds them: by name, and the master style's text.
struct StyleTexts {
    std::function<std::string(std::string_view name)> named = [](std::string_view) { return std::string(); };
    std::string master;
    bool notesShown = true;
};

// The styles of the page document, as the page window resolves its page's style.
inline pagestyle::Styles stylesOf(const PageDocument& document, const PagePlace& place, const StyleTexts& texts)
{
    pagestyle::Styles styles{pageStyleName(document.settings, document.filePath, place.stylesFolder), "", texts.named};
    styles.pageText = styles.page == "0" ? texts.master : styles.page == "1" ? std::string() : texts.named(styles.page);
    return styles;
}

// The page text a save writes for a page file's text read as the file at pageFile, styled and
// settled where it lies (a plain password kept as digestOf gives it); nothing when the page is
// refused.
inline std::optional<std::string> documentRoundTrip(std::string_view fileText, const std::string& pageFile, const PagePlace& place,
                                                    const std::function<std::string(std::string_view)>& digestOf = testDigest,
                                                    const StyleTexts& styleTexts = {})
{
    pagedocumentfile::Read read = pagedocumentfile::read(fileText, uniqueName);
    if (read.status != pagedocumentfile::Status::Ok)
        return std::nullopt;
    read.document.filePath = pageFile;
    pagestyle::apply(read.document, stylesOf(read.document, place, styleTexts), styleTexts.notesShown);
    settleInPlace(read.document, place);
    pagedocumentfile::prepareForSave(read.document, digestOf);
    return pagedocumentfile::write(read.document);
}
