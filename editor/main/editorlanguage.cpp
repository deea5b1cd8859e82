/*
 * Finds the language files, settles which one to use and loads its texts into the members that the
 * rest of the editor reads. The calls build on each other: listLanguageFiles fills the names that
 * chooseLanguage picks from, and loadLanguage opens the file of the language picked.
 */
#include "editorlanguage.h"

#include "codepage.h"
#include "languagechoice.h"
#include "ovfile.h"

#include <filesystem>

#include "paths.h"

bool EditorLanguage::listLanguageFiles(const std::string& programFolder)
{
    languageNames = languagechoice::languageNames(programFolder);
    return !languageNames.empty();
}

void EditorLanguage::chooseLanguage(platform::Registry& registry)
{
    std::optional<std::string> stored;
    // With fewer than two languages stored stays empty, and choose() decides without a stored
    // choice.
    if (languageNames.size() >= 2)
        stored = languagechoice::storedChoice(registry);
    selectedLanguage = languagechoice::choose(languageNames, stored);
}

std::optional<std::vector<languagefile::ComponentLine>> EditorLanguage::loadLanguage(const std::string& programFolder)
{
    const std::string path = languagechoice::languageFile(programFolder, selectedLanguage);
    std::error_code ignored;
    // Checked before any member is changed, so a missing file leaves the earlier language whole.
    // The error_code form reports a failed check as false and does not throw.
    if (!std::filesystem::is_regular_file(paths::nativePath(path), ignored))
        return std::nullopt;
    languagefile::EditorSection section =
        languagefile::readEditorSection(languagefile::section(ovOpen(path), "editor"));
    const languagefile::Header& header = section.header;
    // Header values the file leaves out keep their earlier setting; a character set given also
    // switches the current code page for the whole editor.
    if (header.characterSet) {
        languageCharset = *header.characterSet;
        codepage::setCurrent(codepage::fromCharacterSet(languageCharset));
    }
    if (header.direction)
        direction = *header.direction;
    if (header.htmlLanguageTag)
        languageHtmlCharset = *header.htmlLanguageTag;
    if (header.fontName)
        languageFontName = *header.fontName;
    if (header.fontSize)
        languageFontSize = *header.fontSize;
    for (auto& [n, text] : section.texts)
        messageText[static_cast<std::size_t>(n)] = std::move(text);
    for (auto& [k, text] : section.hints)
        hintText[static_cast<std::size_t>(k)] = std::move(text);
    // Rows the new file does not reach keep the earlier language's entries.
    for (std::size_t r = 0; r < section.components.size() && r < componentTableSize; ++r) {
        // After a file of 200 lines, one of 150 replaces rows 0 to 149 and leaves 150 to 199 as
        // they were.
        if (r < componentTable.size())
            componentTable[r] = section.components[r];
        else
            componentTable.push_back(section.components[r]);
    }
    // The caller gets all lines, also those past componentTableSize; the table took copies, so the
    // list can be moved out here.
    return std::move(section.components);
}

std::string EditorLanguage::text(int n) const
{
    // The sign is tested first, since a negative n would turn into a huge index in the cast.
    return n >= 0 && static_cast<std::size_t>(n) < messageText.size() ? messageText[static_cast<std::size_t>(n)]
                                                                       : std::string();
}
