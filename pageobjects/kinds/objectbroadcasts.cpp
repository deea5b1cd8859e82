/*
 * Turns one edit into a call on each object of a given kind among those the page passes in. Each
 * relay picks its kind through eachOf and forwards the arguments unchanged, leaving it to the
 * object to act or not, except that relayButtonPop tests the selection itself.
 */
#include "objectbroadcasts.h"

#include "ovbutton.h"
#include "ovdrag.h"
#include "ovfield.h"
#include "ovmenu.h"
#include "ovtext.h"

namespace {

// The dynamic_cast also matches classes derived from Kind; objects of other kinds are skipped.
template <typename Kind, typename Edit>
void eachOf(const PageObjects& objects, Edit edit)
{
    objects([&edit](ovObject& object) {
        if (auto* ofKind = dynamic_cast<Kind*>(&object))
            edit(*ofKind);
    });
}

} // namespace

void relayDragTargetSelect(const PageObjects& objects, int index)
{
    eachOf<ovDrag>(objects, [index](ovDrag& item) { item.SelectTarget(index); });
}

void relayDragTargetEdit(const PageObjects& objects, int index, int column, const std::string& rowText,
                         const std::string& value)
{
    // SetTargetCell takes value before rowText, the reverse of this relay's order. Both are
    // strings, so a swap would compile unnoticed.
    eachOf<ovDrag>(objects, [&](ovDrag& item) { item.SetTargetCell(index, column, value, rowText); });
}

void relayMenuTargetEdit(const PageObjects& objects, int index, int column, const std::string& value)
{
    eachOf<ovMenu>(objects, [&](ovMenu& menu) { menu.SetTargetCell(index, column, value); });
}

void relayFieldTargetEdit(const PageObjects& objects, int index, int column, const std::string& value)
{
    eachOf<ovField>(objects, [&](ovField& field) { field.SetTargetCell(index, column, value); });
}

void relayTextStyle(const PageObjects& objects, const std::string& letter)
{
    eachOf<ovText>(objects, [&letter](ovText& text) { text.FormatCommand(letter); });
}

void relayTextFont(const PageObjects& objects, const std::string& letter, const std::string& value)
{
    eachOf<ovText>(objects, [&](ovText& text) { text.SetFontProperty(letter, value); });
}

void relayButtonPop(const PageObjects& objects, const std::string& itemName)
{
    eachOf<ovButton>(objects, [&itemName](ovButton& button) {
        if (button.selected)
            button.ApplyInspectorEdit("buttonPop", itemName);
    });
}
