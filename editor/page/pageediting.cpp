// Edits that reach the page window: changeSetting, the one way in for the inspector, the tools
// and the keys.
#include "tmdichild.h"

#include "editormainwindow.h"
#include "ovbackground.h"
#include "tableobjects.h"
#include "textoperations.h"

namespace {

// The inspector's animation grid composes its commands as small tag texts of numbers.
constexpr const char* animationCommand = "anChange";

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
    applyEditToObjects(tag, cleaned, all, pageSelection.currentObject(), background.get(), objectsIn(tables, inspectorEditOrder));
    if (rebuildsPageView(tag))
        page().refreshPageView();
}
