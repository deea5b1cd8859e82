// The escapers of web output, one per place a value lands in.
#include "webescape.h"

#include "codepage.h"
#include "textoperations.h"

namespace webescape {

namespace {

bool isAsciiLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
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

std::string phpDoubleQuoted(std::string_view text)
{
    std::string php;
    php.reserve(text.size());
    for (const char c : text) {
        if (c == '\\' || c == '"' || c == '$')
            php += '\\';
        php += c;
    }
    return php;
}

std::string phpSingleQuoted(std::string_view text)
{
    std::string php;
    php.reserve(text.size());
    for (const char c : text) {
        if (c == '\\' || c == '\'')
            php += '\\';
        php += c;
    }
    return php;
}

std::string listItem(std::string_view text)
{
    std::string item = "\"";
    for (const char c : text)
        switch (c) {
        case '\\': item += "\\\\"; break;
        case '"': item += "\\\""; break;
        case '$': item += "\\$"; break;
        case '\r': item += "\\r"; break;
        case '\n': item += "\\n"; break;
        default: item += c;
        }
    return item + "\"";
}

std::string urlPathSegment(std::string_view name)
{
    static constexpr char hexDigits[] = "0123456789ABCDEF";
    std::string url;
    for (const char c : codepage::toUtf8(name)) {
        if (isAsciiLetter(c) || isAsciiDigit(c) || c == '-' || c == '.' || c == '_' || c == '~') {
            url += c;
            continue;
        }
        const auto byte = static_cast<unsigned char>(c);
        url += '%';
        url += hexDigits[byte >> 4];
        url += hexDigits[byte & 0x0F];
    }
    return url;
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
