#pragma once
// The nine tables of page objects a page window holds (the background is the tenth kind, one per
// page), in the order a page file holds them after the background. What each kind is and does is
// pagekinds.h's.

enum class KindIndex { field, menu, text, picture, shape, feedback, video, button, drag };
constexpr int kindCount = 9;
