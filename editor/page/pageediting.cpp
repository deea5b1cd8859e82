// Edits that reach the page window: changeSetting, the one way in for the inspector, the tools
// and the keys; a pasteboard list dropped on an answers grid, and the answers grids' cells.
#include "tmdichild.h"

#include "answerlistobject.h"
#include "editormainwindow.h"
#include "ovbackground.h"
#include "ovdrag.h"
#include "textoperations.h"

#include <array>
#include <string_view>
#include <utility>

namespace {

// The inspector's animation grid composes its commands as small tag texts of numbers.
constexpr const char* animationCommand = "anChange";

// The answers grids of the inspector and the kinds whose lists they show.
constexpr std::array<std::pair<std::string_view, KindIndex>, 3> answerGrids = {{
    {"DragTargetGrid", KindIndex::drag},
    {"FieldTargetGrid", KindIndex::field},
    {"MenuTargetGrid", KindIndex::menu},
}};

} // namespace

void TMDIChild::changeSetting(const std::string& tag, const std::string& value, bool all)
{
    const std::string cleaned = stripChars(value, "");
    // Author input may not change the structure of the page text.
    if (tag != animationCommand && !acceptsAuthorText(cleaned)) {
        showStoredValues(tag);
        return;
    }
    page().broadcastHistoryNumber();
    if (changePageSetting(tag, cleaned, value))
        return;
    applyEditToObjects(tag, cleaned, all, pageSelection.currentObject(), background.get(), objectsIn(inspectorEditOrder));
    if (rebuildsPageView(tag))
        page().refreshPageView();
}

void TMDIChild::pasteTargetList(const std::string& gridName)
{
    for (const auto& [grid, kind] : answerGrids) {
        if (grid != gridName)
            continue;
        for (auto& object : table(kind)) {
            if (!object || !object->exists || !object->selected)
                continue;
            if (auto* item = dynamic_cast<ovDrag*>(object.get()))
                item->PasteTargetList();
            else if (auto* list = dynamic_cast<AnswerListObject*>(object.get()))
                list->PasteTargetList();
            return;
        }
    }
}
