#pragma once
// The values that the control script carries as data: the per-test lists (names, accepted
// answers, results texts), the display rules, category names and language texts. The script's
// identifiers are renamed afterwards by plain text replacement over the whole script
// (identifierreplacement.h), which must never reach data: an accepted answer "cats" renamed
// "c123" would mark every candidate wrong. So while the script is assembled and renamed, each
// value stands in it as a marker that holds no identifier, and is put back at the end.

#include <string>
#include <string_view>
#include <vector>

class ScriptValues {
public:
    // The marker that stands for value (in its script form, escaped for where it goes) until
    // putBack: the unit separator, a number and the unit separator again.
    std::string hold(std::string value);
    // The script with each marker of this object replaced by its value; a value is not scanned
    // again, and anything else is left as it stands.
    std::string putBack(std::string_view script) const;

private:
    std::vector<std::string> values;
};
