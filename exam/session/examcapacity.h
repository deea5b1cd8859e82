#pragma once
// How much a test run holds: questions, pre-test pages, results lines, recent files, language
// texts and hint texts.

#include <cstddef>

namespace examcapacity {

inline constexpr std::size_t questions = 1000;
inline constexpr std::size_t preTestPages = 100;
inline constexpr std::size_t resultsLines = 5000;
inline constexpr std::size_t recentFiles = 30;
inline constexpr int lastLanguageText = 9999; // texts are numbered from firstLanguageText up to this
inline constexpr std::size_t hintTexts = 25;
inline constexpr int firstLanguageText = 9;

} // namespace examcapacity
