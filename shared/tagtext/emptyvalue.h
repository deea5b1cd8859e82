#pragma once
// The text that page files store for an empty answer, name or link, so that an empty value still
// survives as a tag's content.
inline constexpr char emptyValue[] = "-empty45646-";
