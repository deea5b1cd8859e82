// The language's texts and header values, read from its file's "lightdeck" section.
#include "mainformmodel.h"

#include "codepage.h"
#include "languagechoice.h"
#include "ovfile.h"
#include "paths.h"
#include "programfolder.h"

// Has to run before readLanguage, which builds its file path from the languageName chosen here.
std::vector<std::string> MainFormModel::listLanguages()
{
    tabChar = "\t";
    std::vector<std::string> names = languagechoice::languageNames(platform::programFolder());
    // The cut comes before the choice, so a stored language beyond the limit is not among the
    // names to choose from.
    if (names.size() > languageLimit)
        names.resize(languageLimit);
    languageName = languagechoice::standardLanguage;
    if (names.size() == 1)
        languageName = names.front();
    else if (names.size() > 1)
        languageName = languagechoice::choose(names, languagechoice::storedChoice(registry));
    return names;
}

std::optional<std::vector<languagefile::ComponentLine>> MainFormModel::readLanguage()
{
    const std::string path = languagechoice::languageFile(platform::programFolder(), languageName);
    // Nothing has been assigned yet, so a missing file leaves the texts, font and code page of the
    // earlier language in place.
    if (!paths::isExistingFile(path))
        return std::nullopt;
    languagefile::LightdeckSection section =
        languagefile::readLightdeckSection(languagefile::section(ovOpen(path), "lightdeck"));
    const languagefile::Header& header = section.header;
    // Each header value falls back to the member's present value, not to a fixed default.
    fontCharset = header.characterSet.value_or(fontCharset);
    readingDirection = header.direction.value_or(readingDirection);
    htmlLanguageTag = header.htmlLanguageTag.value_or(htmlLanguageTag);
    fontName = header.fontName.value_or(fontName);
    fontSize = header.fontSize.value_or(fontSize);
    // Follows the fontCharset assignment because the code page is derived from the new value.
    codepage::setCurrent(codepage::fromCharacterSet(fontCharset));
    for (auto& [n, text] : section.texts)
        messageText[static_cast<std::size_t>(n)] = std::move(text);
    // The explicit move is needed: a member of a local object would otherwise be copied on return.
    return std::move(section.captions);
}
