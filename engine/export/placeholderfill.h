#pragma once
// Filling the placeholders of a page from the script templates: one after the other, each
// everywhere in the page, so a value that brings in a later placeholder gets it filled.

#include "textoperations.h"

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

using PlaceholderFill = std::pair<std::string_view, std::string>;

inline std::string filledPage(std::string page, std::initializer_list<PlaceholderFill> fills)
{
    for (const auto& [placeholder, value] : fills)
        page = replaceAll(page, placeholder, value);
    return page;
}
