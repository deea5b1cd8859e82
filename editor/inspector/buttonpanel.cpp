// The Button tab's panel: the page of ButtonOptions that matches the button's type, and the marks
// of both types.
#include "tinspector.h"

#include "buttontabsheet.h"
#include "codepage.h"
#include "integertext.h"
#include "panelfiller.h"
#include "panelrules.h"
#include "tagtext.h"

#include <QComboBox>
#include <QStackedWidget>

namespace {

// A whole number n >= 0 is entry n; any other value the entry of that exact text (a button style
// folder's name). A name that is no entry, a style folder since removed, keeps the selection.
void selectButtonStyle(QComboBox& list, std::string_view stored)
{
    if (const std::optional<std::int32_t> n = readInt32(stored); n && *n >= 0) {
        panelrules::selectEntry(list, *n);
        return;
    }
    if (const int entry = list.findText(codepage::toQString(stored), Qt::MatchExactly | Qt::MatchCaseSensitive);
        entry >= 0)
        list.setCurrentIndex(entry);
}

} // namespace

void TInspector::showButtonSettings(const std::string& props)
{
    shown.shownButtonProps = props;
    const std::string& button = shown.shownButtonProps;
    const PanelFiller fill(*this, button);
    ButtonTab->setEnabled(true);
    for (const char* name : {"ButtonSound1Add", "ButtonSound1Min", "ButtonSound2Add", "ButtonSound2Min",
                             "ButtonSound3Add", "ButtonSound3Min"})
        fill.control(name).setEnabled(true);

    showTagInEdit(button, "ButtonName", emptyValue);
    for (const char* edit : {"buttonLeft", "buttonTop", "buttonWidth", "buttonHeight"})
        fill.storedText(edit);
    fill.entry("buttonStretch", 0);
    fill.entry("buttonType", 0);
    fill.entry("ButtonLayer", 3);

    const bool select = getTagInt(button, "buttonType", 0) == 0;
    ButtonTab->ButtonOptions->setCurrentWidget(select ? ButtonTab->Select : ButtonTab->TrueFalse);
    selectButtonStyle(*controlAs<QComboBox>("ButtonStyle"), getTag(button, "ButtonStyle"));

    showTagInEdit(button, "buttonResultsText", emptyValue);
    // Both types' marks, so that the other page is right when the type changes.
    for (const char* mark : {"buttonMarkIfSelected", "buttonMarkIfNotSelected", "buttonMarkIfTrueSelected",
                             "buttonMarkIfFalseSelected", "buttonMarkIfNoTFSelection"})
        fill.storedText(mark);
    fill.checkByOne("ButtonLockPosition");

    for (const char* sound : {"ButtonSound1", "ButtonSound2", "ButtonSound3"})
        fill.fileLabel(sound, sound);
}
