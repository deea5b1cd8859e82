// The Feedback tab's panel: the fields of the selected feedback box and its sub-style list. The
// list of all the page's boxes above them is the page window's to fill (inspectorgrids.cpp).
#include "tinspector.h"

#include "editormainwindow.h"
#include "feedbacktabsheet.h"
#include "panelfiller.h"
#include "panelrules.h"

#include <QComboBox>

namespace {

constexpr panelrules::SubStyleSource feedbackSubStyles{"FBStyle", "ovFeedback", "FeedbackName", 10};

} // namespace

void TInspector::showFeedbackSettings(const std::string& props)
{
    shown.shownFeedbackProps = props;
    const std::string& box = shown.shownFeedbackProps;
    const PanelFiller fill(*this, box);
    // Clearing the tab disabled these.
    FeedbackTab->setEnabled(true);
    for (const char* name : {"FeedbackLeft", "FeedbackTop", "FeedbackWidth", "FeedbackHeight", "FeedbackLockPosition",
                             "FeedbackColor", "FeedbackColorLabel", "FeedbackLeftLabel", "FeedbackWidthLabel",
                             "FeedbackTopLabel", "FeedbackHeightLabel", "FeedbackNameLabel", "FeedbackName",
                             "FeedbackStyleLabel", "FeedbackStyle"})
        fill.control(name).setEnabled(true);

    for (const char* edit : {"FeedbackLeft", "FeedbackTop", "FeedbackWidth", "FeedbackHeight"})
        fill.storedText(edit);
    showTagInEdit(box, "FeedbackName", emptyValue);
    fill.entry("FeedbackStyle", 0);

    fill.style("FBStyle", editorMainWindow().styleNames());
    fillFeedbackSubStyles();

    fill.fileLabel("FeedbackSoundFile", "FeedbackAudioAbs");
    for (const char* name : {"FeedbackSoundLabel", "FeedbackAudioAbsAdd", "FeedbackAudioAbsMin", "FBStyleLabel",
                             "FBStyle", "FeedbackSubStyleLabel", "FeedbackSubStyle"})
        fill.control(name).setEnabled(true);

    fill.checkByOne("FeedbackLockPosition");
    fill.colour("FeedbackColor", "FeedbackColor", "clYellow");
}

void TInspector::fillFeedbackSubStyles()
{
    fillSubStyles(*controlAs<QComboBox>("FeedbackSubStyle"), shown.shownFeedbackProps, "FeedbackSubStyle",
                  feedbackSubStyles);
}
