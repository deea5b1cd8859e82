// The start and control pages of a web test found below a contents page, from a folder tree that
// may hold anything: whatever they hold, the list is whole or empty, a title never brings markup
// into the contents page, and a second listing leaves the rewritten control page as it is.
#include "fuzzinput.h"
#include "ovexport.h"

#include "filebytes.h"

#include <filesystem>
#include <map>

namespace {

// Each link's text in the list holds no markup of its own.
bool titlesAreText(const std::string& list)
{
    for (std::size_t at = list.find("/index.html\">"); at != std::string::npos; at = list.find("/index.html\">", at + 1)) {
        const std::size_t start = at + 13, end = list.find("</a>\r\n", start);
        if (end == std::string::npos || list.find_first_of("<>", start) < end)
            return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzzing::Input input(data, size);
    const std::string startPage(input.part());
    const std::string controlPage(input.rest());
    const std::string folder = fuzzing::freshFolder("course");
    std::filesystem::create_directories(folder + "/Maths/Algebra");
    for (const char* test : {"/Maths/", "/Maths/Algebra/"}) {
        filebytes::write(folder + test + "index.html", startPage);
        filebytes::write(folder + test + "control.htm", controlPage);
    }

    ovExport exporter;
    exporter.course.messageText = [](int number) {
        return std::map<int, std::string>{{1093, "Close"}, {1139, "Back to the contents"}, {1140, "Return"}}.at(number);
    };
    const std::string list = exporter.listCourseTests(folder, "\\", "\t\t");
    fuzzing::require(list.empty() || (list.starts_with("\t\t<ul>\r\n") && list.ends_with("\t\t</ul><br>\r\n")),
                     "the list is whole or empty");
    fuzzing::require(titlesAreText(list), "titles are text");
    const std::string rewritten = filebytes::read(folder + "/Maths/control.htm").value_or("");
    exporter.listCourseTests(folder, "\\", "\t\t");
    fuzzing::require(filebytes::read(folder + "/Maths/control.htm").value_or("") == rewritten,
                     "a rewritten control page stays as it is");
    return 0;
}
