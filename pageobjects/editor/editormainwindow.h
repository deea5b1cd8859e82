#pragma once
// What page objects use of the editor's main window (TMainForm) beyond what every windowed
// program's main window gives (language texts, configuration text, help, the sound player): hint
// texts, the editor preferences that change how objects are edited, the text carried from the
// pasteboard window, the test styles, the last folders of the file choosers and the active page
// window. The main window implements it and installs itself with installMainWindow; tests install
// a fake.

#include "mainwindowservices.h"

#include <string>
#include <string_view>
#include <vector>

class PageWindow;

class EditorMainWindow : public MainWindowServices {
public:
    // Hint text n (0-391).
    virtual std::string hintText(int n) const = 0;

    // The character set of the current language, for every font an object creates.
    virtual int charSet() const = 0;
    // The text editor's font (TextEdFontName, TextEdFontSize; size 8 when not set).
    virtual std::string textEditorFontName() const = 0;
    virtual int textEditorFontSize() const = 0;

    // Editor preferences.
    virtual bool SnapToGrid() const = 0;         // drags and mouse resizes snap to the page's steps
    virtual bool ShowEditRollovers() const = 0;  // frames show their hover look
    virtual bool PrefAnEndPoints() const = 0;    // animation markers and path are drawn
    virtual bool PrefAnPathDots() const = 0;     // the path is drawn with its dots
    virtual bool ShowDragTargets() const = 0;    // unselected drag items show their targets

    // The text picked up in the pasteboard window and carried with the mouse; "" when none.
    virtual std::string pasteboardText() const = 0;
    virtual void setPasteboardText(const std::string& text) = 0;

    // The test styles of the Styles folder (at most 50): names and style page texts, in order.
    virtual const std::vector<std::string>& styleNames() const = 0;
    virtual const std::vector<std::string>& styleTexts() const = 0;
    int styleCount() const { return static_cast<int>(styleNames().size()); }
    // The page text of the style named name; "" when no style has that name.
    std::string styleTextNamed(std::string_view name) const;

    virtual std::string stylesFolder() const = 0;
    virtual std::string masterStyleName() const = 0;

    // The folders the picture, sound and video choosers start in.
    virtual std::string lastPictureFolder() const = 0;
    virtual void setLastPictureFolder(const std::string& folder) = 0;
    virtual std::string lastVideoFolder() const = 0;
    virtual void setLastVideoFolder(const std::string& folder) = 0;
    virtual std::string lastSoundFolder() const = 0;
    virtual void setLastSoundFolder(const std::string& folder) = 0;

    // The page window being edited; nullptr when none is open.
    virtual PageWindow* activePageWindow() = 0;

    // The person using the editor, as notes name their author; the account's login name unless
    // the main window knows better.
    virtual std::string userName() const;

    // Shows language text n in the message dialog with OK (a refused input, for example). Until
    // the main window puts its dialog here, the text goes to the reporter.
    virtual void showLanguageMessage(int n);
};

// The installed main window as the editor's. Calling it while no editor main window is installed
// is a programming error (std::logic_error).
EditorMainWindow& editorMainWindow();

// Author input typed into the editor: true when value may be stored; a value holding a tag
// marker is refused with the editor's message (language text 558).
bool acceptsAuthorText(std::string_view value);

// Language text n of the running program (0-559 in the editor): undo captions, default names,
// grid headers.
std::string languageText(int n);
