// The Text tab's panel and the sub-style lists that the text and feedback panels fill from the
// style page that applies to their object.
#include "tinspector.h"

#include "codepage.h"
#include "editormainwindow.h"
#include "pagewindow.h"
#include "panelfiller.h"
#include "panelrules.h"
#include "tagtext.h"
#include "texttabsheet.h"

#include <QAbstractButton>
#include <QComboBox>

#include <algorithm>

namespace {

// Shown only when no style supplies the text's look.
constexpr std::string_view textLookControls[] = {
    "FontLabel", "FontName", "FontSizeLabel", "FontSize", "textColourLabel", "TextColour", "BoldButton",
    "ItalicButton", "UnderlineButton", "LeftAlign", "CenterAlign", "RightAlign", "TextBevel2", "textbg",
    "textbgSpaceLabel", "textbgSpace", "textLineColourLabel", "textLineColour", "textbgColourLabel", "textbgColour"};

// Name, top while the look controls show, and top while they are hidden. The first tops repeat
// those in the tab's table and must change with them. The first five rows move up by 107 (286 to
// 179), the last four by 214 (482 to 268): they also close the gap between the check boxes, which
// end at 357 + 18 = 375, and the bevel at 482.
constexpr LookPlace textPlacesBelowLook[] = {
    {"ScrollText", 286, 179},        {"TextStyleAdjustLabel", 311, 204}, {"TextStyleAdjust", 329, 222},
    {"TextIsSubtitle", 357, 250},    {"TextIsNote", 357, 250},           {"BevelText3", 482, 268},
    {"TextLinkLabel", 491, 277},     {"TextLink", 489, 275},             {"TextLinkNewWindow", 509, 295}};

// Reads at most 30 ovText elements of the style page and takes their textName as the entries.
constexpr panelrules::SubStyleSource textSubStyles{"TextStyle", "ovText", "textName", 30};

} // namespace

void TInspector::showTextSettings(const std::string& props)
{
    // The copy is made first because the filler, the reference and fillTextSubStyles all read it
    // rather than props.
    shown.shownTextProps = props;
    const std::string& text = shown.shownTextProps;
    const PanelFiller fill(*this, text);
    TextTab->setEnabled(true);

    showTagInEdit(text, "textName", emptyValue);
    for (const char* edit : {"textLeft", "textTop", "textWidth", "textHeight"})
        fill.storedText(edit);
    fill.entry("TextLayer", 1);
    showTagInEdit(text, "TextLink", emptyValue);

    for (const char* box : {"TextLockPosition", "TextIsSubtitle", "TextIsNote", "TextLinkNewWindow", "ScrollText"})
        fill.checkByOne(box);
    fill.checkByOne("BoldButton", "ovBold");
    fill.checkByOne("ItalicButton", "ovItalic");
    fill.checkByOne("UnderlineButton", "ovUnderline");
    // "0" is left and "1" is centre; any other value, a missing one included, shows as right. The
    // loop sets all three buttons, so exactly one name matches and the state of the previous text
    // does not linger. setChecked does not emit clicked, so TextEditCall is not run.
    const std::string alignment = getTag(text, "ovAlignment");
    const char* down = alignment == "0" ? "LeftAlign" : alignment == "1" ? "CenterAlign" : "RightAlign";
    for (const char* button : {"LeftAlign", "CenterAlign", "RightAlign"})
        controlAs<QAbstractButton>(button)->setChecked(std::string_view(button) == down);

    fill.entryByText("FontName", "ovFontName");
    fill.entryByText("FontSize", "ovFontSize");
    fill.listedEntry("textbg", 0);
    fill.listedEntry("textbgSpace", 0);
    // A number past the list keeps the selection; a negative one clears it.
    auto* adjust = controlAs<QComboBox>("TextStyleAdjust");
    if (const std::int32_t n = getTagInt(text, "TextStyleAdjust", 0); n < adjust->count())
        panelrules::selectEntry(*adjust, n);

    fill.styleAndLook("TextStyle", editorMainWindow().styleNames(), textLookControls, textPlacesBelowLook);
    fillTextSubStyles();

    fill.colour("TextColour", "ovFontColour", "clBlack");
    fill.colour("textLineColour", "textLineColour", "clBlue");
    fill.colour("textbgColour", "textbgColour", "clWhite");
}

// Works from the stored text and page settings, not from what the TextStyle list shows.
void TInspector::fillTextSubStyles()
{
    fillSubStyles(*controlAs<QComboBox>("TextSubStyle"), shown.shownTextProps, "TextSubStyle", textSubStyles);
}

// Finds the style that applies, fetches its page, and rebuilds the list from the object names on
// it. For example, an object with style "0" on a page whose QuestionStyle is "3" gets the names of
// style "3".
void TInspector::fillSubStyles(QComboBox& list, std::string_view props, std::string_view selectedTag,
                               const panelrules::SubStyleSource& source)
{
    const std::string style = panelrules::appliedStyle(props, shown.shownPageSettings, source);
    // Stays empty for "1" (no style), and for "0" when no page is open.
    std::string stylePage;
    if (style == "0")
        stylePage = hasPage() ? pageWindow->pageStyleText() : std::string();
    else if (style != "1")
        stylePage = editorMainWindow().styleTextNamed(style);

    list.clear();
    for (const std::string& name : panelrules::subStyleNames(stylePage, source))
        list.addItem(codepage::toQString(name));
    // Selected only after the list is filled, since the match is made against its entries; a
    // stored name the style page lacks leaves nothing selected.
    panelrules::selectEntryByText(list, getTag(props, selectedTag));
    list.setMaxVisibleItems(std::max(1, list.count()));
}
