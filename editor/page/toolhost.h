#pragma once
// What the editor's tool windows (find, spelling, screen capture, colours) use of the editor's
// main window: the window that owns them, its page windows, its messages, its other forms, the
// inspector, the current test list's pages and the settings store. The main window (TMainForm)
// implements it, so the tools need not know it.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class PageWindows;
class QWidget;
class TInspector;

namespace platform {
class Registry;
}

class ToolHost {
public:
    virtual ~ToolHost() = default;

    // The main window: the owner of the tool windows, which takes the focus back for a text
    // edited in place.
    virtual QWidget& mainWindow() = 0;
    // The page windows (toolpage.h gives them as the tools take them).
    virtual PageWindows& pageWindows() = 0;

    // Language text n of the editor.
    virtual std::string messageText(int n) const = 0;
    // The message dialog (modes and results of MessageBoxes), and the help page (1-4) it offers
    // for its next message.
    virtual int showMessageBox(const std::string& text, int mode, int defaultButton) = 0;
    virtual void setMessageHelpTopic(int topic) = 0;

    // The editor's other windows by the names of EditorForms ("Test", "ovProg", ...); nullptr
    // while that window is not made.
    virtual QWidget* editorForm(std::string_view name) const = 0;
    // The object inspector.
    virtual TInspector& objectInspector() = 0;
    // The absolute page paths of the current test list, in list order; none while no list is
    // current.
    virtual std::optional<std::vector<std::string>> testListPages() const = 0;
    // The editor's settings store.
    virtual platform::Registry& settingsStore() = 0;
};
