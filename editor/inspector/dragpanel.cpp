// The Drag tab's panel: a drag item's settings and its drop targets.
#include "tinspector.h"

#include "answergrids.h"
#include "dragtabsheet.h"
#include "editormainwindow.h"
#include "panelfiller.h"
#include "tagtext.h"

namespace {

// Shown only when no style supplies the item's look.
constexpr std::string_view dragLookControls[] = {
    "DragFontNameLabel", "DragFontName",        "DragFontStyleLabel", "DragFontStyle",
    "DragFontSizeLabel", "DragFontSize",        "DragBorder",         "DragFontColourLabel",
    "DragFontColour",    "DragColourLabel",     "DragColour"};

constexpr LookPlace dragPlacesBelowLook[] = {{"DragBevel2", 274, 142}, {"DragTargetGrid", 282, 150}};

} // namespace

void TInspector::showDragSettings(const std::string& props)
{
    shown.shownDragProps = props;
    const std::string& drag = shown.shownDragProps;
    const PanelFiller fill(*this, drag);
    DragTab->setEnabled(true);
    for (const char* name : {"dragFilePathAbsAdd", "dragOverFilePathAbsAdd", "dragDownFilePathAbsAdd",
                             "dragFilePathAbsMin", "dragOverFilePathAbsMin", "dragDownFilePathAbsMin"})
        fill.control(name).setEnabled(true);

    for (const char* edit : {"DragLeft", "DragTop", "DragWidth", "DragHeight"})
        fill.storedText(edit);
    showTagInEdit(drag, "DragName", emptyValue);
    showTagInEdit(drag, "DragResultsText", emptyValue);
    fill.storedText("DragMarkIfNotSelected");

    fill.fileLabel("DragFileName", "dragFilePathAbs");
    fill.fileLabel("DragDownFileName", "dragDownFilePathAbs");
    fill.fileLabel("DragOverFileName", "dragOverFilePathAbs");
    fill.checkByOne("dragCanIntersect");
    fill.checkByOne("DragLockPosition");

    fill.entryByText("DragFontName", "DragFontName", "Verdana");
    fill.entryByText("DragFontSize", "DragFontSize", "10");
    fill.entry("DragFontStyle", 0);

    fill.styleAndLook("DragStyle", editorMainWindow().styleNames(), dragLookControls, dragPlacesBelowLook);

    fill.colour("DragFontColour", "DragFontColour", "clBlack");
    fill.colour("DragColour", "DragColour", "clWhite");
    fill.checkByNumber("DragBorder", 1);

    fill.answerRows("DragTargetGrid", answergrids::targetRows(getTag(drag, "targets")));
}
