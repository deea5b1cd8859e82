#pragma once
// The sizes of the ranges of the exam window's table of page objects (pageObjects): each kind of
// runtime object has a fixed range and fills its first free slot; a block that finds its range
// full is dropped. The selection orders keep the chosen buttons and placed drag items, newest
// first.

#include <cstddef>

namespace pageslots {

inline constexpr std::size_t texts = 100;
inline constexpr std::size_t fields = 100;
inline constexpr std::size_t menus = 100;
inline constexpr std::size_t pictures = 100;
inline constexpr std::size_t shapes = 100;
inline constexpr std::size_t dragItems = 100;
inline constexpr std::size_t dragOrder = 100;
inline constexpr std::size_t videos = 5;
inline constexpr std::size_t buttons = 200;
inline constexpr std::size_t buttonOrder = 200;
inline constexpr std::size_t feedbackBoxes = 20;

} // namespace pageslots
