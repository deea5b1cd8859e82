// The preferences window: each box stored as 0 or 1 the moment it is clicked and taking effect at
// once in the editor (the Reopen menu, the drag targets of the open pages), the boxes set at start
// from what was stored, and ListOpensWith switching the program that opens test lists.
#include "toolwindowsfixture.h"

#include "filetypes.h"
#include "ovdrag.h"
#include "shapewidget.h"

#include <QMenu>

#include <filesystem>

namespace {

// Clicks the boxes of the preferences window and follows each click to the settings store, to the
// flags and to what depends on them. The first fixture does this in a running editor, with its
// menu and open pages. PreferencesWindow makes a TovPref alone, with one preference and a callback
// that records effects. Boxes take their state from the store while the window is made, so a test
// must prepare the store before makeWindow or restartEditor.
class Preferences : public ToolWindowsFixture {};

struct BoxState {
    const char* box;
    bool checked;
};

TEST_F(Preferences, AFreshRegistryShowsTheDefaultsAndStoredValuesComeBackAfterARestart)
{
    const BoxState fresh[] = {{"ShowPaths", false},      {"ShowRollovers", false},  {"ShowDragTargets", false},
                              {"PrefAnEndPoints", true}, {"PrefAnPathDots", false}, {"PrefCheckForVersions", true},
                              {"ListOpensWith", false}};
    for (const BoxState& state : fresh)
        EXPECT_EQ(box(state.box)->isChecked(), state.checked) << state.box;
    // nullopt tells "never stored" from a stored 0. Two of these boxes start checked, so checking
    // them at start must not go the way of a click.
    for (const char* value : {"ShowEditRollovers", "PrefAnEndPoints", "PrefAnPathDots", "PrefCheckForVersions"})
        EXPECT_EQ(editorValue(value), std::nullopt) << value << ": setting a box at start stores nothing";

    // Each of the four leaves its default, two going on and two going off, so the states after the
    // restart can only come from the store.
    box("ShowRollovers")->click();
    box("PrefAnPathDots")->click();
    box("PrefAnEndPoints")->click();
    box("PrefCheckForVersions")->click();
    // The box and its stored value have different names: ShowRollovers is kept as
    // ShowEditRollovers.
    EXPECT_EQ(editorValue("ShowEditRollovers"), 1);
    EXPECT_EQ(editorValue("PrefAnPathDots"), 1);
    EXPECT_EQ(editorValue("PrefAnEndPoints"), 0);
    EXPECT_EQ(editorValue("PrefCheckForVersions"), 0);
    EXPECT_TRUE(form->showEditRollovers);
    EXPECT_TRUE(form->prefAnPathDots);
    EXPECT_FALSE(form->prefAnEndPoints);

    restartEditor();
    // ListOpensWith is not listed, since its state comes from the registered open command and not
    // from a stored preference.
    const BoxState stored[] = {{"ShowPaths", false},       {"ShowRollovers", true},  {"ShowDragTargets", false},
                               {"PrefAnEndPoints", false}, {"PrefAnPathDots", true}, {"PrefCheckForVersions", false}};
    for (const BoxState& state : stored)
        EXPECT_EQ(box(state.box)->isChecked(), state.checked) << state.box;
    EXPECT_TRUE(form->showEditRollovers) << "read back under its other spelling, showEditRollovers";
    EXPECT_TRUE(form->prefAnPathDots);
    EXPECT_FALSE(form->prefAnEndPoints);
}

TEST_F(Preferences, ShowPathsClickedTwiceLeavesFileNamesInTheReopenMenu)
{
    const std::string path = pagePath("Recent page.ovq");
    form->recentPages[0] = path;
    // The list was changed directly, so the menu has to be rebuilt here. After the clicks below
    // nothing calls this, which shows that the click rebuilds the menu itself.
    form->rebuildReopenMenu();
    // Looks the item up anew at each call, as a rebuild may replace the actions.
    const auto firstItem = [this] { return form->resource.Reopen->actions().value(0)->text().toStdString(); };
    ASSERT_EQ(firstItem(), "Recent page");

    box("ShowPaths")->click();
    EXPECT_EQ(editorValue("showFullPathNames"), 1);
    EXPECT_TRUE(form->showFullPathNames);
    EXPECT_EQ(firstItem(), path);

    box("ShowPaths")->click();
    EXPECT_EQ(editorValue("showFullPathNames"), 0);
    EXPECT_FALSE(form->showFullPathNames);
    EXPECT_EQ(firstItem(), "Recent page");
}

TEST_F(Preferences, ShowDragTargetsShowsTheTargetsOfEveryOpenPageAtOnce)
{
    const auto dragPage = [this](const std::string& name) {
        // One target: slot 0, the name Paris, the mark 1, then the four numbers of its rectangle.
        return openPage(name, {},
                        object("ovDrag", ovDrag::defaultProps(), {{"id", "D1"}, {"targets", " 0,Paris,1,200,200,100,100;"}}));
    };
    // With two pages open at least one is not the active page, so a change that reached the active
    // page alone would fail.
    std::vector<TMDIChild*> pages{dragPage("First.ovq"), dragPage("Second.ovq")};
    const auto targetShown = [](TMDIChild* page) {
        // The shape exists only while targets are shown. An object of another type would count as
        // not shown.
        auto* item = dynamic_cast<ovDrag*>(page->table(KindIndex::drag)[0].get());
        return item && item->targetShape(0) != nullptr;
    };
    for (TMDIChild* page : pages)
        ASSERT_FALSE(targetShown(page));

    box("ShowDragTargets")->click();
    EXPECT_EQ(editorValue("ShowDragTargets"), 1);
    for (TMDIChild* page : pages)
        EXPECT_TRUE(targetShown(page)) << page->objectName().toStdString();

    box("ShowDragTargets")->click();
    for (TMDIChild* page : pages)
        EXPECT_FALSE(targetShown(page)) << page->objectName().toStdString();
}

// The window on its own: the test list type's registration and the settings store as a test sets
// them up before the window is made.
class PreferencesWindow : public EditorFixture {
protected:
    static std::optional<std::string> listCommand()
    {
        platform::Registry registry;
        registry.setRoot(platform::RegistryRoot::ClassesRoot);
        // With false the key is not created, so looking leaves the store as it was, and nullopt
        // means that there is no key.
        if (!registry.openKey(filetypes::openCommandKey(filetypes::testList), false))
            return std::nullopt;
        return registry.readString("");
    }

    static void registerListCommand(const std::string& command)
    {
        platform::Registry registry;
        registry.setRoot(platform::RegistryRoot::ClassesRoot);
        // Creates the key if needed. A failed ASSERT here leaves this helper only, and the test
        // goes on.
        ASSERT_TRUE(registry.openKey(filetypes::openCommandKey(filetypes::testList), true));
        registry.writeString("", command);
    }

    std::unique_ptr<TovPref> makeWindow()
    {
        // ListOpensWith is not among the preferences passed, so a click on it must not reach the
        // callback. The callback holds the fixture's this, so the window must not outlive the
        // fixture.
        return std::make_unique<TovPref>(nullptr, "Software\\Orvandel\\Editor",
                                         std::vector<TovPref::Preference>{{"ShowPaths", "showFullPathNames"}},
                                         [this](std::string_view name, bool on) {
                                             effects.push_back(std::string(name) + (on ? " on" : " off"));
                                         });
    }

    testenv::RecordingLauncher launcher;
    std::vector<std::string> effects;
};

TEST_F(PreferencesWindow, ListOpensWithSwitchesTheCommandAndKeepsPathQuotesAndArgument)
{
    // The folder name has a space, so the program's name can be found only by minding the quotes.
    // Cutting at the first space would end inside the path.
    const std::string editorCommand = "\"/opt/orvandel suite/OVE\" openShellCall \"%1\"";
    registerListCommand(editorCommand);
    std::unique_ptr<TovPref> window = makeWindow();
    EXPECT_FALSE(window->ListOpensWith->isChecked());
    EXPECT_EQ(listCommand(), editorCommand) << "making the window writes nothing";
    EXPECT_TRUE(launcher.runs.empty());

    window->ListOpensWith->click();
    EXPECT_EQ(listCommand(), "\"/opt/orvandel suite/OVS\" openShellCall \"%1\"");
    ASSERT_EQ(launcher.runs.size(), 1u);
    // xdg-mime is the Linux desktop's tool for file type defaults. One click makes one launch.
    EXPECT_EQ(launcher.runs[0].program, "xdg-mime");

    window->ListOpensWith->click();
    // OVE became OVS and is OVE again, with every other character as registered.
    EXPECT_EQ(listCommand(), editorCommand);
    EXPECT_TRUE(effects.empty()) << "the switch is no preference";
}

TEST_F(PreferencesWindow, TheBoxStartsFromTheRegisteredProgramAndWritesNothingWhileSet)
{
    struct Case {
        const char* command;
        bool checked;
    };
    // The program's file name has to be exactly OVS: "ovs" fails on case, and "LOVS" shows that
    // ending in OVS is not enough.
    const Case cases[] = {{"\"/usr/lib/orvandel/OVS\" openShellCall \"%1\"", true},
                          {"/usr/lib/orvandel/ovs openShellCall \"%1\"", false},
                          {"/usr/lib/orvandel/LOVS \"%1\"", false}};
    for (const Case& c : cases) {
        registerListCommand(c.command);
        std::unique_ptr<TovPref> window = makeWindow();
        EXPECT_EQ(window->ListOpensWith->isChecked(), c.checked) << c.command;
        EXPECT_EQ(listCommand(), c.command);
    }
    EXPECT_TRUE(launcher.runs.empty());
}

TEST_F(PreferencesWindow, WithoutARegistrationTheBoxStartsUncheckedAndAClickWritesAnEmptyCommand)
{
    std::unique_ptr<TovPref> window = makeWindow();
    EXPECT_FALSE(window->ListOpensWith->isChecked());
    EXPECT_EQ(listCommand(), std::nullopt) << "reading the registration creates nothing";
    // There is no command whose program could be switched, yet the click creates the key, so the
    // result is no longer nullopt.
    window->ListOpensWith->click();
    EXPECT_EQ(listCommand(), "");
}

TEST_F(PreferencesWindow, AStoreThatCannotBeWrittenChangesOnlyTheBox)
{
    // A folder where the settings store should be: every call fails.
    QTemporaryDir unusable;
    // A directory under the store's file name cannot be opened as a file, whatever rights the test
    // runs with.
    std::filesystem::create_directory(std::filesystem::path(unusable.path().toStdString()) / "registry.db");
    // Has to come before the window is made, so that the window already meets the unusable store.
    // The last argument, 1, replaces a value set earlier.
    setenv("ORVANDEL_CONFIG_DIR", unusable.path().toLocal8Bit().constData(), 1);
    std::unique_ptr<TovPref> window = makeWindow();
    QCheckBox* paths = window->box("ShowPaths");
    paths->click();
    EXPECT_TRUE(paths->isChecked());
    EXPECT_TRUE(effects.empty()) << "no flag changes when nothing was stored";
}

} // namespace
