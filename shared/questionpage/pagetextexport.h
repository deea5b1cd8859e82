#pragma once
// The text export of a question page: the title, the choices with the answer object of the same
// number (Choice n with Button n, Field n or Menu n) and then the other texts, one paragraph each.
// Widget-free: page text in, file bytes out.

#include <string>
#include <string_view>

namespace pageexport {

// The language's words the export writes.
struct TextExportWords {
    std::string newText;                 // what a new text object starts with: exported as empty
    std::string menu, selectButton, trueFalseButton, answerField;
    std::string correctWhenSelected, correctWhenNotSelected;
    std::string trueCorrect, falseCorrect, noChoiceCorrect;
};

// The paragraph of the text object called name: name + ": " + its text + CR LF, a line for its
// answer object when there is one, then CR LF CR LF; "" when no text object has that name. The
// text object and its answer object are taken out of page; the other objects it passed over go
// back at its end.
std::string describeNamedText(std::string& page, std::string_view name, const TextExportWords& words);

// The whole export: "Title", "Choice 1" to "Choice 20" up to the first missing, then up to 60 of
// the remaining texts in page order.
std::string plainText(std::string page, const TextExportWords& words);

} // namespace pageexport
