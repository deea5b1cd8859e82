#pragma once
// The tag-name table. Before a tag text is stored in the file envelope, every marker whose name
// stands here is written as "<t" + slot + ">"; the slot numbers are therefore part of every
// stored file, and a slot is never moved, reused or filled differently.

#include <array>
#include <cstddef>
#include <string_view>

inline constexpr std::size_t tagNameSlots = 366;

// Slots 0 to 265 hold the names in use (eight of them twice, the lower slot being the one
// written); retired slots hold a placeholder name; slots 266 to 365 hold the empty name.
extern const std::array<std::string_view, tagNameSlots> tagNameTable;
