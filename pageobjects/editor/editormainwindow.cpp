#include "editormainwindow.h"

#include <stdexcept>

namespace {

EditorMainWindow* installed = nullptr;

} // namespace

std::string EditorMainWindow::styleTextNamed(std::string_view name) const
{
    const auto& names = styleNames();
    const auto& texts = styleTexts();
    for (std::size_t i = 0; i < names.size() && i < texts.size(); ++i) {
        if (names[i] == name)
            return texts[i];
    }
    return {};
}

EditorMainWindow& editorMainWindow()
{
    if (!installed)
        throw std::logic_error("no editor main window is installed");
    return *installed;
}

void installEditorMainWindow(EditorMainWindow* window)
{
    installed = window;
}

std::string languageText(int n)
{
    return editorMainWindow().messageText(n);
}
