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
    const questionpage::PageSize size = questionpage::pageSize(document_.settings);
    layOutPage(size.width, size.height);
    // The settings' files are looked up first, so that the inspector shows where they were found.
    pagePreview.loadTickCrossImages(document_.settings, document_.filePath);
    showPageSettingsInInspector();
    document_.styleName = getTag(document_.settings, "QuestionStyle");
    if (document_.styleName.empty())
        document_.styleName = "1";
    snapX = getTagInt(document_.settings, "xSnap", 0);
    snapY = getTagInt(document_.settings, "ySnap", 0);
    if (host.showGridChoice())
        drawGrid();
    // The box shows the stored approval before its handler listens, so showing it stores nothing.
    const std::string approval = getTag(document_.settings, approvalTag());
    Approval->setCheckState(approval.empty() || approval == "0" ? Qt::Unchecked : Qt::Checked);
    connect(Approval, &QCheckBox::clicked, this, &TMDIChild::ApprovalCall, Qt::UniqueConnection);
}
