#include "undocaptions.h"

#include "editormainwindow.h"

std::optional<std::string> listedUndoCaption(std::span<const UndoCaption> table, std::string_view tag)
{
    for (const UndoCaption& caption : table) {
        if (tag == caption.tag)
            return languageText(caption.text);
    }
    return std::nullopt;
}
