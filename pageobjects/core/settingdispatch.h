#pragma once
// Which edits of the inspector and the tools the page window gives to its current object only:
// the position, the name and the results text of one object. Every other tag goes to all
// objects, each of which decides itself whether to take it.

#include <string_view>

bool namesOneObject(std::string_view tag);
