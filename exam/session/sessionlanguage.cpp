// The language the run shows its texts in, and their look.
#include "testsession.h"

void TestSession::setLanguageCharset(int characterSet)
{
    // The page's character set follows the language's only while the two are equal, so a page set
    // that differs is kept. The comparison needs the old language value, so it comes before the
    // overwrite.
    if (run.pageCharset == run.languageCharset)
        run.pageCharset = characterSet;
    run.languageCharset = characterSet;
}

void TestSession::setFont(std::optional<std::string> name, std::optional<int> size)
{
    if (name)
        run.fontName = std::move(*name);
    if (size)
        run.fontSize = *size;
}

void TestSession::keepHintText(int n, std::string text)
{
    if (n >= 0 && static_cast<std::size_t>(n) < run.hintTexts.size())
        run.hintTexts[static_cast<std::size_t>(n)] = std::move(text);
}
