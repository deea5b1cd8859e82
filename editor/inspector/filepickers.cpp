// The file buttons beside each file name: "...Add" chooses a sound, picture or video file for the
// button's tag, "...Min" removes it. Each chooser starts in the folder the main window remembers
// for its kind of file and remembers the folder of the file chosen.
#include "tinspector.h"

#include "dialogcomponent.h"
#include "editormainwindow.h"
#include "filedialogs.h"

#include <QToolButton>

namespace {

// Where the main window keeps the folder a chooser starts in.
struct RememberedFolder {
    std::string (EditorMainWindow::*get)() const;
    void (EditorMainWindow::*set)(const std::string&);
};
constexpr RememberedFolder soundFolder{&EditorMainWindow::lastSoundFolder, &EditorMainWindow::setLastSoundFolder};
constexpr RememberedFolder pictureFolder{&EditorMainWindow::lastPictureFolder, &EditorMainWindow::setLastPictureFolder};
constexpr RememberedFolder videoFolder{&EditorMainWindow::lastVideoFolder, &EditorMainWindow::setLastVideoFolder};

// The file chosen in dialog, which starts in the remembered folder; the chosen file's folder is
// remembered then. Nothing, and nothing remembered, when the author cancels.
std::optional<std::string> pickFile(const DialogComponent& dialog, const RememberedFolder& folder)
{
    EditorMainWindow& main = editorMainWindow();
    std::string start = (main.*folder.get)();
    std::optional<std::string> chosen = openOneFile(dialog, start);
    if (chosen)
        (main.*folder.set)(start);
    return chosen;
}

} // namespace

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
    if (const std::optional<std::string> path = pickFile(*OpenSoundDialog, soundFolder))
        applyInspectorValue(tag, *path);
}

void TInspector::AddPicture(const std::string& buttonName)
{
    const std::string tag = fileButtonTag(buttonName);
    if (!hasPage() || tag.empty())
        return;
    if (const std::optional<std::string> path = pickFile(*OpenPDialog, pictureFolder))
        applyInspectorValue(tag, *path);
}

// The dialog opens without a page window too; the file then only moves the remembered folder.
void TInspector::LoadVideoClick()
{
    if (const std::optional<std::string> path = pickFile(*OpenVideoDialog, videoFolder))
        applyInspectorValue("videoFilePathAbs", *path);
}

void TInspector::RemoveFile(const std::string& buttonName)
{
    const std::string tag = fileButtonTag(buttonName);
    if (!tag.empty())
        applyInspectorValue(tag, "0");
}
