/*
 * Takes a page from text to a document and back to text. Opening reads the text, records the path,
 * applies the styles and then settles the files, while saving settles, prepares and writes. The
 * route to the present format skips styles and settling, so its result does not depend on where
 * the page lies.
 */
#include "editorpagefile.h"

#include "lookupmemo.h"
#include "uniquename.h"

namespace editorpagefile {

pagestyle::Styles stylesOf(const PageDocument& document, const PagePlace& place, const StyleTexts& texts)
{
    pagestyle::Styles styles{pageStyleName(document.settings, document.filePath, place.stylesFolder), "", texts.named};
    // Page style "0" takes the master text and "1" takes empty text without a lookup; any other
    // name goes through named.
    styles.pageText = styles.page == "0" ? texts.master : styles.page == "1" ? std::string() : texts.named(styles.page);
    return styles;
}

pagedocumentfile::Read open(std::string_view fileText, const std::string& pageFile, const PagePlace& place,
                            const StyleTexts& styles, bool notesShown)
{
    pagedocumentfile::Read read = pagedocumentfile::read(fileText, uniqueName);
    if (read.status != pagedocumentfile::Status::Ok)
        return read;
    PageDocument& document = read.document;
    // The path goes in before stylesOf, which works out the style name from it.
    document.filePath = pageFile;
    const pagestyle::Styles taken = stylesOf(document, place, styles);
    document.styleName = taken.page;
    document.styleText = taken.pageText;
    // Hundreds of objects name the same few pictures and sounds: each file is looked for once.
    const paths::LookupMemo lookups;
    // The style's pictures are found where the page lies like its own.
    pagestyle::apply(document, taken, notesShown);
    settleInPlace(document, place);
    return read;
}

std::string save(PageDocument& document, const PagePlace& place,
                 const std::function<std::string(std::string_view)>& digestOf)
{
    settleInPlace(document, place);
    pagedocumentfile::prepareForSave(document, digestOf);
    return pagedocumentfile::write(document);
}

std::optional<std::string> inPresentFormat(std::string_view fileText, const std::string& pageFile,
                                           const std::function<std::string(std::string_view)>& digestOf)
{
    pagedocumentfile::Read read = pagedocumentfile::read(fileText, uniqueName);
    // Text written without the parts left out would lose them for good, whereas open checks the
    // status alone.
    if (read.status != pagedocumentfile::Status::Ok || read.partsLeftOut)
        return std::nullopt;
    read.document.filePath = pageFile;
    pagedocumentfile::prepareForSave(read.document, digestOf);
    return pagedocumentfile::write(read.document);
}

} // namespace editorpagefile
