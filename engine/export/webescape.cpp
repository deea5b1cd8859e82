// The escapers of web output, one per place a value lands in.
#include "webescape.h"

#include "textoperations.h"

namespace webescape {

namespace {

bool isAsciiLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool isAsciiDigit(char c)
{
    return c >= '0' && c <= '9';
}

} // namespace

std::string htmlText(std::string_view text)
{
    std::string html;
    html.reserve(text.size());
    for (const char c : text)
        switch (c) {
        case '&': html += "&amp;"; break;
        case '<': html += "&lt;"; break;
        case '>': html += "&gt;"; break;
        default: html += c;
        }
    return html;
}

std::string htmlAttribute(std::string_view text)
{
    return replaceAll(replaceAll(htmlText(text), "\"", "&quot;"), "'", "&#39;");
}

std::string scriptString(std::string_view text)
{
    std::string script;
    script.reserve(text.size());
    for (const char c : text)
        switch (c) {
        case '\\': script += "\\\\"; break;
        case '"': script += "\\\""; break;
        case '\'': script += "\\'"; break;
        case '\r': script += "\\r"; break;
        case '\n': script += "\\n"; break;
        default: script += c;
        }
    return replaceAll(replaceAll(script, "</", "<\\/"), "<!--", "<\\!--");
}

std::string fileNamePart(std::string_view text)
{
    std::string name(text);
    for (char& c : name)
        if (!isAsciiLetter(c) && !isAsciiDigit(c) && c != '_' && c != '-')
            c = '_';
    return name;
}

bool isSafeLink(std::string_view link)
{
    std::string cleaned;
    for (const char c : link)
        if (c != '\t' && c != '\n' && c != '\r')
            cleaned += c;
    const std::string_view url = trimText(cleaned);
    if (url.empty() || !isAsciiLetter(url.front()))
        return true;
    std::size_t end = 1;
    while (end < url.size() && (isAsciiLetter(url[end]) || isAsciiDigit(url[end]) || url[end] == '+' || url[end] == '-'
                                || url[end] == '.'))
        ++end;
    if (end == url.size() || url[end] != ':')
        return true; // no scheme: a relative link
    const std::string scheme = lowerAscii(url.substr(0, end));
    return scheme == "http" || scheme == "https" || scheme == "mailto";
}

} // namespace webescape
