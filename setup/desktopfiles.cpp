#include "desktopfiles.h"

#include "filetypes.h"
#include "paths.h"

namespace desktopfiles {
namespace {

// An argument of an Exec line: "%" doubled so no field code is read into a path, and quoted when
// it holds a reserved character, with the characters a quoted argument must escape escaped. A
// plain path stays unquoted, as the desktop's tools expect it. The caller keeps line breaks out.
std::string execArgument(std::string_view text)
{
    std::string argument;
    for (const char c : text)
        argument += c == '%' ? std::string("%%") : std::string(1, c);
    if (argument.find_first_of(" \t\"'\\><~|&;$*?#()`") == std::string::npos)
        return argument;
    std::string quoted = "\"";
    for (const char c : argument) {
        // The value's own escaping halves each backslash pair before the quoting rule applies.
        if (c == '\\')
            quoted += "\\\\\\\\";
        else if (c == '"' || c == '`' || c == '$')
            quoted += std::string("\\\\") + c;
        else
            quoted += c;
    }
    return quoted + "\"";
}

// Text inside an XML element.
std::string xmlText(std::string_view text)
{
    std::string escaped;
    for (const char c : text) {
        switch (c) {
        case '&': escaped += "&amp;"; break;
        case '<': escaped += "&lt;"; break;
        case '>': escaped += "&gt;"; break;
        default: escaped += c;
        }
    }
    return escaped;
}

} // namespace

const std::vector<Program>& programs()
{
    static const std::vector<Program> list = {
        {"OVE", "Orvandel Editor", {filetypes::page.mimeType, filetypes::testList.mimeType}},
        {"OVX", "Orvandel Exam", {filetypes::bank.mimeType}},
        {"OVS", "Orvandel Lightdeck", {filetypes::lightdeck.mimeType, filetypes::testList.mimeType}},
    };
    return list;
}

std::string mimePackage()
{
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                      "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n";
    for (const filetypes::FileType& type : filetypes::all)
        xml += std::string("  <mime-type type=\"") + type.mimeType + "\">\n    <comment>" + xmlText(type.description)
               + "</comment>\n    <glob pattern=\"*" + type.extension + "\"/>\n  </mime-type>\n";
    return xml + "</mime-info>\n";
}

std::string desktopEntry(const Program& program, std::string_view programFolder)
{
    const std::string path = execArgument(paths::join(programFolder, program.file));
    std::string mimeTypes;
    for (const char* type : program.mimeTypes)
        mimeTypes += std::string(type) + ";";
    return "[Desktop Entry]\nType=Application\nName=" + std::string(program.name) + "\nExec=" + path
           + " openShellCall %f\nMimeType=" + mimeTypes + "\nTerminal=false\nActions=print;\n\n"
           + "[Desktop Action print]\nName=Print\nExec=" + path + " printShellCall %f\n";
}

} // namespace desktopfiles
