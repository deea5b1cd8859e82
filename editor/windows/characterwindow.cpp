/*
 * Creates the character window with callbacks that paste into the main form and report a damaged
 * file.
 */
#include "toolwindows.h"

#include "messageboxes.h"
#include "tcharacter.h"
#include "tmainform.h"

TCharacter* installCharacterWindow(TMainForm& mainForm)
{
    // Both callbacks hold mainForm by reference, so it has to outlive their use.
    auto* window = new TCharacter(
        &mainForm,
        [&mainForm] {
            mainForm.PasteMainCall();
            mainForm.raise();
            mainForm.activateWindow();
        },
        mainForm.language.languageCharset);
    window->damagedFileShown = [&mainForm](const std::string& file) {
        constexpr int damagedCharactersFile = 595;
        messageBoxes().showMessageBox(mainForm.messageText(damagedCharactersFile) + " " + file, MessageBoxes::modeOk, 1);
    };
    mainForm.forms.Character = window;
    return window;
}
