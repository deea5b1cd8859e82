#pragma once
// The pieces of the control script's results code that depend on the build: the lines under the
// logo on the results page.

#include <string_view>

struct ScriptParts;

// Adds the logo text lines to part 18: the job's LogoText as the author wrote it (HTML); without
// one ("" or "0"), the product's name and, when webAddress is not empty, a link to it that opens
// in a new window.
void writeLogoText(ScriptParts& script, std::string_view webAddress);
