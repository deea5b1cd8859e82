#pragma once
// The settings text of a new test list, as the editor and the simple set editor make it: the
// configuration's "defaultQuestionListSettings" when it has one, else the built-in settings;
// then always three display rules (disabled, percentage: below 40, up to 70, above 70).

#include <string>
#include <string_view>

namespace newlistsettings {

// Where the two programs' built-in settings differ.
struct Maker {
    std::string_view creator;      // "ed3" the editor, "ld3" the simple set editor
    std::string_view version;
    std::string_view createChoice; // the output a new list proposes
    std::string_view afterCreator; // what stands between the creator and the version element
};

// The words of the three display rules: their category and what each shows.
struct RuleWords {
    std::string category;
    std::string below40, upTo70, above70;
};

// The built-in settings, without display rules.
std::string builtIn(const Maker& maker);

// The configuration's settings of a new list (or builtIn when it has none), then the rules.
std::string newListSettings(std::string_view configurationText, const Maker& maker, const RuleWords& words);

} // namespace newlistsettings
