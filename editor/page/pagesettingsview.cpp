// What the page window shows of its page settings: the page's size, the snap grid, the approval
// box, the inspector, and the tick and cross pictures of the preview (PagePreview).
#include "tmdichild.h"

#include "approvaltag.h"
#include "pageeditorhost.h"
#include "questionpage.h"
#include "tagtext.h"

#include <QCheckBox>

void TMDIChild::applyPageSettings()
{
    const questionpage::PageSize size = questionpage::pageSize(pageSettings);
    layOutPage(size.width, size.height);
    // The settings' files are looked up first, so that the inspector shows where they were found.
    pagePreview.loadTickCrossImages(pageSettings, filePath);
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
