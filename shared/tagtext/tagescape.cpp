/*
 * Turns markup characters into entities and back by two small tables, and finds or removes tag
 * markers by scanning from each "<". Each table serves both directions, through one template for
 * escaping and one for unescaping. dropTagMarkers repeats its pass until holdsTagMarker finds
 * nothing; both judge a "<" by markerAt, so they agree on what a marker is.
 */
#include "tagescape.h"

#include <algorithm>
#include <array>
#include <utility>

namespace {

using Entity = std::pair<char, std::string_view>;

constexpr std::array<Entity, 3> entities{{{'&', "&amp;"}, {'<', "&lt;"}, {'>', "&gt;"}}};
constexpr std::array<Entity, 5> listEntities{
    {{'&', "&amp;"}, {'<', "&lt;"}, {'>', "&gt;"}, {',', "&#44;"}, {'\'', "&#39;"}}};

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The marker that the "<" at open begins: a "<", an optional "/", a run without blanks or angle
// brackets and a ">" (close is its place); or a compacted start "<t" or "</t" and a digit, which
// counts without its ">" (close is npos then).
struct TagMarker {
    bool found = false;
    std::size_t close = std::string_view::npos;
};

TagMarker markerAt(std::string_view text, std::size_t open)
{
    std::size_t at = open + 1;
    if (at < text.size() && text[at] == '/')
        ++at;
    // Judged before the loop below moves at past the "t" and the digit.
    const bool compacted = at + 1 < text.size() && text[at] == 't' && isDigit(text[at + 1]);
    // A second "<" ends the run, so in "<a<b>" only the second "<" begins a marker.
    while (at < text.size() && text[at] != '>' && text[at] != '<' && !isBlank(text[at]))
        ++at;
    // Tested before compacted, so that "<t5>" reports its ">" too and dropTagMarkers drops both
    // brackets.
    if (at < text.size() && text[at] == '>')
        return {true, at};
    return {compacted, std::string_view::npos};
}

template <std::size_t n>
std::string escaped(std::string_view text, const std::array<Entity, n>& table)
{
    std::string result;
    result.reserve(text.size());
    // Each character of the input is looked up once and the output never again, so "<" gives
    // "&lt;" and not "&amp;lt;".
    for (char c : text) {
        const auto entity = std::find_if(table.begin(), table.end(), [c](const Entity& e) { return e.first == c; });
        if (entity == table.end())
            result += c;
        else
            result += entity->second;
    }
    return result;
}

template <std::size_t n>
std::string unescaped(std::string_view text, const std::array<Entity, n>& table)
{
    std::string result;
    result.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        // Reading goes on behind a matched entity, so "&amp;lt;" gives "&lt;" and not "<". Near
        // the end substr is merely shorter and matches nothing.
        const auto entity = text[i] != '&'
            ? table.end()
            : std::find_if(table.begin(), table.end(),
                           [&](const Entity& e) { return text.substr(i, e.second.size()) == e.second; });
        if (entity == table.end()) {
            result += text[i++];
        } else {
            result += entity->first;
            i += entity->second.size();
        }
    }
    return result;
}

} // namespace

std::string escapeTagText(std::string_view text)
{
    return escaped(text, entities);
}

std::string unescapeTagText(std::string_view text)
{
    return unescaped(text, entities);
}

std::string escapeListEntry(std::string_view text)
{
    return escaped(text, listEntities);
}

std::string unescapeListEntry(std::string_view text)
{
    return unescaped(text, listEntities);
}

bool holdsTagMarker(std::string_view text)
{
    for (std::size_t open = text.find('<'); open != std::string_view::npos; open = text.find('<', open + 1))
        if (markerAt(text, open).found)
            return true;
    return false;
}

std::string dropTagMarkers(std::string_view text)
{
    std::string result(text);
    // Dropping a marker's brackets can join others into a new marker ("<<b>>" leaves "<b>").
    while (holdsTagMarker(result)) {
        // Every pass drops at least one "<", so the loop ends.
        std::string pass;
        pass.reserve(result.size());
        std::size_t close = std::string::npos;
        for (std::size_t at = 0; at < result.size(); ++at) {
            if (at == close)
                continue;
            if (result[at] == '<') {
                const TagMarker marker = markerAt(result, at);
                if (marker.found) {
                    // One pending place is enough, as no "<" stands between a marker's brackets.
                    // For a compacted start without ">" it is npos, which at never reaches: "<t5
                    // x" loses only its "<".
                    close = marker.close;
                    continue;
                }
            }
            pass += result[at];
        }
        result = std::move(pass);
    }
    return result;
}
