/*
 * Creates the character window, whose callback pastes through the main form and then brings that
 * form back to the front.
 */
#include "toolwindows.h"

#include "tcharacter.h"
#include "tmainform.h"

TCharacter* installCharacterWindow(TMainForm& mainForm)
{
    auto* window = new TCharacter(
        &mainForm,
        [&mainForm] {
            mainForm.PasteMainCall();
            mainForm.raise();
            mainForm.activateWindow();
        },
        mainForm.language.languageCharset);
    mainForm.forms.Character = window;
    return window;
}
