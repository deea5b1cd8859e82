// The file buttons beside each file name: "...Add" chooses a sound, picture or video file for the
// button's tag, "...Min" removes it. Each chooser starts in the folder the main window remembers
// for its kind of file and remembers the folder of the file chosen.
#include "tinspector.h"

#include "dialogcomponent.h"
#include "editormainwindow.h"
#include "filedialogs.h"
#include "paths.h"

#include <QToolButton>

namespace {

std::string folderOfFile(const std::string& path)
{
    return paths::withTrailingSeparator(paths::folderOf(path));
}

} // namespace

std::optional<std::string> TInspector::pickFile(const DialogComponent& dialog, const std::string& folder)
{
    const std::vector<std::string> chosen = fileDialogs().openFiles({dialog, folder, ""}, false);
    if (chosen.empty())
        return std::nullopt;
    return chosen.front();
}

std::string TInspector::fileButtonTag(const std::string& buttonName) const
{
    const bool fileButton = (buttonName.ends_with("Add") || buttonName.ends_with("Min"))
                            && qobject_cast<QToolButton*>(control(buttonName));
    return fileButton ? buttonName.substr(0, buttonName.size() - 3) : std::string();
}

void TInspector::AddSound(const std::string& buttonName)
{
    const std::string tag = fileButtonTag(buttonName);
    if (!hasPage() || tag.empty())
        return;
    EditorMainWindow& main = editorMainWindow();
    const std::optional<std::string> path = pickFile(*OpenSoundDialog, main.lastSoundFolder());
    if (!path)
        return;
    main.setLastSoundFolder(folderOfFile(*path));
    applyInspectorValue(tag, *path);
}

void TInspector::AddPicture(const std::string& buttonName)
{
    const std::string tag = fileButtonTag(buttonName);
    if (!hasPage() || tag.empty())
        return;
    EditorMainWindow& main = editorMainWindow();
    const std::optional<std::string> path = pickFile(*OpenPDialog, main.lastPictureFolder());
    if (!path)
        return;
    main.setLastPictureFolder(folderOfFile(*path));
    applyInspectorValue(tag, *path);
}

void TInspector::LoadVideoClick()
{
    EditorMainWindow& main = editorMainWindow();
    const std::optional<std::string> path = pickFile(*OpenVideoDialog, main.lastVideoFolder());
    if (!path)
        return;
    main.setLastVideoFolder(folderOfFile(*path));
    applyInspectorValue("videoFilePathAbs", *path);
}

void TInspector::RemoveFile(const std::string& buttonName)
{
    const std::string tag = fileButtonTag(buttonName);
    if (!tag.empty())
        applyInspectorValue(tag, "0");
}
