// A page as the web export writes it, alone as a preview is and as a question page of a web test:
// the input is the job's settings, a NUL, then the prepared page (the page text inside
// ovQuestion), padded as every page entry is long enough to be one. Whatever the page holds, the
// HTML comes back whole and the files it names, or writes, lie in the resource folder.
#include "bankformat.h"
#include "fuzzinput.h"
#include "ovexport.h"
#include "paths.h"
#include "questionpagewriter.h"

#include <filesystem>

namespace {

// Template blocks of our own: the drag script carries both placeholders the writer fills.
class FuzzTemplates : public PageTemplates {
public:
    std::string scriptBlock(char kind, std::string_view name) override
    {
        return kind == 'j' && name == "dragjs" ? "var anObsG = [anObsG];\rvar anTimeG = [anTimeG];\r" : "";
    }
    std::string generatorTag() override { return "<meta name=\"generator\" content=\"fuzz\">\r"; }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzzing::Input input(data, size);
    FuzzTemplates templates;
    WebJob job;
    job.jobText = input.part();
    job.questionCount = 1;
    job.templates = &templates;
    job.messageText = [](int) { return std::string(); };
    job.showMessage = [](const std::string&) {};
    job.setProgressCount = [](int) {};
    job.stepProgress = [] {};
    const std::string page(input.rest());
    const std::string element = bankfile::pageElementName(0);
    // Preparation lists pages that it read as pages; one holding the list's own tag would end its
    // entry early, and a short entry ends the list.
    if (page.find(element) != std::string::npos)
        return 0;
    ovExport exporter;
    exporter.questionList = "<" + element + ">" + page + std::string(20, ' ') + "</" + element + ">\r\n";

    const QuestionPages written = QuestionPageWriter(exporter, job).writeQuestionPages("");
    fuzzing::require(written.html.starts_with("<html>") && written.html.ends_with("</html>"), "the page comes back whole");
    for (const SideFile& file : written.sideFiles)
        fuzzing::require(file.path.starts_with("ovresources/") && paths::fileName(file.path).find("..") == std::string::npos,
                         "the files a page names lie in the resource folder");

    // The same page as the question page of a web test, whose answer elements only it shows.
    const std::string outputFolder = fuzzing::freshFolder("web");
    exporter.resourceFolder = paths::join(outputFolder, "quizres");
    std::filesystem::create_directory(paths::nativePath(exporter.resourceFolder));
    QuestionPageWriter(exporter, job).writeQuestionPages("");
    fuzzing::require(paths::isExistingFile(paths::join(exporter.resourceFolder, "q0.htm")), "the question page is written");
    const std::string inside = paths::nativePath(exporter.resourceFolder).string();
    for (const auto& entry : std::filesystem::recursive_directory_iterator(paths::nativePath(outputFolder)))
        fuzzing::require(entry.path().string().starts_with(inside), "the files of a question page lie in the resource folder");
    return 0;
}
