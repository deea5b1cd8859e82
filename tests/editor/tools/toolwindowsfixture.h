#pragma once
// The editor with its real preferences window, pasteboard and character picker (and the find
// window and inspector of FindFixture), made before the editor starts as the program makes them.

#include "findfixture.h"
#include "recordinglauncher.h"

#include "pasteboardfile.h"
#include "pasteboardmemo.h"
#include "tcharacter.h"
#include "toolwindows.h"
#include "tovpref.h"
#include "tsimple.h"

#include <QCheckBox>

class ToolWindowsFixture : public FindFixture {
protected:
    void installOtherTools() override
    {
        preferences = installPreferencesWindow(*form);
        pasteboard = installPasteboardWindow(*form);
        characters = installCharacterWindow(*form);
    }

    // The editor closed as the author closes it, then started again on the same settings.
    void restartEditor()
    {
        form->close();
        form.reset();
        startEditor();
    }

    QCheckBox* box(const char* name) const { return preferences->findChild<QCheckBox*>(QString::fromLatin1(name)); }

    // A value under the editor's key, nothing when missing or not an integer.
    static std::optional<int> editorValue(const char* name)
    {
        platform::Registry registry;
        if (!registry.openKey("Software\\Orvandel\\Editor", false))
            return std::nullopt;
        return registry.readInteger(name);
    }

    // xdg-mime is asked to follow the list opener's switch: recorded, not run.
    testenv::RecordingLauncher launcher;
    TovPref* preferences = nullptr;
    TSimple* pasteboard = nullptr;
    TCharacter* characters = nullptr;
};
