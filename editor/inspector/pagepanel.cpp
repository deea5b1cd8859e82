// The Question tab's panel: the active page's settings shown, and the change of page window.
#include "tinspector.h"

#include "codepage.h"
#include "editormainwindow.h"
#include "pagewindow.h"
#include "panelfiller.h"
#include "questiontabsheet.h"
#include "tagtext.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>

#include <algorithm>

namespace {

// The size a page without its own stores (negative xSize or ySize) has by its windowSize.
questionpage::PageSize presetSize(std::int32_t windowSize)
{
    switch (windowSize) {
    case 1:
        return {800, 554};
    case 2:
        return {1024, 722};
    default:
        return {640, 434};
    }
}

} // namespace

void TInspector::showPageSettings(const std::string& text)
{
    shown.shownPageSettings = text;
    const std::string& settings = shown.shownPageSettings;
    const PanelFiller fill(*this, settings);
    QuestionTab->setEnabled(true);
    for (const char* name : {"questionAudioAbsAdd", "questionAudioAbsMin", "bgFilePathAbsAdd", "bgFilePathAbsMin",
                             "tickFileAbsAdd", "tickFileAbsMin", "crossFileAbsAdd", "crossFileAbsMin", "bgPosition",
                             "bgColour"})
        fill.control(name).setEnabled(true);

    showPageSizeEntry(settings);
    fill.style("QuestionStyle", editorMainWindow().styleNames());
    showTagInEdit(settings, "ResultsText", emptyValue);
    fill.entry("numSelections", 0);
    fill.entry("bgPosition", 0);
    fill.fileLabel("bgImageFile", "bgFilePathAbs");
    fill.fileLabel("TickGraphic", "tickFileAbs");
    fill.fileLabel("CrossGraphic", "crossFileAbs");
    fill.fileLabel("QuestionSoundFile", "questionAudioAbs");
    fill.colour("bgColour", "bgColour", "clWhite");
    fill.colour("gridColour", "gridColour", "clRed");
    fill.checkByNumber("isPreTest", 0);
    fill.storedText("xSnap");
    fill.storedText("ySnap");
    // Entries 0 to 5 stand for the values -2 to 3.
    fill.entry("qFinish", -2, 2);

    showPageWindow(editorMainWindow().activePageWindow());
}

// The inspector's own reading of the page size: a negative size takes windowSize's preset (the
// page window's own rule differs for old pages without size tags, and stays the page editor's).
void TInspector::showPageSizeEntry(const std::string& settings)
{
    questionpage::PageSize size{getTagInt(settings, "xSize", -1), getTagInt(settings, "ySize", -1)};
    if (size.width < 0 || size.height < 0)
        size = presetSize(getTagInt(settings, "windowSize", 0));
    auto* list = controlAs<QComboBox>("windowSize");
    // Entries past the listed sizes hold nothing to match.
    const int listed = std::min(list->count() - 1, maxPageSizes);
    int entry = 0;
    for (int k = 1; k <= listed && entry == 0; ++k)
        if (pageSizes[static_cast<std::size_t>(k)].width == size.width
            && pageSizes[static_cast<std::size_t>(k)].height == size.height)
            entry = k;
    list->setCurrentIndex(list->count() > 0 ? entry : -1);
}

// Another page window: its selection and the object tabs of the one before go. The same one
// again keeps what is selected and shown.
void TInspector::showPageWindow(PageWindow* active)
{
    if (active == pageWindow)
        return;
    pageWindow = active;
    if (pageWindow)
        pageWindow->selection().deselectAll();
    hideTextTab();
    hidePictureTab();
    hideShapeTab();
    hideVideoTab();
    hideButtonTab();
    hideDragTab();
    hideFieldTab();
    hideMenuTab();
    clearFeedbackTab();
}

void TInspector::showTagInEdit(std::string_view props, std::string_view tag, std::string_view emptyMarker)
{
    std::string value = getTag(props, tag);
    if (value == emptyMarker)
        value.clear();
    for (const InspectorTab* tab : tabs)
        for (const inspectorform::Built& built : tab->controls()) {
            if (codepage::compareIgnoringCase(built.name, tag) != 0)
                continue;
            if (auto* edit = qobject_cast<QLineEdit*>(built.widget))
                edit->setText(codepage::toQString(value));
            else if (auto* memo = qobject_cast<QPlainTextEdit*>(built.widget))
                memo->setPlainText(codepage::toQString(value));
            return;
        }
}
