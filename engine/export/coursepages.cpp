// The contents page of a course: one HTML page at the top of a folder tree of web tests that
// lists them, by title, in nested lists that follow the folders, each test's close control
// turned into one that leads back to the page.
#include "ovexport.h"

#include "coursefolder.h"
#include "coursetestpages.h"
#include "ovfile.h"
#include "pagescript.h"
#include "paths.h"
#include "tagtext.h"
#include "textoperations.h"
#include "webescape.h"

#include <filesystem>

namespace {

// A page of the tree, read only when it is a regular file: a link to a device or a pipe named
// index.html would never end.
std::string coursePageText(const std::string& path)
{
    return paths::isExistingFile(path) ? ovOpen(path) : std::string();
}

std::string writtenAt(const ovExport::CourseHooks& course, const std::string& path)
{
    return course.writtenAt ? course.writtenAt(path) : path;
}

// A page of the engine's writing with the document type in front and a title in its head, when
// it has none of its own.
std::string withTitle(std::string page, const std::string& title)
{
    if (page.find("<title>") == std::string::npos)
        if (const std::size_t head = page.find("<head>"); head != std::string::npos)
            page.insert(head + 6, "<title>" + title + "</title>");
    if (!page.starts_with("<!DOCTYPE"))
        page.insert(0, "<!DOCTYPE html>\r\n");
    return page;
}

} // namespace

filebytes::WriteResult ovExport::writeCoursePage(const std::string& pagePath, const std::string& templateText)
{
    const std::string folder = paths::folderOf(pagePath);
    const std::vector<std::string> folderNames = paths::parts(folder);
    const std::string title = webescape::htmlText(folderNames.empty() ? "" : folderNames.back());
    const std::string coursePage = paths::fileName(pagePath);
    std::string page;
    if (!templateText.empty()) {
        page = withTitle(templateText, title);
        page = replaceAll(page, "Content List Here", listCourseTests(folder, "\\", "\t\t", coursePage));
    } else {
        page = scriptBlock('h', "ovCourseBuilder");
        if (course.stepProgress)
            course.stepProgress();
        page = replaceAll(page, "[ovM htmlTag ovM]", htmlCharset);
        page = replaceAll(page, "[ovM title ovM]", title);
        page = replaceAll(page, "[ovM content ovM]", listCourseTests(folder, "\\", "\t\t", coursePage));
    }
    return envelope::saveFile(page, writtenAt(course, pagePath));
}

std::string ovExport::courseListBlock(const std::string& listTemplate)
{
    const int alignment = getTagInt(listTemplate, "ovAlignment", 0);
    const auto number = [&listTemplate](const char* tag, int fallback) {
        return std::to_string(getTagInt(listTemplate, tag, fallback));
    };
    return "<div id=\"ovCourseList\" style=\"position: absolute; top: " + number("textTop", 0) + "px; left: "
        + number("textLeft", 0) + "px; width: " + number("textWidth", 100) + "px; z-index: "
        + std::to_string(10 - getTagInt(listTemplate, "TextLayer", 0)) + "; font-size: " + number("ovFontSize", 12)
        + "pt; font-family: " + webescape::htmlAttribute(getTag(listTemplate, "ovFontName")) + "; color: #"
        + htmlColour(getTag(listTemplate, "ovFontColour"), "clBlack")
        + "; text-align: " + (alignment == 1 ? "center" : alignment == 2 ? "right" : "left") + ";\">\r\n"
        + "Content List Here</div>\r\n";
}

std::string ovExport::listCourseTests(const std::string& baseFolder, const std::string& relFolder,
                                      const std::string& indent, const std::string& coursePage)
{
    const std::string rel = courseFolderForm(relFolder);
    const std::vector<std::string> levels = paths::parts(paths::withSlashes(rel));
    const std::string folder = paths::join(baseFolder, paths::withSlashes(rel));
    const std::optional<std::vector<paths::FolderEntry>> entries = paths::folderEntries(folder);
    if (!entries)
        return {};

    std::string url, up = "../";
    for (const std::string& level : levels) {
        url += webescape::urlPathSegment(level) + "/";
        up += "../";
    }
    const auto text = [this](int number) { return course.messageText ? course.messageText(number) : std::string(); };
    const coursetest::Captions captions{text(1093), text(1139), text(1140)};
    const std::string back = coursetest::backControl(captions, up + webescape::urlPathSegment(coursePage));

    std::string lines;
    for (const paths::FolderEntry& entry : *entries) {
        if (entry.kind != paths::FolderEntry::Kind::Folder || !isCourseEntryName(entry.name))
            continue;
        if (course.stepProgress)
            course.stepProgress();
        lines += listCourseTests(baseFolder, rel + entry.name + "\\", indent + "\t", coursePage);
        const std::string testFolder = paths::join(folder, entry.name);
        const std::string startPage = coursePageText(paths::join(testFolder, "index.html"));
        if (!coursetest::isWebTest(startPage))
            continue;
        // A page already leading back, or a test without a control page, is left as it is.
        const std::string controlPath = paths::join(testFolder, "control.htm");
        const std::string control = coursePageText(controlPath);
        if (const std::string rewritten = coursetest::withBackControl(control, captions, back); rewritten != control) {
            std::error_code ignored;
            std::filesystem::create_directories(paths::nativePath(paths::folderOf(writtenAt(course, controlPath))), ignored);
            saveOvFile(rewritten, writtenAt(course, controlPath));
            // A test opened from disk shows its control page from the script beside it.
            if (const std::string script = paths::join(testFolder, pagescript::fileName("control.htm"));
                paths::isExistingFile(script))
                saveOvFile(pagescript::form("control.htm", rewritten), writtenAt(course, script));
        }
        if (course.stepProgress)
            course.stepProgress();
        std::string title = coursetest::listedTitle(startPage);
        if (title.empty())
            title = webescape::htmlText(entry.name);
        lines += indent + "\t<li><a href=\"" + url + webescape::urlPathSegment(entry.name) + "/index.html\">" + title
            + "</a>\r\n";
    }
    if (lines.empty())
        return {};
    const std::string heading = levels.empty() ? "" : indent + "<br><br><b>" + webescape::htmlText(levels.back()) + "</b>\r\n";
    return heading + indent + "<ul>\r\n" + lines + indent + "</ul><br>\r\n";
}
