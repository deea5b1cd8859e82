/*
 * Answers the main window's questions from public fields, so a test sets a field and the code
 * under test sees it at its next call. Setters write to the same fields that the getters read,
 * which lets a test check what was stored, such as the pasteboard or the last folder used. No
 * window is opened and no dialog shown.
 */
#pragma once
// The editor main window's services for tests: language text n reads "text n" unless a test
// gives another, preferences and styles are plain fields, help calls are counted and language
// messages recorded.

#include "editormainwindow.h"
#include "ovsound.h"

#include <map>

class FakeEditorMainWindow : public EditorMainWindow {
public:
    bool snapToGrid = false;
    bool showEditRollovers = false;
    bool prefAnEndPoints = true;
    bool prefAnPathDots = true;
    bool showDragTargets = false;
    std::string pasteboard;
    // Style names and their page texts, matched by index, so both lists must be filled in the same
    // order. The getters return references to them, so a later change is seen without another
    // call.
    std::vector<std::string> names;
    std::vector<std::string> texts;
    std::string styles = "Styles";
    std::string pictureFolder;
    std::string videoFolder;
    std::string soundFolder;
    // Not owned: the test that sets it must keep the window alive while it is in use. It is null
    // until then.
    PageWindow* activePage = nullptr;
    std::string config;
    int helpCalls = 0;
    std::string user = "tester";
    // The language messages shown, by number.
    std::vector<int> messages;

    // Language texts other than "text n", by number.
    std::map<int, std::string> otherTexts;

    std::string messageText(int n) const override
    {
        // Looked up with find because the method is const and must not add entries. An entry with
        // an empty text counts, and is returned empty instead of "text n".
        const auto other = otherTexts.find(n);
        return other != otherTexts.end() ? other->second : "text " + std::to_string(n);
    }
    const std::string& configText() const override { return config; }
    void HelpExecute() override { ++helpCalls; }
    ovSound& soundPlayer() override { return player; }
    std::string hintText(int n) const override { return "hint " + std::to_string(n); }
    int charSet() const override { return 0; }
    std::string textEditorFontName() const override { return "DejaVu Sans"; }
    int textEditorFontSize() const override { return 8; }
    bool SnapToGrid() const override { return snapToGrid; }
    bool ShowEditRollovers() const override { return showEditRollovers; }
    bool PrefAnEndPoints() const override { return prefAnEndPoints; }
    bool PrefAnPathDots() const override { return prefAnPathDots; }
    bool ShowDragTargets() const override { return showDragTargets; }
    std::string pasteboardText() const override { return pasteboard; }
    void setPasteboardText(const std::string& text) override { pasteboard = text; }
    const std::vector<std::string>& styleNames() const override { return names; }
    const std::vector<std::string>& styleTexts() const override { return texts; }
    std::string stylesFolder() const override { return styles; }
    std::string masterStyleName() const override { return "Master"; }
    std::string lastPictureFolder() const override { return pictureFolder; }
    void setLastPictureFolder(const std::string& folder) override { pictureFolder = folder; }
    std::string lastVideoFolder() const override { return videoFolder; }
    void setLastVideoFolder(const std::string& folder) override { videoFolder = folder; }
    std::string lastSoundFolder() const override { return soundFolder; }
    void setLastSoundFolder(const std::string& folder) override { soundFolder = folder; }
    PageWindow* activePageWindow() override { return activePage; }
    std::string userName() const override { return user; }
    // Kept in the order shown, repeats included, so a test can check both the number and the
    // sequence.
    void showLanguageMessage(int n) override { messages.push_back(n); }

private:
    // A member because soundPlayer() hands out a reference, which stays valid as long as this
    // window does.
    ovSound player{false};
};
