// The exam window's Help window, cover window and content-type icons.
#include "tmainform.h"

#include "paths.h"
#include "picturefile.h"
#include "programfolder.h"
#include "tbackcoverwindow.h"
#include "thelp.h"

#include <QImage>
#include <QScreen>

// Has to run before HelpExecute, showBackCover and hideBackCover, which use these windows without
// a null check. The Help window gets two callbacks, so it can play audio through the main form.
void TMainForm::makeHelpWindows()
{
    Help = new THelp(this, {[this](const std::string& name) { audioMessage(name); }, [this] { playSound("0"); }});
    BackCoverWindow = std::make_unique<TBackCoverWindow>(this);
    const std::string logos = paths::join(platform::programFolder(), "Logos");
    // Slot 0 loads "ovIcon0.gif", slot 1 "ovIcon1.gif" and so on; a file that does not load leaves
    // its slot untouched.
    for (std::size_t type = 0; type < contentIcons.size(); ++type) {
        QImage icon;
        if (loadPictureFile(icon, paths::join(logos, "ovIcon" + std::to_string(type) + ".gif")) .status == PictureFileLoad::Status::Loaded)
            contentIcons[type] = QPixmap::fromImage(icon);
    }
}

void TMainForm::HelpExecute()
{
    Help->show();
    Help->raise();
    Help->activateWindow();
}

void TMainForm::showBackCover()
{
    // The whole screen also where no window manager maximises it.
    if (QScreen* shown = screen())
        BackCoverWindow->setGeometry(shown->availableGeometry());
    BackCoverWindow->showMaximized();
    // Showing the cover can put it on top, so the exam window is brought back in front.
    raise();
    activateWindow();
}

void TMainForm::hideBackCover()
{
    BackCoverWindow->hide();
}
