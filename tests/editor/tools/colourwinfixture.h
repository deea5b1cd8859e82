#pragma once
// The editor with its real test list window and colour window on fake desktop services, the
// author's colour file in the test's own data folder and the installation's in its own program
// folder.

#include "editorfixture.h"
#include "fakedesktop.h"
#include "fakemediabackend.h"

#include "codepage.h"
#include "colourlist.h"
#include "colourwindow.h"
#include "ovfile.h"
#include "paths.h"
#include "tcolourwin.h"
#include "tinspector.h"
#include "tmainform.h"
#include "ttest.h"
#include "usercolouredits.h"
#include "usercolours.h"

#include <QLineEdit>

#include <memory>
#include <string>
#include <vector>

// The backend outlives the main window's sound player, which holds one of its devices.
struct ColourWithFakeMedia {
    FakeMediaBackend media;
};

class ColourWinFixture : public ColourWithFakeMedia, public EditorFixture {
protected:
    void TearDown() override
    {
        form.reset();
        EditorFixture::TearDown();
    }

    // The editor started with the files as the test left them.
    void startEditor()
    {
        form = std::make_unique<TMainForm>();
        installTestListWindow(*form);
        window = installColourWindow(*form, desktop.services());
        form->show();
    }

    static std::string record(const std::string& name, const std::string& colour)
    {
        return usercolours::record(name, colour);
    }

    static void writeColourFile(const std::string& path, const std::string& text)
    {
        ASSERT_TRUE(saveOvFile(text, path)) << path;
    }
    void writeUserFile(const std::string& text) { writeColourFile(usercolours::userFile(), text); }
    void writeInstalledFile(const std::string& text) { writeColourFile(programPath("Settings/Colours.ovc"), text); }

    // The text of the author's colour file; nothing when there is none.
    static std::optional<std::string> userFileText()
    {
        const envelope::Read file = envelope::openFile(usercolours::userFile());
        if (file.status == envelope::Status::Missing)
            return std::nullopt;
        return file.text;
    }

    // The names of the user colours a colour list shows first.
    std::vector<std::string> userNamesIn(const ColourList& list) const
    {
        std::vector<std::string> names;
        for (int i = 0; i < form->inspectorWindow->userColourCount && i < list.count(); ++i)
            names.push_back(codepage::fromQString(list.itemText(i)));
        return names;
    }

    // Every colour list that shows the user colours: the inspector's fifteen, the test list
    // window's and the colour window's.
    std::vector<const ColourList*> everyColourList() const
    {
        std::vector<const ColourList*> lists;
        for (const char* name : {"bgColour", "ShapePenColour", "ShapeColor", "FeedbackColor", "TextColour",
                                 "textLineColour", "textbgColour", "picturebgColour", "MenuFontColour",
                                 "MenuBackColour", "FieldFontColour", "FieldBackColour", "gridColour",
                                 "DragFontColour", "DragColour"})
            lists.push_back(form->inspectorWindow->findChild<ColourList*>(QString::fromLatin1(name)));
        lists.push_back(form->forms.Test->findChild<ColourList*>(QStringLiteral("BlankPageColour")));
        lists.push_back(window->Colours);
        return lists;
    }

    // Each colour list shows these user colours, in this order.
    void expectEveryListShows(const std::vector<std::string>& names) const
    {
        for (const ColourList* list : everyColourList()) {
            ASSERT_NE(list, nullptr);
            EXPECT_EQ(userNamesIn(*list), names) << list->objectName().toStdString();
        }
    }

    // The user colour of that name selected in the window.
    void selectUserColour(const std::string& name)
    {
        const int index = window->Colours->findText(codepage::toQString(name));
        ASSERT_GE(index, 0) << name;
        ASSERT_LT(index, form->inspectorWindow->userColourCount) << name;
        window->Colours->setCurrentIndex(index);
    }

    FakeDesktop desktop;
    std::unique_ptr<TMainForm> form;
    TColourWin* window = nullptr;
};
