// The test list window's jobs for the engine: what it refuses, the lists it saves and names in
// the settings store, the pages it offers to save first, and the engine it starts.
#include "testlistfixture.h"

#include "enginejobs.h"
#include "keyvalues.h"
#include "recordinglauncher.h"

#include <map>

namespace {

class TestListJobs : public TestListWindow {
protected:
    static std::map<std::string, std::string> jobs() { return keyValues(enginejobs::engineKey); }

    void leaveValue(const std::string& name, const std::string& value)
    {
        platform::Registry registry;
        ASSERT_TRUE(registry.openKey(enginejobs::engineKey, true));
        registry.writeString(name, value);
    }

    bool engineStarted() const
    {
        return launcher.started.size() == 1 && launcher.started[0].program == program.path().toStdString() + "/ovEngine"
            && launcher.started[0].arguments.empty();
    }

    testenv::RecordingLauncher launcher;
};

// Each kind is written into the saved list as its CreateChoice (a kind the engine does not know
// as a question bank), the list is named in "processfile", a numbered job an earlier run left
// behind is removed with the new job in one step, and the engine is started.
TEST_F(TestListJobs, TheJobNamesTheSavedListAndStartsTheEngine)
{
    struct Row {
        int kind;
        const char* choice;
    };
    for (const Row row : {Row{0, "0"}, Row{9, "0"}, Row{6, "6"}, Row{7, "7"}, Row{3, "3"}}) {
        SCOPED_TRACE(row.kind);
        launcher.started.clear();
        const std::string path = openListOf("list" + std::to_string(row.kind), "ab");
        leaveValue("processfile4", "/left/by/an/earlier/run.ovl");
        window->CreateOutput(row.kind, false);
        EXPECT_EQ(getTag(storedText(path), "CreateChoice"), row.choice);
        EXPECT_EQ(getTag(storedText(path), "controlStyleActual"), "0");
        EXPECT_EQ(getTag(storedText(path), "ControlColour"), "clWhite");
        EXPECT_EQ(jobs(), (std::map<std::string, std::string>{{"expertreview", "#0"}, {"processfile", path}}));
        EXPECT_TRUE(engineStarted());
        window->CloseFile();
    }
    EXPECT_TRUE(boxes.shown.empty());
}

// With all lists, every saved list is queued in slot order and the first carries the kind, as
// the engine runs every queued list as the kind of the first.
TEST_F(TestListJobs, AllListsAreQueuedAndTheFirstCarriesTheKind)
{
    const std::string first = openListOf("first", "a");
    const std::string second = openListOf("second", "b");
    const std::string third = openListOf("third", "c");
    window->CreateOutput(7, true);
    EXPECT_EQ(jobs(), (std::map<std::string, std::string>{{"expertreview", "#0"}, {"processfile", first}, {"processfile1", second},
                                                          {"processfile2", third}}));
    EXPECT_EQ(getTag(storedText(first), "CreateChoice"), "7");
    EXPECT_EQ(getTag(storedText(third), "CreateChoice"), "7");
    EXPECT_TRUE(engineStarted());
}

// A list that takes its button style from its test style gets the style folder whose name the
// test style's name begins with, and the colour that folder's color.txt names.
TEST_F(TestListJobs, TheButtonStyleFollowsTheTestStyle)
{
    writeFile(program.path() + "/cbuttons/Ocean/color.txt", "clNavy");
    writeFile(program.path() + "/cbuttons/Desert/Finish0.gif", "GIF89a");
    const std::string path = listFile("waves.ovl", {page("a.ovq")}, "<TestStyle>Ocean waves</TestStyle>");
    window->openTestList(path, "x");
    window->CreateOutput(0, false);
    EXPECT_EQ(getTag(storedText(path), "controlStyleActual"), "Ocean");
    EXPECT_EQ(getTag(storedText(path), "ControlColour"), "clNavy");
}

// No list, a list never saved and a read-only list are refused before anything is written or
// started.
TEST_F(TestListJobs, WithoutASavedWritableListNothingIsWrittenOrStarted)
{
    window->CreateOutput(0, false);
    window->NewFile();
    window->CreateOutput(0, false);
    window->CloseFile();
    const std::string locked = openListOf("locked", "a");
    window->CloseFile();
    std::filesystem::permissions(locked, std::filesystem::perms::owner_read | std::filesystem::perms::others_read);
    window->openTestList(locked, "x");
    window->CreateOutput(0, false);
    EXPECT_EQ(boxes.shown, (std::vector<std::string>{"T477", "T323", "T332"}));
    EXPECT_TRUE(jobs().empty());
    EXPECT_TRUE(launcher.started.empty());
}

// A page of the list with unsaved changes is named in the question (492 for a bank): Yes saves
// it before the engine reads it, No goes on with the page as last saved, Cancel writes nothing.
TEST_F(TestListJobs, UnsavedPagesOfTheListAreOfferedForSavingFirst)
{
    openListOf("rivers", "abc");
    const std::string b = root + "/b.ovq";
    struct Row {
        int answer;
        bool saved, written;
    };
    for (const Row row : {Row{MessageBoxes::resultCancel, false, false}, Row{MessageBoxes::resultNo, false, true},
                          Row{MessageBoxes::resultYes, true, true}}) {
        SCOPED_TRACE(row.answer);
        host->unsavedPages = {b};
        host->savedPages.clear();
        boxes.shown.clear();
        boxes.answer = row.answer;
        launcher.started.clear();
        platform::Registry().deleteKey(enginejobs::engineKey);
        window->CreateOutput(0, false);
        EXPECT_EQ(boxes.shown, std::vector<std::string>{"T492\r\n\r\nb\r\n"});
        EXPECT_EQ(host->savedPages, row.saved ? std::vector<std::string>{b} : std::vector<std::string>{});
        EXPECT_EQ(jobs().count("processfile"), row.written ? 1u : 0u);
        EXPECT_EQ(engineStarted(), row.written);
    }
}

} // namespace
