// What the page window shows of its page settings: the page's size, the snap grid, the approval
// box, the inspector, and the tick and cross pictures of the preview.
#include "tmdichild.h"

#include "approvaltag.h"
#include "objectfiles.h"
#include "pageeditorhost.h"
#include "paths.h"
#include "picturefile.h"
#include "programfolder.h"
#include "questionpage.h"
#include "tagtext.h"

#include <QCheckBox>
#include <QImage>

namespace {

QPixmap pictureOf(const std::string& path)
{
    QImage image;
    if (path.empty() || loadPictureFile(image, path).status != PictureFileLoad::Status::Loaded)
        return {};
    return QPixmap::fromImage(image);
}

} // namespace

void TMDIChild::applyPageSettings()
{
    const questionpage::PageSize size = questionpage::pageSize(pageSettings);
    layOutPage(size.width, size.height);
    // The settings' files are looked up first, so that the inspector shows where they were found.
    loadTickCrossImages();
    showPageSettingsInInspector();
    styleName = getTag(pageSettings, "QuestionStyle");
    if (styleName.empty())
        styleName = "1";
    snapX = getTagInt(pageSettings, "xSnap", 0);
    snapY = getTagInt(pageSettings, "ySnap", 0);
    if (host.showGridChoice())
        drawGrid();
    // The box shows the stored approval before its handler listens, so showing it stores nothing.
    const std::string approval = getTag(pageSettings, approvalTag());
    Approval->setCheckState(approval.empty() || approval == "0" ? Qt::Unchecked : Qt::Checked);
    connect(Approval, &QCheckBox::clicked, this, &TMDIChild::ApprovalCall, Qt::UniqueConnection);
}

void TMDIChild::loadTickCrossImages()
{
    const objectfiles::SettingsFiles files = objectfiles::findSettingsFiles(pageSettings, filePath);
    const auto picture = [](const std::optional<std::string>& own, const char* builtIn) {
        return pictureOf(own ? *own : paths::join(platform::programFolder(), builtIn));
    };
    tick = picture(files.tick, "buttons/tick.gif");
    cross = picture(files.cross, "buttons/cross.gif");
}
