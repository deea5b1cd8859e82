#pragma once
// How a text finds its look in a test style. The style's page text holds model texts (ovText
// elements); a model's textName is its sub-style name, "Body" the ordinary text's. A text takes
// the model of its sub-style, and the style may shift texts by numbered offset pairs.

#include <string>
#include <string_view>

namespace textstyle {

inline constexpr const char* bodyName = "Body";

// The sub-style of a text named textName that has none yet: the name of the first model (of the
// first 30) whose name occurs in textName, case-sensitively; "Body" when none does. A model
// without a name matches nothing.
std::string matchSubStyle(std::string_view styleText, std::string_view textName);

// The model element for sub-style sub: the first of the first 20 models named sub, else the one
// named "Body", else the style's first text element; "" when the style has no text element.
std::string modelFor(std::string_view styleText, std::string_view sub);

// The offset pair number adjust of the style (textxoffset<adjust>, textyoffset<adjust>, 0 when
// missing); none for adjust 0 or less.
struct Offset {
    int x = 0;
    int y = 0;
};
Offset offsetFor(std::string_view styleText, int adjust);

} // namespace textstyle
