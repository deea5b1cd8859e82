#pragma once
// Tag text: the flat run of <name>value</name> elements in which the suite keeps all its
// stored state. Elements are found by plain substring search (first open marker, first close
// marker anywhere in the text), never by parsing; stored files depend on exactly this.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The value of the element, or "" when it is missing or its close marker stands before it.
std::string getTag(std::string_view text, std::string_view name);
// getTag's value as a view into text.
std::string_view getTagView(std::string_view text, std::string_view name);

// getTagView of each name, found in one pass over the text.
std::vector<std::string_view> getTagViews(std::string_view text, std::span<const std::string_view> names);

// Where marker first stands in text from from on, as text.find says, but fast both on text full
// of elements and on long runs without any (base64 sections).
std::size_t findMarker(std::string_view text, std::string_view marker, std::size_t from = 0);

// The value of the first element whose name begins with prefix; prefix receives the full name.
std::string getTagByPrefix(std::string_view text, std::string& prefix);

// The text without the element; the two parts around it are trimmed and joined directly.
std::string removeTag(std::string_view text, std::string_view name);
// removeTag, with the removed element's value (empty when there was none) in value, a view into
// text: one search for both, for texts too large to search twice.
std::string removeTag(std::string_view text, std::string_view name, std::string_view& value);

// getTag, then removeTag on text.
std::string cutTag(std::string& text, std::string_view name);

// cutTag into value; false (text unchanged) when no element of that name is left to cut, so an
// empty element can be told from the end of a list.
bool cutNextTag(std::string& text, std::string_view name, std::string& value);
// The value of the next element called name from position at on, and at moved past its end;
// nothing, and at unchanged, when no whole element is left. Reads a long run of elements without
// copying the text, where cutting each off a copy would cost its whole length every time.
std::optional<std::string_view> nextElement(std::string_view text, std::string_view name, std::size_t& at);

// The value as a whole signed 32-bit integer, or fallback.
std::int32_t getTagInt(std::string_view text, std::string_view name, std::int32_t fallback);

// The element with its value and one blank, in front of the text without the old element.
std::string setTag(std::string_view text, std::string_view name, std::string_view value);

// setTag, unless the text has an element of the name that reads value already: that element keeps
// its place, so a text set to what it holds is not changed (and stays byte for byte when saved).
std::string setTagIfChanged(std::string_view text, std::string_view name, std::string_view value);
// setTagIfChanged on the text itself: a value in place already costs a look, not a copy.
void setTagIfChangedIn(std::string& text, std::string_view name, std::string_view value);
