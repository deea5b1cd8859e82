// The page exports: an export definition, a NUL, then a page text. The definition file and the
// page both come from other people; neither may crash the XML or the text export.
#include "exportdefinition.h"
#include "fuzzinput.h"
#include "pagetextexport.h"
#include "pagexmlexport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzzing::Input input(data, size);
    const std::string_view definitionText = input.part();
    const std::string page(input.rest());

    if (const auto definition = exportdefinition::read(definitionText)) {
        const std::string xml = pageexport::xmlDocument(page, *definition, "ISO-8859-1");
        fuzzing::require(xml.starts_with("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\r\n"), "the document is declared");
    }
    const pageexport::TextExportWords words{"Type your text here", "Menu", "Button", "True/false button",
                                            "Answer field", "correct when selected", "correct when not selected",
                                            "true", "false", "no choice is correct"};
    pageexport::plainText(page, words);
    return 0;
}
