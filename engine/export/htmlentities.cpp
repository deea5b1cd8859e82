// The exporter's HTML entities: the markup characters always, the named entities of Windows-1252's
// upper half for pages written in ISO-8859-1.
#include "ovexport.h"

#include <array>
#include <string>

namespace {

struct Entity {
    unsigned char character;
    const char* name;
};

// The ISO 8859-1 entity names of 0xA0 to 0xFF, in code order.
constexpr std::array<const char*, 96> latin1Names{
    "nbsp",   "iexcl", "cent",   "pound",  "curren", "yen",    "brvbar", "sect",   "uml",    "copy",   "ordf",
    "laquo",  "not",   "shy",    "reg",    "macr",   "deg",    "plusmn", "sup2",   "sup3",   "acute",  "micro",
    "para",   "middot", "cedil", "sup1",   "ordm",   "raquo",  "frac14", "frac12", "frac34", "iquest", "Agrave",
    "Aacute", "Acirc", "Atilde", "Auml",   "Aring",  "AElig",  "Ccedil", "Egrave", "Eacute", "Ecirc",  "Euml",
    "Igrave", "Iacute", "Icirc", "Iuml",   "ETH",    "Ntilde", "Ograve", "Oacute", "Ocirc",  "Otilde", "Ouml",
    "times",  "Oslash", "Ugrave", "Uacute", "Ucirc", "Uuml",   "Yacute", "THORN",  "szlig",  "agrave", "aacute",
    "acirc",  "atilde", "auml",  "aring",  "aelig",  "ccedil", "egrave", "eacute", "ecirc",  "euml",   "igrave",
    "iacute", "icirc", "iuml",   "eth",    "ntilde", "ograve", "oacute", "ocirc",  "otilde", "ouml",   "divide",
    "oslash", "ugrave", "uacute", "ucirc", "uuml",   "yacute", "thorn",  "yuml"};

constexpr Entity markup[] = {{'"', "&quot;"}, {'&', "&amp;"}, {'<', "&lt;"}, {'>', "&gt;"}};

// The replacement of each byte; empty for a byte that passes unchanged. Only the markup
// characters: the upper half of another character set holds its own letters.
std::array<std::string, 256> markupTable()
{
    std::array<std::string, 256> table;
    for (const Entity& entity : markup)
        table[entity.character] = entity.name;
    return table;
}

// The markup characters, 22 characters of Windows-1252's 0x80 to 0x9F, and 0xA0 to 0xFF except
// the soft hyphen.
std::array<std::string, 256> entityTable()
{
    std::array<std::string, 256> table = markupTable();
    constexpr Entity named[] = {
        {0x83, "&fnof;"},      {0x85, "&#133;"},     {0x86, "&dagger;"},   {0x87, "&Dagger;"},
        {0x88, "&#136;"},      {0x89, "&permil;"},   {0x8A, "&Scaron;"},   {0x8B, "&lsaquo;"},
        {0x8C, "&OElig;"},     {0x91, "&lsquo;"},    {0x92, "&rsquo;"},    {0x93, "&ldquo;"},
        {0x94, "&rdquo;"},     {0x95, "&#149;"},     {0x96, "&ndash;"},    {0x97, "&mdash;"},
        {0x98, "&tilde;"},     {0x99, "&trade;"},    {0x9A, "&scaron;"},   {0x9B, "&rsaquo;"},
        {0x9C, "&oelig;"},     {0x9F, "&Yuml;"},     {0x80, "&euro;"},
    };
    for (const Entity& entity : named)
        table[entity.character] = entity.name;
    for (std::size_t c = 0xA0; c <= 0xFF; ++c)
        if (c != 0xAD)
            table[c] = std::string("&") + latin1Names[c - 0xA0] + ";";
    return table;
}

} // namespace

std::string ovExport::toHtmlEntities(std::string_view text) const
{
    static const std::array<std::string, 256> latin1 = entityTable();
    static const std::array<std::string, 256> other = markupTable();
    const std::array<std::string, 256>& table = htmlCharset == "ISO-8859-1" ? latin1 : other;
    std::string html;
    html.reserve(text.size());
    for (const char c : text) {
        const std::string& entity = table[static_cast<unsigned char>(c)];
        if (entity.empty())
            html += c;
        else
            html += entity;
    }
    return html;
}
