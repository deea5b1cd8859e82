// Writes the program folder's "Settings/Config.ovc", the configuration the editor, the engine,
// the exam program and the message dialog read, and "Settings/Export_table.ovc", the definition
// of the editor's XML export, through the suite's file envelope.
//   makeconfig <program folder>
#include "exporttable.h"
#include "ovfile.h"

#include <filesystem>
#include <iostream>
#include <string>

namespace {

// An empty value leaves a feature to its default: the about box's own lower line, no custom
// output command, the built-in settings of a new test list. jsscriptblock goes as it stands into
// the head of a custom site file's frame page: a site server may put its own script there (a
// session keep-alive, its statistics); ours only marks the page as one of a site file.
const char* const configuration =
    "<customSettings> "
    "<abouttext></abouttext>"
    "<showaboutscreen>1</showaboutscreen>"
    "<hideowlindialog>0</hideowlindialog>"
    "<CustomMenuLabel></CustomMenuLabel>"
    "<CustomRBLabel></CustomRBLabel>"
    "<CustomSuffix></CustomSuffix>"
    "<CustomMessage></CustomMessage>"
    "<jsscriptblock>\t\t<script type=\"text/javascript\">var ovSiteFile = true;</script>\r\n</jsscriptblock>"
    " </customSettings>";

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: makeconfig <program folder>\n";
        return 2;
    }
    const std::filesystem::path settings = std::filesystem::path(argv[1]) / "Settings";
    std::error_code error;
    std::filesystem::create_directories(settings, error);
    const std::pair<const char*, std::string> files[] = {
        {"Config.ovc", configuration}, {"Export_table.ovc", exportdefinition::write(shippedExportDefinition())}};
    for (const auto& [name, text] : files) {
        const std::string file = (settings / name).string();
        if (!saveOvFile(text, file)) {
            std::cerr << "makeconfig: cannot write " << file << "\n";
            return 1;
        }
    }
    return 0;
}
