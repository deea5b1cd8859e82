#pragma once
// The settings text of a new test list (DefaultListSettings): the configuration's own, or the
// built-in one, followed by three display rules worded in the current language.

#include <functional>
#include <string>
#include <string_view>

namespace defaultsettings {

// The value of defaultQuestionListSettings in the configuration text, or the built-in settings
// when that is empty; then the three built-in display rules (disabled, percentage, category text 295: below
// 40 text 296, up to 70 text 297, above 70 text 298), text(n) giving language text n.
std::string newListSettings(std::string_view configurationText, const std::function<std::string(int)>& text);

} // namespace defaultsettings
