/*
 * Supplies the editor window's default behaviour and the free functions through which page objects
 * reach the installed window.
 */
#include "editormainwindow.h"

#include "accountname.h"
#include "reporter.h"
#include "tagescape.h"

#include <stdexcept>

std::string EditorMainWindow::styleTextNamed(std::string_view name) const
{
    const auto& names = styleNames();
    const auto& texts = styleTexts();
    // Stops at the shorter list, so a name without a text is not found; of equal names the first
    // wins.
    for (std::size_t i = 0; i < names.size() && i < texts.size(); ++i) {
        if (names[i] == name)
            return texts[i];
    }
    return {};
}

std::string EditorMainWindow::userName() const
{
    return platform::accountName();
}

void EditorMainWindow::showLanguageMessage(int n)
{
    platform::report(messageText(n));
}

EditorMainWindow& editorMainWindow()
{
    auto* editor = dynamic_cast<EditorMainWindow*>(&mainWindow());
    if (!editor)
        throw std::logic_error("the installed main window is not the editor's");
    return *editor;
}

bool acceptsAuthorText(std::string_view value)
{
    // The editor's language text that refuses a value holding a tag marker.
    constexpr int tagMarkerRefusedText = 558;
    // An accepted value returns before the editor's window is needed; only a refusal requires one
    // to be installed.
    if (!holdsTagMarker(value))
        return true;
    editorMainWindow().showLanguageMessage(tagMarkerRefusedText);
    return false;
}

// Goes through mainWindow() without the editor cast, so it also works when the installed window is
// not the editor's.
std::string languageText(int n)
{
    return mainWindow().messageText(n);
}
