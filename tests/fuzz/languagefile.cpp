// A language file: each program's section taken from it and read by that program's reader (the
// editor's, the engine's, the exam program's, with each of its caption lines, and the simple set
// editor's).
#include "enginelanguage.h"
#include "examlanguage.h"
#include "fuzzinput.h"
#include "languagefile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzzing::Input input(data, size);
    const std::string_view file = input.rest();
    languagefile::readEditorSection(languagefile::section(file, "editor"));
    readEngineLanguage(languagefile::section(file, "output"));
    const std::string exam = languagefile::section(file, "exam");
    readExamSection(exam);
    for (const std::string& line : languagefile::lines(exam))
        captionLine(line);
    const languagefile::LightdeckSection lightdeck =
        languagefile::readLightdeckSection(languagefile::section(file, "lightdeck"));
    for (const auto& [n, text] : lightdeck.texts)
        fuzzing::require(n >= languagefile::lightdeckFirstText && n < languagefile::lightdeckTextCount,
                         "a text of the simple set editor's table");
    for (const languagefile::ComponentLine& line : lightdeck.captions)
        fuzzing::require(line.property == "Hint" || line.property.find("Hint") == std::string::npos,
                         "a key holding Hint reads Hint");
    return 0;
}
