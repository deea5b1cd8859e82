// Writes the program folder's "Settings/Config.ovc", the configuration the editor, the engine,
// the exam program and the message dialog read, and "Settings/Export_table.ovc", the definition
// of the editor's XML export, through the suite's file envelope. A site file with its own suffix
// sends its results with the code of the elements 17bServer and 18gserver, the same as a plain
// site file's blocks of those names, taken from the control script's block sources.
//   makeconfig <program folder> <control script block folder>
#include "exporttable.h"
#include "filebytes.h"
#include "ovfile.h"

#include <filesystem>
#include <iostream>
#include <optional>
#include <string>

namespace {

// An empty value leaves a feature to its default: the about box's own lower line, no custom
// output command, the built-in settings of a new test list. jsscriptblock goes as it stands into
// the head of a custom site file's frame page: a site server may put its own script there (a
// session keep-alive, its statistics); ours marks the page as one of a site file and names the
// address the results go to (empty: ovsave.php beside the test).
const char* const configuration =
    "<customSettings> "
    "<abouttext></abouttext>"
    "<showaboutscreen>1</showaboutscreen>"
    "<hideowlindialog>0</hideowlindialog>"
    "<CustomMenuLabel></CustomMenuLabel>"
    "<CustomRBLabel></CustomRBLabel>"
    "<CustomSuffix></CustomSuffix>"
    "<CustomMessage></CustomMessage>"
    "<jsscriptblock>\t\t<script type=\"text/javascript\">var ovSiteFile = true; var ovResultsAddress = '';</script>\r\n"
    "</jsscriptblock>";

// The configuration with the sending code of the block sources in blockFolder; nothing when one
// cannot be read.
std::optional<std::string> configurationWithSenders(const std::filesystem::path& blockFolder)
{
    std::string text = configuration;
    for (const char* block : {"17bServer", "18gserver"}) {
        const std::optional<std::string> code = filebytes::read((blockFolder / (std::string(block) + ".js")).string());
        if (!code)
            return std::nullopt;
        text += "<" + std::string(block) + ">" + *code + "</" + block + ">";
    }
    return text + " </customSettings>";
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::cerr << "usage: makeconfig <program folder> <control script block folder>\n";
        return 2;
    }
    const std::optional<std::string> config = configurationWithSenders(argv[2]);
    if (!config) {
        std::cerr << "makeconfig: cannot read the sending blocks in " << argv[2] << "\n";
        return 1;
    }
    const std::filesystem::path settings = std::filesystem::path(argv[1]) / "Settings";
    std::error_code error;
    std::filesystem::create_directories(settings, error);
    const std::pair<const char*, std::string> files[] = {
        {"Config.ovc", *config}, {"Export_table.ovc", exportdefinition::write(shippedExportDefinition())}};
    for (const auto& [name, text] : files) {
        const std::string file = (settings / name).string();
        if (!saveOvFile(text, file)) {
            std::cerr << "makeconfig: cannot write " << file << "\n";
            return 1;
        }
    }
    return 0;
}
