// The open sets in their slots, without a window: reading a set file, its page labels, typed
// settings, the file a save writes, and the slots when a set closes.
#include "lightdeckfolders.h"
#include "setfiles.h"

#include "fixedclock.h"
#include "mainformmodel.h"
#include "readonlyprobe.h"
#include "setfile.h"
#include "setsettings.h"
#include "settexts.h"
#include "tagtext.h"
#include "unprivileged.h"

#include <filesystem>
#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;
using namespace setfiles;

// Tests write set and page files into the documents folder, load them with open(), which moves the
// list it reads into a slot of the model, and then compare page labels, save outcomes and the text
// stored on disk. The model keeps each slot's path, settings, page references and change counts in
// parallel arrays, so several tests check that these stay together. The tests on closing, on slots
// and on typed settings fill slots directly through takeSet, with no file behind them. The clock
// is fixed, so the dates a save writes can be compared as whole strings.
class LightdeckSets : public LightdeckFolders {
protected:
    void SetUp() override
    {
        LightdeckFolders::SetUp();
        // The save test depends on this moment: it expects 2:30 pm, Saturday 5 March, 2011 as the
        // display date and 20110305143007 as the creation date.
        clock.time = {2011, 3, 5, 14, 30, 7, 0};
        platform::setClock(&clock);
        // The expected labels are put together from these three words, as in "Set: Birds of prey",
        // "Missing: Gone one" and "Locked (read-only)". A word changed here changes those strings
        // too.
        model.messageText[settexts::setWord] = "Set";
        model.messageText[settexts::missingPage] = "Missing";
        model.messageText[settexts::readOnly] = "read-only";
        model.messageText[MainFormModel::newSetSettingsSlot] = "<version>2</version> <TestName>0</TestName>";
    }

    void TearDown() override
    {
        // The platform was given a pointer to a member of this fixture. It is taken back here,
        // before the fixture is destroyed, so that no later call reads a dead clock.
        platform::setClock(nullptr);
        LightdeckFolders::TearDown();
    }

    std::string inDocuments(const std::string& name) const { return documents.path().toStdString() + "/" + name; }

    // Reads the set at path into slot, as opening does.
    void open(int slot, const std::string& path)
    {
        setfile::Read read = setfile::read(path);
        // A fatal failure in a helper leaves only the helper. The test goes on with the slot as it
        // was, so the path is printed to show which file did not open.
        ASSERT_EQ(read.status, setfile::Status::Ok) << path;
        model.takeSet(slot, path, std::move(read.list));
    }

    std::vector<std::string> openReferences(int slot) const
    {
        std::vector<std::string> taken;
        // A slot's references fill a list of fixed length from the front, and the first empty one
        // ends them. A full slot has no empty one, so the loop then runs through to the end.
        for (const std::string& reference : model.pageRefs[slot]) {
            if (reference.empty())
                break;
            taken.push_back(reference);
        }
        return taken;
    }

    FixedClock clock;
    MainFormModel model;
};

TEST_F(LightdeckSets, WhatReadingASetFileGives)
{
    const std::string empty = inDocuments("empty.ovl");
    ASSERT_TRUE(filebytes::write(empty, "").ok);
    const std::string damaged = inDocuments("damaged.ovl");
    // These bytes begin with ov2!! but hold no readable envelope, and Damaged is expected. The
    // plain sentence in text.ovl, without that beginning, is expected to be NotASet.
    ASSERT_TRUE(filebytes::write(damaged, "ov2!!this is no envelope!!").ok);
    const std::string folder = inDocuments("folder.ovl");
    fs::create_directory(folder);
    const std::string page = inDocuments("page.ovl"), text = inDocuments("text.ovl");
    // The page is saved under its own extension and renamed afterwards, so only the name claims to
    // be a set. The file other.ovl also holds an ovQuestion element but is saved as .ovl at once,
    // and it gives NoSettings instead of NotASet.
    ASSERT_TRUE(saveOvFile("<ovQuestion><qSettings></qSettings></ovQuestion>", inDocuments("page.ovq")));
    fs::rename(inDocuments("page.ovq"), page);
    ASSERT_TRUE(filebytes::write(text, "Monday: spelling test").ok);
    struct Row {
        const char* shows;
        std::string path;
        std::string settings; // written when not "-"
        setfile::Status status;
    };
    // Two limits are tested from both sides. Settings need ten characters, the closing blank
    // included: "<a>12</a> " has ten and is read, "<a>1</a> " has nine and is not. Version 2 or
    // none is read, version 3 is refused as newer.
    const Row rows[] = {
        {"a set of version 2", inDocuments("two.ovl"), "<version>2</version><TestName>Two</TestName>", setfile::Status::Ok},
        {"a set without a version", inDocuments("none.ovl"), "<TestName>None</TestName>", setfile::Status::Ok},
        {"just ten characters", inDocuments("ten.ovl"), "<a>12</a> ", setfile::Status::Ok},
        {"a set of a later version", inDocuments("three.ovl"), "<version>3</version><TestName>Three</TestName>",
         setfile::Status::NewerVersion},
        {"settings of nine characters", inDocuments("nine.ovl"), "<a>1</a> ", setfile::Status::NoSettings},
        {"no ovTestList element", inDocuments("other.ovl"), "-", setfile::Status::NoSettings},
        {"an empty file", empty, "-", setfile::Status::NoSettings},
        {"no envelope", damaged, "-", setfile::Status::Damaged},
        {"a page under a set's name", page, "-", setfile::Status::NotASet},
        {"a text file", text, "-", setfile::Status::NotASet},
        {"a folder", folder, "-", setfile::Status::Unreadable},
        {"no file", inDocuments("gone.ovl"), "-", setfile::Status::Missing},
    };
    // The loop leaves rows marked "-" alone, so this file has to exist before the loop starts.
    ASSERT_TRUE(saveOvFile("<ovQuestion></ovQuestion>", inDocuments("other.ovl")));
    for (const Row& row : rows) {
        if (row.settings != "-")
            writeSet(row.path, row.settings);
        const setfile::Read read = setfile::read(row.path);
        EXPECT_EQ(read.status, row.status) << row.shows;
        // A reason is required for these two only; the other failures are told apart by their
        // status alone.
        if (read.status == setfile::Status::Damaged || read.status == setfile::Status::Unreadable) {
            EXPECT_FALSE(read.message.empty()) << row.shows << ": the reason for the message";
        }
        if (read.status == setfile::Status::Ok) {
            // The default is 0, so a missing tag would fail here. The rows written without a
            // version must therefore come back with version 2 added by the reading.
            EXPECT_EQ(getTagInt(read.list.settingsText, "version", 0), 2) << row.shows;
        } else {
            // A failed read hands over no settings at all, not even for the set of version 3,
            // whose text was readable.
            EXPECT_EQ(read.list.settingsText, "") << row.shows;
        }
    }
}

// The sets were once read up to their first empty reference: the pages after it vanished from
// the tree and were dropped at the next save.
TEST_F(LightdeckSets, AnEmptyReferenceBetweenTwoPagesKeepsBothAlsoAfterASave)
{
    const std::string a = inDocuments("A.ovq"), b = inDocuments("B.ovq"), set = inDocuments("set.ovl");
    writePage(a);
    writePage(b);
    // The empty entry lies between two good ones, so a reader that stops at it would lose B and
    // keep A.
    writeSet(set, "<version>2</version><TestName>Pair</TestName><questionFiles>" +
                      references({reference(a, "A.ovq"), "", reference(b, "B.ovq")}) + "</questionFiles>");
    open(0, set);
    EXPECT_EQ(model.pageLabels(0), (std::vector<std::string>{"A", "B"}));

    ASSERT_EQ(model.saveSet(0).outcome, MainFormModel::SetSave::Outcome::Saved);
    // The file was written with reference() and is compared with resolved(), because a save writes
    // the places where the pages were found. The empty entry is not written again.
    EXPECT_EQ(getTag(storedText(set), "questionFiles"), references({resolved(a, "A.ovq"), resolved(b, "B.ovq")}))
        << "one reference after the other, with no separator";
    // The saved file goes into a second slot, so these labels come from the disk and not from what
    // slot 0 still holds.
    open(1, set);
    EXPECT_EQ(model.pageLabels(1), (std::vector<std::string>{"A", "B"}));
}

TEST_F(LightdeckSets, PageLabelsNameMissingAndReadOnlyPages)
{
    const std::string kept = inDocuments("Kept page.ovq"), locked = inDocuments("Locked.ovq"), set = inDocuments("set.ovl");
    writePage(kept);
    writePage(locked);
    ::chmod(locked.c_str(), 0444);
    // The four references cover a page that is found, an absolute path to nothing, a page with
    // mode 0444, and a relative path alone. A label keeps the last part of the path without its
    // extension, whichever separator is used: "sub\Lost.ovq" becomes "Lost".
    writeSet(set, "<version>2</version><questionFiles>" +
                      references({reference(kept, "Kept page.ovq"), reference("C:\\old\\Gone one.ovq", "Gone one.ovq"),
                                  reference(locked, "Locked.ovq"), reference("", "sub\\Lost.ovq")}) +
                      "</questionFiles>");
    open(0, set);
    EXPECT_EQ(model.pageLabels(0),
              (std::vector<std::string>{"Kept page", "Missing: Gone one", "Locked (read-only)", "Missing: Lost"}));
    // Making the labels looks for each page but must not rewrite a reference it cannot resolve, or
    // the only hint to the lost file would be gone.
    EXPECT_EQ(model.pageRefs[0][1], reference("C:\\old\\Gone one.ovq", "Gone one.ovq")) << "a missing page's reference stays as read";
}

TEST_F(LightdeckSets, APageInAFolderThatTakesNoFileIsMarkedReadOnly)
{
    const fs::path folder = documents.path().toStdString() + "/shut";
    fs::create_directory(folder);
    const std::string page = (folder / "Shut.ovq").string(), set = (folder / "set.ovl").string();
    writePage(page);
    writeSet(set, "<version>2</version><questionFiles>" + references({reference(page, "Shut.ovq")}) + "</questionFiles>");
    // The set is opened while its folder is still writable, and the modes are changed afterwards.
    open(0, set);
    ::chmod(documents.path().toLocal8Bit().constData(), 0755);
    ::chmod(page.c_str(), 0666);
    ::chmod(folder.c_str(), 0555);
    // Permission bits do not stop the superuser, so the check runs without those rights. The
    // documents folder is open to other users and the page itself is writable, which leaves the
    // closed folder as the one reason for the mark. The lambda answers with a number, 0 meaning
    // that both labels were right.
    const int marked = testenv::runUnprivileged([this] {
        // The set has no TestName, so nothing stands between "Set: " and " (read-only)", and the
        // label has two blanks in a row.
        return model.pageLabels(0) == std::vector<std::string>{"Shut (read-only)"} &&
                       model.setLabel(0, isFolderReadOnly(model.setPaths[0])) == "Set:  (read-only)"
                   ? 0
                   : 1;
    });
    ::chmod(folder.c_str(), 0755);
    // This is compared only after the folder is writable again, so that its files can be removed
    // whatever the result.
    EXPECT_EQ(marked, 0);
}

TEST_F(LightdeckSets, AMovedSetFindsItsPagesByTheirRelativePathsAndSavesTheirNewPlaces)
{
    const fs::path before = documents.path().toStdString() + "/before", after = documents.path().toStdString() + "/after";
    fs::create_directories(before / "pages");
    writePage((before / "pages/Q1.ovq").string());
    // The absolute path names the folder "before", which is gone after the rename. Only the
    // relative path, taken from the set's own folder, still leads to the page.
    writeSet((before / "set.ovl").string(), "<version>2</version><questionFiles>" +
                                                references({reference((before / "pages/Q1.ovq").string(), "pages/Q1.ovq")}) +
                                                "</questionFiles>");
    fs::rename(before, after);
    const std::string set = (after / "set.ovl").string();
    open(0, set);
    EXPECT_EQ(model.pageLabels(0), std::vector<std::string>{"Q1"});
    ASSERT_EQ(model.saveSet(0).outcome, MainFormModel::SetSave::Outcome::Saved);
    // The saved reference must name the folder "after", so the next opening finds the page by its
    // absolute path as well.
    EXPECT_EQ(getTag(storedText(set), "questionFiles"),
              references({resolved((after / "pages/Q1.ovq").string(), "pages/Q1.ovq")}));
}

TEST_F(LightdeckSets, ASaveWritesThisProgramsFormAndKeepsEveryTagItDoesNotTouch)
{
    const std::string page = inDocuments("Q1.ovq"), set = inDocuments("Birds.ovl");
    writePage(page);
    // The uneven blanks in usrList show that an untouched tag is copied character by character and
    // not tidied.
    const std::string foreign = "<ovCategories><ovCategory>Wings</ovCategory></ovCategories>"
                                "<displayRules><dRule><oEnabled>1</oEnabled><oType>1</oType></dRule></displayRules>"
                                "<usrList>  odd   spacing </usrList><Mystery>kept as it is</Mystery>";
    // The set starts with the name 0, an old creation date and no version, so the save has to
    // replace or add each of them. The Categories inside the reference must survive although the
    // paths beside them are rewritten.
    writeSet(set, "<TestName>0</TestName><creationdate>19990101000000</creationdate><questionFiles>" +
                      references({reference(page, "Q1.ovq") + "<Categories><cat>Wings</cat></Categories>"}) +
                      "</questionFiles>" + foreign);
    open(0, set);
    // Starting from 3 shows that a save sets the count to zero and does not just lower it by one.
    model.setModified[0] = 3;

    const MainFormModel::SetSave saved = model.saveSet(0);
    EXPECT_EQ(saved.outcome, MainFormModel::SetSave::Outcome::Saved);
    // The stored name was 0, so the save takes one from the file: Birds.ovl gives "Birds", and the
    // result reports that it did.
    EXPECT_TRUE(saved.named);
    EXPECT_EQ(model.setModified[0], 0);
    // The tags the save writes come first, with one blank between them. The untouched ones follow
    // the version in their old order.
    EXPECT_EQ(storedText(set),
              "<ovTestList><creationDisplayDate>2:30 pm, Saturday 5 March, 2011</creationDisplayDate> "
              "<creationdate>20110305143007</creationdate> "
              "<questionFiles><ovQuestionRef>" + resolved(page, "Q1.ovq") +
                  "<Categories><cat>Wings</cat></Categories></ovQuestionRef></questionFiles> "
                  "<TestName>Birds</TestName> <version>2</version>" +
                  foreign + "</ovTestList>");
    EXPECT_EQ(model.setSettings[0], getTag(storedText(set), "ovTestList")) << "the settings in memory are what was written";

    // A set without pages writes an empty questionFiles element; its name, given once, stays.
    model.pageRefs[0][0].clear();
    // A different minute proves that the second save wrote the file again: 143007 becomes 143107.
    clock.time.minute = 31;
    ASSERT_EQ(model.saveSet(0).outcome, MainFormModel::SetSave::Outcome::Saved);
    const std::string front = "<ovTestList><creationDisplayDate>2:31 pm, Saturday 5 March, 2011</creationDisplayDate> "
                              "<creationdate>20110305143107</creationdate> <questionFiles></questionFiles>"
                              "<TestName>Birds</TestName> <version>2</version>";
    EXPECT_EQ(storedText(set).substr(0, front.size()), front);
}

TEST_F(LightdeckSets, OnlyTheFirstThousandReferencesAreTakenAndSaved)
{
    const std::string set = inDocuments("large.ovl");
    std::string entries;
    // The paths lead nowhere, so the references are kept as missing pages. The number is in the
    // absolute path alone, which is what the searches below look for.
    for (int n = 0; n < 1200; ++n)
        entries += "<ovQuestionRef>" + reference("/nowhere/Q" + std::to_string(n) + ".ovq", "Q.ovq") + "</ovQuestionRef>";
    writeSet(set, "<version>2</version><questionFiles>" + entries + "</questionFiles>");
    open(0, set);
    EXPECT_EQ(openReferences(0).size(), 1000u);
    ASSERT_EQ(model.saveSet(0).outcome, MainFormModel::SetSave::Outcome::Saved);
    const std::string saved = getTag(storedText(set), "questionFiles");
    // Counting starts at 0, so Q999 is the thousandth reference and the last one kept, and Q1000
    // is the first one dropped.
    EXPECT_NE(saved.find("Q999.ovq"), std::string::npos);
    EXPECT_EQ(saved.find("Q1000.ovq"), std::string::npos);
}

TEST_F(LightdeckSets, ASetThatCannotBeWrittenStaysChanged)
{
    const fs::path folder = documents.path().toStdString() + "/sets";
    fs::create_directory(folder);
    const std::string set = (folder / "set.ovl").string();
    writeSet(set, "<version>2</version><TestName>Kept</TestName>");
    const std::string before = bytesOf(set);
    open(0, set);
    model.setModified[0] = 2;

    // Its file marked read-only: nothing is written, whichever set is current.
    ::chmod(set.c_str(), 0444);
    // With no current set, the save can go only by the slot number it is given.
    model.currentSet = -1;
    EXPECT_EQ(model.saveSet(0).outcome, MainFormModel::SetSave::Outcome::ReadOnly);
    EXPECT_EQ(bytesOf(set), before);
    EXPECT_EQ(model.setModified[0], 2);
    ::chmod(set.c_str(), 0644);

    // Its folder turned read-only after opening: the probe sees it for this user.
    ::chmod(documents.path().toLocal8Bit().constData(), 0755);
    ::chmod(set.c_str(), 0666);
    ::chmod(folder.c_str(), 0555);
    // The file itself is writable for everyone by now, so the refusal can come only from the
    // closed folder. The change count is checked inside the lambda too, for the model as it is
    // there.
    const int refused = testenv::runUnprivileged([this] {
        return model.saveSet(0).outcome == MainFormModel::SetSave::Outcome::ReadOnly && model.setModified[0] == 2 ? 0 : 1;
    });
    ::chmod(folder.c_str(), 0755);
    EXPECT_EQ(refused, 0);

    // Its folder gone: the write fails, with the reason.
    fs::remove_all(folder);
    const MainFormModel::SetSave failed = model.saveSet(0);
    // A missing folder must not be reported as read-only: the save gets as far as writing and
    // fails there.
    EXPECT_EQ(failed.outcome, MainFormModel::SetSave::Outcome::Failed);
    EXPECT_FALSE(failed.error.empty());
    EXPECT_EQ(model.setModified[0], 2);
    // A save does not create the folder again to make room for the file.
    EXPECT_FALSE(fs::exists(folder));
}

TEST_F(LightdeckSets, ClosingMovesTheLaterSetsDownAndChoosesTheCurrentOne)
{
    struct Row {
        const char* shows;
        int closed;
        std::vector<std::string> left;
        int current;
    };
    // The current set afterwards is the one before the closed set, so closing slot 2 leaves 1 and
    // closing slot 1 leaves 0. For slot 0 there is none before it, and the next set, moved down
    // into slot 0, becomes current.
    const Row rows[] = {
        {"the first of three", 0, {"b", "c"}, 0},
        {"the middle one", 1, {"a", "c"}, 0},
        {"the last of three", 2, {"a", "b"}, 1},
    };
    for (const Row& row : rows) {
        MainFormModel sets;
        for (int slot = 0; slot < 3; ++slot) {
            const std::string name(1, static_cast<char>('a' + slot));
            testlistfile::List list{"<TestName>" + name + "</TestName>", {"ref of " + name}, {}};
            sets.takeSet(slot, name, std::move(list));
            // Each count can be traced to its set: a has 1 and 10, b has 2 and 11, c has 3 and 12.
            // When slot 0 is closed, c must arrive in slot 1 still with 3 and 12.
            sets.setModified[slot] = slot + 1;
            sets.pageModified[slot][0] = slot + 10;
        }
        sets.currentSet = row.closed;
        sets.closeCurrentSet();
        std::vector<std::string> left;
        // The loop ends at the first free slot, so a gap left between the sets would make the list
        // too short and fail the comparison below.
        for (int slot = 0; sets.holdsSet(slot); ++slot) {
            left.push_back(sets.setPaths[slot]);
            EXPECT_EQ(sets.pageRefs[slot][0], "ref of " + sets.setPaths[slot]) << row.shows;
            EXPECT_EQ(sets.setModified[slot], sets.setPaths[slot][0] - 'a' + 1) << row.shows;
            EXPECT_EQ(sets.pageModified[slot][0], sets.setPaths[slot][0] - 'a' + 10) << row.shows;
        }
        EXPECT_EQ(left, row.left) << row.shows;
        EXPECT_EQ(sets.currentSet, row.current) << row.shows;
        EXPECT_EQ(sets.setPaths[2], "") << row.shows;
        EXPECT_EQ(sets.pageRefs[2][0], "") << row.shows;
        // The slot that became free is emptied but keeps its full length of 1000 references, so an
        // index up to 999 stays valid.
        EXPECT_EQ(sets.pageRefs[2].size(), 1000u) << row.shows;
    }

    MainFormModel one;
    one.takeSet(0, "only", {"<TestName>x</TestName>", {}, {}});
    one.closeCurrentSet();
    // Closing the only set leaves no current one, and slot 0 is free again.
    EXPECT_EQ(one.currentSet, -1);
    EXPECT_EQ(one.firstFreeSlot(), 0);
}

TEST_F(LightdeckSets, SlotsFillFromTheFirstAndAPathHoldsOneSlot)
{
    for (int slot = 0; slot < MainFormModel::setLimit; ++slot) {
        EXPECT_EQ(model.firstFreeSlot(), slot);
        model.takeSet(slot, "/sets/" + std::to_string(slot) + ".ovl", {"<TestName>0</TestName>", {}, {}});
    }
    EXPECT_EQ(model.firstFreeSlot(), -1);
    EXPECT_EQ(model.slotHolding("/sets/7.ovl"), 7);
    EXPECT_EQ(model.slotHolding("/sets/7.OVL"), -1) << "paths compare exactly";
    EXPECT_EQ(model.slotHolding(""), -1);
}

TEST_F(LightdeckSets, ATypedSettingIsTidiedStoredAndCounted)
{
    using Outcome = MainFormModel::TypedSetting::Outcome;
    // No line here sets currentSet: the slot just taken is the one a typed setting goes into.
    model.takeSet(0, "/sets/a.ovl", {"<version>2</version> <TestName>Old</TestName>", {}, {}});
    // Quotes are dropped, blanks at both ends are cut and runs of blanks inside become one. The
    // result is what the control should show from then on.
    MainFormModel::TypedSetting typed = model.changeTextSetting("TestName", "  \"Birds\"  of   prey ");
    EXPECT_EQ(typed.outcome, Outcome::Stored);
    EXPECT_EQ(typed.value, "Birds of prey");
    EXPECT_EQ(getTag(model.setSettings[0], "TestName"), "Birds of prey");
    EXPECT_EQ(model.setModified[0], 1);
    EXPECT_EQ(model.setLabel(0, false), "Set: Birds of prey");
    EXPECT_EQ(model.setLabel(0, true), "Set: Birds of prey (read-only)");

    // A tag marker in a name would end the element, or the set, early in the file.
    for (const char* marked : {"Birds</TestName>", "</ovTestList>x", "<t12>"}) {
        typed = model.changeTextSetting("TestName", marked);
        EXPECT_EQ(typed.outcome, Outcome::Refused) << marked;
        // A refusal returns the stored value, so that the control can be set back to it.
        EXPECT_EQ(typed.value, "Birds of prey") << marked;
    }
    EXPECT_EQ(model.changeTextSetting("ExaminerName", "a < b").outcome, Outcome::Stored) << "prose keeps its brackets";

    // The program fills the controls itself while this flag is set, and such a change must neither
    // be stored nor counted.
    model.updatingControls = true;
    EXPECT_EQ(model.changeTextSetting("TestName", "Filled in").outcome, Outcome::Ignored);
    model.updatingControls = false;
    model.currentSet = -1;
    EXPECT_EQ(model.changeTextSetting("TestName", "No set").outcome, Outcome::Ignored);
    EXPECT_EQ(getTag(model.setSettings[0], "TestName"), "Birds of prey");
    // The two stored settings, the name and the examiner, are all that was counted; the refused
    // and ignored ones added nothing.
    EXPECT_EQ(model.setModified[0], 2);

    model.setSettings[0] = setTag(model.setSettings[0], "TestName", "0");
    EXPECT_EQ(model.setLabel(0, false), "Set: ") << "a set without a name yet";
}

TEST_F(LightdeckSets, TheSettingsTabShowsNumbersTheSliderAndTheOptions)
{
    // Empty settings show the defaults: zeros, no ticks, but 3 for the slider. A stored 0, as in
    // the second text, is kept and not taken for a missing value.
    setsettings::Shown shown = setsettings::shown("");
    EXPECT_EQ(shown.numbers, (std::array<std::string, 3>{"0", "0", "0"}));
    EXPECT_EQ(shown.sliderStatus, 3);
    EXPECT_EQ(shown.options, (std::array<bool, 16>{}));

    shown = setsettings::shown("<NumberOfQuestions>12</NumberOfQuestions><TimeLimit>99999999999</TimeLimit>"
                               "<TimeLimitPerQ>-5</TimeLimitPerQ><sliderStatus>0</sliderStatus>"
                               "<isSurvey>1</isSurvey><ShowFeedback>0</ShowFeedback><isExam>2</isExam>"
                               "<srtAuto>yes</srtAuto><forwardButton>1</forwardButton>");
    // The limit 99999999999 is above 2147483647 and falls back to 0, while -5 is a valid number
    // and is shown as it is.
    EXPECT_EQ(shown.numbers, (std::array<std::string, 3>{"12", "0", "-5"})) << "a number beyond 32 bits counts as none";
    EXPECT_EQ(shown.sliderStatus, 0);
    std::array<bool, 16> ticked{};
    ticked[0] = true;  // isSurvey
    ticked[15] = true; // forwardButton
    EXPECT_EQ(shown.options, ticked) << "only the value 1 ticks a box";
}

} // namespace
