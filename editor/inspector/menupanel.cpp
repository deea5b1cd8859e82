// The Menu tab's panel: a drop-down menu's settings and its items.
#include "tinspector.h"

#include "answergrids.h"
#include "editormainwindow.h"
#include "menumarking.h"
#include "menutabsheet.h"
#include "panelfiller.h"
#include "tagtext.h"

namespace {

// Shown only when no style supplies the menu's look.
constexpr std::string_view menuLookControls[] = {
    "MenuFontNameLabel",  "MenuFontName",    "MenuFontSizeLabel",   "MenuFontSize",
    "MenuFontStyleLabel", "MenuFontStyle",   "MenuFontColourLabel", "MenuFontColour",
    "MenuBackColourLabel", "MenuBackColour"};

constexpr LookPlace menuPlacesBelowLook[] = {{"MenuBevel2", 279, 148}, {"MenuTargetGrid", 288, 157}};

} // namespace

void TInspector::showMenuSettings(const std::string& props)
{
    shown.shownMenuProps = props;
    const std::string& menu = shown.shownMenuProps;
    const PanelFiller fill(*this, menu);
    MenuTab->setEnabled(true);

    showTagInEdit(menu, "MenuName", emptyValue);
    showTagInEdit(menu, "MenuResultsText", emptyValue);
    for (const char* edit : {"MenuLeft", "MenuTop", "MenuWidth"})
        fill.storedText(edit);
    fill.checkByOne("MenuLockPosition");

    // Unlike a field, a menu has no default font: without one it shows none.
    fill.entryByText("MenuFontName", "MenuFontName");
    fill.entryByText("MenuFontSize", "MenuFontSize");
    fill.entry("MenuFontStyle", 0);

    fill.styleAndLook("MenuStyle", editorMainWindow().styleNames(), menuLookControls, menuPlacesBelowLook);

    fill.colour("MenuFontColour", "MenuFontColour", "clBlack");
    fill.colour("MenuBackColour", "MenuBackColour", "clWhite");
    fill.storedText("MenuMarkIfNotSelected");

    fill.answerRows("MenuTargetGrid", answergrids::listRows(getTag(menu, "mItems"), marking::menuListTags));
}
