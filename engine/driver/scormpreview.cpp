/*
 * Builds a two-file preview in the runtime folder: a generated target.js and a copy of the
 * program's preview page, side by side so that the page finds the script. The page is read before
 * the preview folder is created, so an unreadable page leaves no half-made preview behind. Each
 * failure returns at once with its message in the result, and only a complete pair yields the path
 * of the page to open.
 */
#include "scormpreview.h"

#include "filebytes.h"
#include "folders.h"
#include "paths.h"
#include "webescape.h"

#include <QFile>
#include <QUrl>

#include <filesystem>

namespace scormpreview {
namespace {

constexpr const char* previewFolderName = "scormpreview";
constexpr const char* previewPageName = "Preview.html";

} // namespace

std::string targetScript(const std::string& startPagePath)
{
    const QString native = QFile::decodeName(paths::nativePath(startPagePath).c_str());
    const std::string url = QUrl::fromLocalFile(native).toString(QUrl::FullyEncoded).toStdString();
    return "function startContent() {\r\nwindow.open('" + webescape::scriptString(url)
        + "', 'Scorm', 'menubar=no,scrollbars=no,status=no,resizable=no');\r\n}";
}

Result write(const std::string& startPagePath, const std::string& programFolder)
{
    const std::string source = paths::join(programFolder, std::string("Settings/Scorm/") + previewPageName);
    const std::optional<std::string> page = filebytes::read(source);
    if (!page)
        return {false, {}, "The preview page cannot be read: " + source};
    const platform::RuntimeFolder runtime = platform::runtimeFolder();
    if (!runtime.path)
        return {false, {}, runtime.error};
    const std::string folder = paths::join(paths::storedPath(*runtime.path), previewFolderName);
    std::error_code error;
    // A folder left by an earlier preview is no error here, so it is used again.
    std::filesystem::create_directories(paths::nativePath(folder), error);
    if (error)
        return {false, {}, error.message()};
    for (const auto& [name, bytes] : {std::pair<std::string, std::string>{"target.js", targetScript(startPagePath)},
                                      std::pair<std::string, std::string>{previewPageName, *page}}) {
        const filebytes::WriteResult written = filebytes::write(paths::join(folder, name), bytes);
        if (!written.ok)
            return {false, {}, written.error};
    }
    return {true, paths::join(folder, previewPageName), {}};
}

} // namespace scormpreview
