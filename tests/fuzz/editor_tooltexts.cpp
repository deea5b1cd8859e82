// Two readers of the editor's tool windows take outside bytes. The character picker's file: any
// bytes give at most 100 rows, and a row without controls or without a second column holds no text
// there. Pasted text (the clipboard's, read as UTF-8 and as Latin-1): the carried text holds no NUL
// and no tag marker, so set as a text's ovString it reads back as itself and leaves every other
// element of the property text as it was.
#include "characterrows.h"
#include "fuzzinput.h"
#include "pastedtext.h"
#include "tagescape.h"
#include "tagtext.h"

#include <QString>

namespace {

void checkRows(std::string_view bytes)
{
    const std::vector<characterrows::Row> rows = characterrows::read(bytes);
    fuzzing::require(rows.size() <= characterrows::maxRows, "at most 100 rows");
    for (const characterrows::Row& row : rows) {
        fuzzing::require(row.shown || (row.firstButton.empty() && row.firstLabel.empty() && !row.hasSecond),
                         "a line without a TAB makes nothing");
        fuzzing::require(row.hasSecond || (row.secondButton.empty() && row.secondLabel.empty()),
                         "no second column without a second TAB");
        fuzzing::require(row.firstButton.find('\t') == std::string::npos && row.firstLabel.find('\t') == std::string::npos
                             && row.secondButton.find('\t') == std::string::npos,
                         "only the second label keeps TABs");
    }
}

void checkCarried(const QString& pasted)
{
    const std::string carried = pastedtext::carried(pasted);
    fuzzing::require(carried.find('\0') == std::string::npos, "no NUL is carried");
    fuzzing::require(!holdsTagMarker(carried), "no tag marker is carried");
    const std::string props = "<id>T1</id> <textName>Q</textName> <ovString>old</ovString> <textTop>10</textTop>";
    const std::string changed = setTag(props, "ovString", carried);
    fuzzing::require(getTag(changed, "ovString") == carried, "the text reads back as carried");
    fuzzing::require(getTag(changed, "id") == "T1" && getTag(changed, "textName") == "Q"
                         && getTag(changed, "textTop") == "10",
                     "the other elements stay");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzzing::Input input(data, size);
    const std::string_view bytes = input.rest();
    checkRows(bytes);
    const auto length = static_cast<qsizetype>(bytes.size());
    checkCarried(QString::fromUtf8(bytes.data(), length));
    checkCarried(QString::fromLatin1(bytes.data(), length));
    return 0;
}
