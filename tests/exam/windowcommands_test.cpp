// The exam window's commands: the recent-files lists and the Reopen menu, closing the window,
// the Finish and Open commands, the server connection, the web items, the spoken messages with
// Tell Me, F2 and hints, Auto Play, the results views and the screen saver; the spoken messages
// the build makes. A fault here loses a candidate's test on closing, opens what it should not, or
// keeps silent when asked to speak.
#include "examfixture.h"

#include "chunktransport.h"
#include "dialogcomponent.h"
#include "examkeys.h"
#include "examlanguage.h"
#include "fakemediabackend.h"
#include "fakepageobjects.h"
#include "languagefile.h"
#include "mediasignature.h"
#include "ovfile.h"
#include "ovsound.h"
#include "paths.h"
#include "qtmediabackend.h"
#include "filebytes.h"
#include "picturefiles.h"
#include "recentfiles.h"
#include "recentlist.h"
#include "recordinglauncher.h"
#include "screensaver.h"
#include "shellrequests.h"
#include "sleeper.h"
#include "testresultsserver.h"
#include "tovcomms.h"
#include "tovpicdisplay.h"

#include <QAction>
#include <QAudioDevice>
#include <QCheckBox>
#include <QDir>
#include <QHelpEvent>
#include <QMediaDevices>
#include <QMenu>
#include <QStandardPaths>
#include <QTest>

#include <algorithm>
#include <filesystem>
#include <functional>

namespace {

// The smallest page these tests need; the commands under test look at the run and its settings,
// not at what the page shows.
std::string plainPage()
{
    return "<ovQuestion><qSettings><bgColour>clWhite</bgColour></qSettings><numSelections>1</numSelections>\r\n"
           "</ovQuestion>";
}

// Fills the list from its top and leaves the rest empty. The copy does not check the length, so
// pass no more entries than the list holds.
recentfiles::List listOf(std::initializer_list<std::string> entries)
{
    recentfiles::List list;
    std::copy(entries.begin(), entries.end(), list.begin());
    return list;
}

// The list's entries up to its last non-empty one.
std::vector<std::string> used(const recentfiles::List& list)
{
    // Gaps between entries stay in the result, because where a gap lies is part of what the tests
    // below compare.
    std::vector<std::string> entries(list.begin(), list.end());
    while (!entries.empty() && entries.back().empty())
        entries.pop_back();
    return entries;
}

// The path's own entries are cleared first, then the entries above the first gap below the top
// move down by one. With c put in front of a, b, c, d the gap is where c stood, so d keeps its
// place. Putting a in front of a, b, c empties the top, and that empty entry moves down too, which
// gives a, "", b, c.
TEST(RecentFiles, APathGoesOnTopAndTheOthersMoveDownIntoTheFirstGap)
{
    const struct {
        const char* what;
        recentfiles::List before;
        std::string path;
        std::vector<std::string> after;
    } rows[] = {
        {"a new path", listOf({"a", "", "b"}), "n", {"n", "a", "b"}},
        {"one below the top", listOf({"a", "b", "c", "d"}), "c", {"c", "a", "b", "d"}},
        {"the top again", listOf({"a", "b", "c"}), "a", {"a", "", "b", "c"}},
        {"twice in the list", listOf({"a", "c", "b", "c"}), "c", {"c", "a", "b"}},
        {"into an empty list", listOf({}), "n", {"n"}},
    };
    for (const auto& row : rows) {
        recentfiles::List list = row.before;
        recentlist::addInFront(list, row.path);
        EXPECT_EQ(used(list), row.after) << row.what;
    }

    // A list without any gap: all 30 places are taken, p0 to p29, so the shift runs through to the
    // end and p29 is lost.
    recentfiles::List full;
    for (std::size_t n = 0; n < full.size(); ++n)
        full[n] = "p" + std::to_string(n);
    recentlist::addInFront(full, "new");
    EXPECT_EQ(full[0], "new");
    EXPECT_EQ(full[1], "p0");
    EXPECT_EQ(full[29], "p28") << "the oldest drops out";
}

// A stored value without a usable caption gives nullopt, which keeps it out of the menu: an empty
// or overlong value, a name with angle brackets, a path that ends in a slash, an existing folder,
// or an extension with no name before it. Backslashes separate folders as well as slashes do. The
// test creates none of the captioned files, so a caption does not depend on the file being there.
TEST(RecentFiles, TheMenuShowsTheNameWithoutFolderAndExtension)
{
    // A folder that exists on the machine, for the row where the path looks plain but does not
    // name a file.
    const std::string folder = QDir::tempPath().toStdString();
    const struct {
        std::string stored;
        std::optional<std::string> caption;
    } rows[] = {
        {"/home/ann/tests/Rivers.ovb", "Rivers"},
        {"C:\\Tests\\Old results.ovr", "Old results"},
        {"", std::nullopt},
        {std::string(5000, 'a') + ".ovb", std::nullopt},
        {"/tmp/<ovBank>.ovb", std::nullopt},
        {"/home/ann/tests/", std::nullopt},
        {folder, std::nullopt},
        {"/a/.ovb", std::nullopt},
    };
    for (const auto& row : rows)
        EXPECT_EQ(recentfiles::menuCaption(row.stored), row.caption) << row.stored.substr(0, 40);
}

// The window's outside effects are turned into records here: the screen saver, the log-on window
// and the modal messages end up in members that the tests compare. The hooks are process-wide and
// capture this fixture, so each one set has to be taken back in TearDown.
class WindowCommands : public examtest::ExamFixture {
protected:
    void SetUp() override
    {
        ExamFixture::SetUp();
        registerBankType();
        // Waits return at once, so no test spends time on the pauses of the window.
        platform::setSleeper([](int) {});
        platform::setScreenSaverHolder([this](bool held) { screenSaver.push_back(held); });
        // The log-on window is counted instead of being run, since a modal window would hold the
        // test.
        TovComms::setModalHook([this](TovComms&) { ++logOnShown; });
    }

    void TearDown() override
    {
        // The window goes before the hooks, as closing it can still call them; the screen saver,
        // for one, is released when the window closes.
        form.reset();
        TovComms::setModalHook({});
        DialogComponent::setExecuteHook({});
        platform::setScreenSaverHolder({});
        platform::setSleeper({});
        ExamFixture::TearDown();
    }

    // Replaces any open window by a new one with a bank of equal pages. The settings text decides
    // what the commands ask later: with allowSaving or allowPrinting there are results to lose.
    // Pointers and references into the former window are dead after this call.
    void open(const std::string& settings = "", int pages = 2)
    {
        form.reset(); // one main window at a time
        // A bank opens only with media.
        const std::string medium = pictures.writeGif("dot.gif", PictureFiles::filled(2, 2, Qt::blue));
        form = openPages(std::vector<std::string>(static_cast<std::size_t>(pages), plainPage()), settings, {plainPage()},
                         {{medium, true}}, std::make_unique<examtest::FakeKinds>());
        form->goToPage(0);
    }

    // Every modal message answered with Yes or No, its text and default button recorded.
    void answer(bool yes)
    {
        // A dialog that shows OK is a notice and gets OK whatever the answer; the others get Yes
        // or No. The hook stays until another one replaces it, and both records grow over several
        // calls, so tests clear them or look at the last entry.
        TovDlg::setModalHook([this, yes](TovDlg& dialog) {
            modalMessages.push_back(examtest::shownText(dialog));
            // The button with the focus is the one that Enter would press. It is read before the
            // dialog is answered.
            defaultNo.push_back(dialog.focusWidget() == dialog.DlgNo);
            dialog.ModalCall(dialog.DlgOK->isVisible() ? dialog.DlgOK : yes ? dialog.DlgYes : dialog.DlgNo);
        });
    }

    // Gives the texts as the menu holds them, so an ampersand in a file name appears doubled, and
    // a separator as "-".
    std::vector<std::string> reopenCaptions() const
    {
        std::vector<std::string> captions;
        for (const QAction* entry : form->Reopen->actions())
            captions.push_back(entry->isSeparator() ? "-" : entry->text().toStdString());
        return captions;
    }

    // A server session on a connection the test drives, its first request taken.
    ChunkTransport& inSession()
    {
        auto made = std::make_unique<ChunkTransport>();
        // The reference is taken before the pointer moves into ovComms, which owns the transport
        // from then on. It is good for as long as the window keeps that transport, so a test must
        // not use it after the next open().
        ChunkTransport& connection = *made;
        form->ovComms->setTransport(std::move(made));
        form->ovComms->connectToAddress("exams.example.org/exam/");
        connection.accept();
        connection.drainAll();
        // Emptied so that the next request stands at the start of the text, which approveLogOff
        // relies on.
        connection.written.clear();
        return connection;
    }

    // Plays the server's side of a log-off: checks that the request went out, then delivers the
    // approval that ends the session. The request has to be the first thing in written, so clear
    // what was sent before it.
    static void approveLogOff(ChunkTransport& connection)
    {
        connection.drainAll();
        EXPECT_TRUE(connection.written.starts_with("GET logoff HTTP/1.1\r\n")) << connection.written;
        connection.deliver(resultsserver::messageBytes({"logoffapproved", true, {}, {}, true, true}));
    }

    // A spoken message's sound file in the program folder.
    std::string writeSound(const std::string& name)
    {
        // Does nothing when the folder is there already, so several sounds can be written one
        // after the other.
        QDir().mkpath(program.path() + "/ExSounds");
        const std::string path = programPath("ExSounds/" + name);
        // The length 16 has to be given because the header holds zero bytes; without it the string
        // would end after the fifth byte. The file has a sound file's signature but no samples,
        // which is enough for a backend that just records its commands.
        EXPECT_TRUE(filebytes::write(path, std::string("RIFF\x24\0\0\0WAVEfmt ", 16)).ok);
        return path;
    }

    PictureFiles pictures;
    // The holder's calls in order: true when the screen saver is held away, false when it is
    // released.
    std::vector<bool> screenSaver;
    // How often the log-on window was about to be shown.
    int logOnShown = 0;
    // One entry for each dialog that answer() handled: true when No had the focus.
    std::vector<bool> defaultNo;
    std::unique_ptr<TMainForm> form;
};

// The extension sorts a file into the banks or the results in any case of letters, so Ann.OVR is a
// result, and notes.txt enters neither list.
TEST_F(WindowCommands, OpenedFilesEnterTheirListsAndSurviveARestart)
{
    const std::string first = documents.write("First.ovb", "x");
    // The ampersand would mark a shortcut letter in a menu, so the caption must double it, while
    // the list keeps the path as it is.
    const std::string second = documents.write("Sec&ond.ovb", "x");
    const std::string results = documents.write("Ann.OVR", "x");
    form = start();
    form->addRecentFile(first);
    form->addRecentFile(second);
    form->addRecentFile(results);
    form->addRecentFile(documents.write("notes.txt", "x"));
    // The list is second, first at this point. Adding first again clears its old place and puts it
    // on top, so it appears once: first, second.
    form->addRecentFile(first);
    EXPECT_EQ(used(form->state.recentBanks), (std::vector<std::string>{first, second}));
    EXPECT_EQ(used(form->state.recentResults), std::vector<std::string>{results});

    // Not in a server session, not the standalone work copy.
    form->ovComms->sessionActive = true;
    // Opened during a session, the file would point to a bank of the server's, and so both lists
    // must stay as they were.
    form->addRecentFile(documents.write("Server.ovb", "x"));
    form->ovComms->sessionActive = false;
    form->addRecentFile(documents.write("ovdft56.ovb", "x"));
    EXPECT_EQ(used(form->state.recentBanks), (std::vector<std::string>{first, second}));
    EXPECT_EQ(reopenCaptions(), (std::vector<std::string>{"First", "Sec&&ond", "-", "Ann"}));

    form.reset(); // one main window at a time
    // The new window has nothing but the settings store to read its lists from, so equal lists
    // here show that they were written and read back in the same order.
    form = start();
    EXPECT_EQ(used(form->state.recentBanks), (std::vector<std::string>{first, second}));
    EXPECT_EQ(reopenCaptions(), (std::vector<std::string>{"First", "Sec&&ond", "-", "Ann"}));
}

// Values no program of ours writes are left out of the menu.
TEST_F(WindowCommands, StrangeStoredValuesAreLeftOutOfTheMenu)
{
    const std::string kept = documents.write("Kept.ovb", "x");
    const std::string folder = documents.path("afolder.ovb");
    std::filesystem::create_directory(folder);
    {
        // The block ends the registry object before the window starts and reads the same keys.
        platform::Registry registry = store();
        ASSERT_TRUE(registry.openKey(examkeys::recentFiles, true));
        registry.writeString("lastQBank0", std::string(5000, 'x') + ".ovb");
        registry.writeString("lastQBank1", documents.write("<b>.ovb", "x"));
        // The folder has a bank's extension, so the name alone would pass; the check has to look
        // at the disk.
        registry.writeString("lastQBank2", folder);
        registry.writeString("lastQBank3", kept);
        // A number where a text is expected must not stop the start; it counts as no entry.
        registry.writeInteger("lastQResult0", 7);
    }
    form = start();
    // The separator between banks and results stands even when there are no results after it.
    EXPECT_EQ(reopenCaptions(), (std::vector<std::string>{"Kept", "-"}));
    // The same folder now goes straight into the list, past the reading of the store, so building
    // the menu has to leave it out by itself.
    TestSessionProbe::state(form->session).recentBanks[4] = folder;
    form->rebuildReopenMenu();
    EXPECT_EQ(reopenCaptions(), (std::vector<std::string>{"Kept", "-"}));
}

TEST_F(WindowCommands, ReopenOpensTheBankOfItsEntry)
{
    open();
    const std::string bank = form->state.bankPath;
    // The bank is second in the list behind an empty entry, yet first in the menu. An entry that
    // opened by its position in the menu would take the empty path, so it has to keep the path it
    // was made for.
    TestSessionProbe::state(form->session).recentBanks = listOf({"", bank});
    form->rebuildReopenMenu();
    ASSERT_EQ(reopenCaptions(), (std::vector<std::string>{"pages", "-"}));
    // With the open bank reset, the entry opens its bank without a question about results first.
    form->resetTest();
    // Set by hand to show that opening a file from the disk clears it; otherwise the bank would go
    // on counting as one from the server.
    TestSessionProbe::state(form->session).serverBank = true;
    form->Reopen->actions()[0]->trigger();
    EXPECT_FALSE(form->state.serverBank);
    EXPECT_EQ(form->state.bankPath, bank);
    EXPECT_EQ(form->state.phase, RunPhase::preTest);
    EXPECT_EQ(form->state.recentBanks[0], bank) << "opened again, it goes on top";
}

// A bank opens; a results file is handed to the results viewer; any other file is ignored.
TEST_F(WindowCommands, FileOpenOpensBanks)
{
    const std::string bank = examtest::writeBank(documents, "Chosen.ovb", banktest::jobText).path;
    form = start();
    std::string chosen;
    DialogComponent* shown = nullptr;
    // Stands in for the file dialog: an empty choice acts as Cancel, any other is returned as the
    // file picked. The dialog is kept so that its filters and folder can be read after the
    // command.
    DialogComponent::setExecuteHook([&](DialogComponent& dialog) {
        shown = &dialog;
        dialog.fileName = QString::fromStdString(chosen);
        return !chosen.empty();
    });
    // A file of another kind and a cancelled dialog must both leave the window without a bank.
    for (const std::string& ignored : {documents.write("notes.txt", "x"), std::string()}) {
        chosen = ignored;
        form->item("FileOpenItem")->trigger();
        EXPECT_EQ(form->state.bankPath, "") << ignored;
    }
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->nameFilters(), (QStringList{"All Question Formats (*.ovb *.ovr)", "Question Banks (*.ovb)",
                                                 "Orvandel Results (*.ovr)"}));
    EXPECT_EQ(shown->defaultExt, "ovb");
    // The desktop folder, or the home folder when there is none (a missing folder's name was once
    // proposed as the file's).
    const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    EXPECT_EQ(shown->initialDir, QDir(desktop).exists() ? desktop : QDir::homePath());
    chosen = bank;
    TestSessionProbe::state(form->session).serverBank = true;
    // The button and the menu item lead to the same command, so the rest of the test may use
    // either.
    form->OpenBankButton->click();
    EXPECT_EQ(form->state.bankPath, bank);
    EXPECT_FALSE(form->state.serverBank);
    // The file holds no real results. What counts here is that its extension sends it to the
    // results viewer and that the bank is let go.
    chosen = documents.write("Ann.ovr", "x");
    form->item("FileOpenItem")->trigger();
    EXPECT_EQ(form->state.phase, RunPhase::resultsShown);
    EXPECT_EQ(form->state.bankPath, "") << "the bank is left for the results";
}

TEST_F(WindowCommands, ClosingDuringATestAsksAndNoKeepsIt)
{
    open("<allowSaving>1</allowSaving>");
    answer(false);
    // close() returns false when the window refuses, which is how No shows here; the window has to
    // be visible as well, as a hidden one would end the program.
    EXPECT_FALSE(form->close());
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(modalMessages, std::vector<std::string>{form->state.text(17)});
    // Outside a session No is not the default button; in a server session it is, as the next test
    // shows.
    EXPECT_EQ(defaultNo, std::vector<bool>{false});
    answer(true);
    EXPECT_TRUE(form->close());
    EXPECT_FALSE(form->isVisible());

    open("<allowSaving>1</allowSaving>");
    TestSessionProbe::state(form->session).phase = RunPhase::exam;
    // An exam is not left by closing at all: no question is put, the message appears without
    // holding the program, and the window stays.
    EXPECT_FALSE(form->close());
    EXPECT_TRUE(form->ovDlg->isVisible()) << "message 16, not waiting";
    EXPECT_EQ(examtest::shownText(*form->ovDlg), form->state.text(16));

    // Saving is allowed here too, so it is the preview setting alone that keeps the question away.
    open("<questionPreview>1</questionPreview><allowSaving>1</allowSaving>");
    modalMessages.clear();
    EXPECT_TRUE(form->close()) << "a preview closes unasked";
    EXPECT_TRUE(modalMessages.empty());
}

// In a server session the window closes only once the log-off is done.
TEST_F(WindowCommands, ASessionLogsOffBeforeTheWindowCloses)
{
    open();
    ChunkTransport& connection = inSession();
    answer(true);
    // The answer is Yes, but close() still returns false: it has just sent the log-off, and the
    // window must live to receive the reply.
    EXPECT_FALSE(form->close());
    EXPECT_EQ(modalMessages, std::vector<std::string>{form->state.text(17)});
    EXPECT_EQ(defaultNo, std::vector<bool>{true});
    EXPECT_TRUE(form->ovComms->sessionActive) << "until the server confirms the log-off";
    approveLogOff(connection);
    EXPECT_FALSE(form->ovComms->sessionActive);
    EXPECT_TRUE(form->isVisible());
    // The closing is queued when the log-off is approved and not done inside the reply, so the
    // window is still visible above and needs a turn of the event loop to go.
    QTest::qWait(0);
    QCoreApplication::processEvents();
    EXPECT_FALSE(form->isVisible()) << "closed after the log-off";

    open();
    inSession();
    answer(false);
    EXPECT_FALSE(form->close());
    // Gives a queued closing its chance to run, so that the window being visible afterwards means
    // none was queued.
    QCoreApplication::processEvents();
    EXPECT_TRUE(form->ovComms->sessionActive) << "No keeps the test and the session";
    EXPECT_TRUE(form->isVisible());
}

TEST_F(WindowCommands, ConnectAsksBeforeItEndsATest)
{
    open("<allowPrinting>1</allowPrinting>");
    // A running exam refuses Connect in both states, with message 105 outside a session and 172
    // within one, and the phase stays as it is.
    TestSessionProbe::state(form->session).phase = RunPhase::exam;
    form->OpenServerWindow();
    EXPECT_EQ(examtest::shownText(*form->ovDlg), form->state.text(105));
    form->ovComms->sessionActive = true;
    form->OpenServerWindow();
    EXPECT_EQ(examtest::shownText(*form->ovDlg), form->state.text(172));
    EXPECT_EQ(form->state.phase, RunPhase::exam);

    form->ovComms->sessionActive = false;
    TestSessionProbe::state(form->session).phase = RunPhase::test;
    answer(false);
    form->item("ConnectMI")->trigger();
    // Outside a session a test may be left after question 107. No keeps it and shows no log-on
    // window; Yes resets the run to idle and then shows it.
    EXPECT_EQ(modalMessages.back(), form->state.text(107));
    EXPECT_EQ(form->state.phase, RunPhase::test);
    EXPECT_EQ(logOnShown, 0);
    answer(true);
    form->item("ConnectMI")->trigger();
    EXPECT_EQ(form->state.phase, RunPhase::idle);
    EXPECT_EQ(logOnShown, 1);

    // In a session: the pre-test's question, then the log-off and the idle size.
    open("<allowPrinting>1</allowPrinting>");
    TestSessionProbe::state(form->session).phase = RunPhase::preTest;
    ChunkTransport& connection = inSession();
    // Brings the window away from its idle size. Without this step the size check after the
    // log-off would pass even if nothing had been set back.
    ASSERT_TRUE(form->fitWindowToTest("<xSize>700</xSize><ySize>445</ySize>"));
    const QSize idleClient(632, 434);
    ASSERT_NE(form->Client->size(), idleClient);
    answer(true);
    form->OpenServerWindow();
    EXPECT_EQ(modalMessages.back(), form->state.text(173));
    approveLogOff(connection);
    EXPECT_FALSE(form->ovComms->sessionActive);
    EXPECT_EQ(form->state.phase, RunPhase::idle);
    EXPECT_EQ(form->Client->size(), idleClient) << "the window at its idle size";
    // A closing would be queued, as after a log-off from close(), so the events run before the
    // window is checked.
    QCoreApplication::processEvents();
    EXPECT_TRUE(form->isVisible()) << "a log-off from Connect keeps the program";
}

// A road out of the run as the candidate takes it: the command, and whether it was carried out.
struct RoadOut {
    const char* what;
    // Whether runTest puts the window into a server session before the road is taken.
    bool inSession;
    std::function<void()> take;
    // Asked after take, and also after a refusal, when it must say false. For a log-off it is
    // enough that the request was sent, as the server's reply is not part of the road.
    std::function<bool()> went;
};

// Every command that replaces or resets the run, from a finished test whose results were not
// saved and from a contents page. From the finished test each asks one question that says the
// results were not saved: No keeps the results page, Yes takes the road (Connect and a server page
// once dropped the results unasked, and a link to another bank reset the test before the bank's
// question could ask). A contents page holds nothing to lose: nothing is asked there, and the road
// is taken (Connect once asked there that answers would be lost).
class RoadsOut : public WindowCommands {
protected:
    void SetUp() override
    {
        WindowCommands::SetUp();
        // The bank exists twice: among the documents for the commands that get a full path, and in
        // the program folder for the link and the Contents menu, which give just its name.
        other = examtest::writeBank(documents, "other.ovb", banktest::jobText).path;
        results = documents.write("Ann.ovr", "x");
        std::filesystem::copy_file(other, programPath("other.ovb"));
        // Serves the open dialog and the save dialog alike and answers with chosenFile, so set
        // that before a command that shows either. The base class takes the hook back.
        DialogComponent::setExecuteHook([this](DialogComponent& dialog) {
            dialog.fileName = QString::fromStdString(chosenFile);
            return true;
        });
    }

    // The closures read form and connection when they run, not when the table is made. That is why
    // one table serves the whole loop although runTest replaces the window for each row.
    std::vector<RoadOut> roads()
    {
        const auto opened = [this](const std::string& bank) { return [this, bank] { return form->state.bankPath == bank; }; };
        // The path is worked out at each call, since the media folder belongs to the window that
        // is open by then.
        const auto openedWorkCopy = [this] { return form->state.bankPath == workCopy(); };
        const auto resultsShown = [this] { return form->state.phase == RunPhase::resultsShown; };
        const auto reopen = [this](const std::string& caption) {
            return [this, caption] {
                // The lists are filled just before use, so the entry is there whatever the window
                // loaded at its start or an earlier road added.
                TestSessionProbe::state(form->session).recentBanks = listOf({other});
                TestSessionProbe::state(form->session).recentResults = listOf({results});
                form->rebuildReopenMenu();
                const QList<QAction*> entries = form->Reopen->actions();
                // Opening a file rebuilds the menu: its entry is triggered last.
                const auto entry = std::find_if(entries.begin(), entries.end(),
                                                [&](const QAction* e) { return e->text().toStdString() == caption; });
                // A fatal assertion leaves just this closure, not the test; the row then fails at
                // its went check.
                ASSERT_NE(entry, entries.end()) << caption;
                (*entry)->trigger();
            };
        };
        // Following a link takes two steps: openLink receives it and NextAction then carries it
        // out, so the test calls both in this order.
        const auto follow = [this](const std::string& link) {
            return [this, link] {
                form->openLink(link);
                form->NextAction();
            };
        };
        const auto closed = [this] { return !form->isVisible(); };
        // Searches all that was sent since the session began, as other requests may stand before
        // the log-off. It uses connection, which is null outside a session, so it fits the session
        // rows alone.
        const auto loggingOff = [this] {
            connection->drainAll();
            return connection->written.find("GET logoff HTTP/1.1\r\n") != std::string::npos;
        };
        const auto serverPageShown = [this] { return form->serverPageBox != nullptr; };
        return {
            {"File > Open, a bank", false, [this] { fileOpen(other); }, opened(other)},
            {"File > Open, results", false, [this] { fileOpen(results); }, resultsShown},
            {"Reopen, a bank", false, reopen("other"), opened(other)},
            {"Reopen, results", false, reopen("Ann"), resultsShown},
            {"a bank handed over by another start", false, [this] { handOver(other); }, opened(other)},
            {"a link to another bank", false, follow("other.ovb"), opened(other)},
            {"a link to the contents page", false, follow("contentspage"), openedWorkCopy},
            {"a bank of the Contents menu", false, [this] { courseBank("otherovdotovb"); }, opened(programPath("other.ovb"))},
            {"the Contents Page item", false, [this] { form->item("ContentsPageMI")->trigger(); }, openedWorkCopy},
            {"Connect", false, [this] { form->item("ConnectMI")->trigger(); }, [this] { return logOnShown > 0; }},
            {"closing", false, [this] { form->close(); }, closed},
            {"Connect, logging off", true, [this] { form->item("ConnectMI")->trigger(); }, loggingOff},
            {"the Contents Page item, the server's home page", true, [this] { form->item("ContentsPageMI")->trigger(); }, serverPageShown},
            {"a server menu page", true, [this] { serverMenuPage(); }, serverPageShown},
            {"closing a server session", true, [this] { form->close(); }, loggingOff},
        };
    }

    // The window with a test of these settings open on its first page, in a server session when
    // asked.
    void runTest(const std::string& settings, bool inSession)
    {
        // showResults lets a finished test show its results page, which the tests look for after
        // No.
        open("<showResults>1</showResults>" + settings);
        // The two contents roads open this copy. It can be made just after open(), because the
        // path depends on the new window's media folder, and it replaces one that an earlier row
        // may have left.
        std::filesystem::copy_file(other, workCopy(), std::filesystem::copy_options::overwrite_existing);
        // The parameter hides the method of the same name, hence this->. Outside a session the
        // pointer is cleared, so that it does not keep pointing into the former window.
        connection = inSession ? &this->inSession() : nullptr;
        // Gives the server menu the course c1, which the pending action Coursec1 in serverMenuPage
        // refers to.
        if (inSession)
            form->buildServerMenus("<ovCRec><id>c1</id><name>Course One</name><type>0</type></ovCRec>");
        // A server page that is already up would make serverPageShown true before the road is
        // taken.
        form->freeServerPage();
        questions.clear();
        logOnShown = 0;
    }

    // Every question answered with Yes or No and recorded; notices are not questions.
    void answerQuestions(bool yes)
    {
        // Differs from answer() in what it records: a dialog with OK is closed but not counted, so
        // the size of questions is the number of times the candidate was asked.
        TovDlg::setModalHook([this, yes](TovDlg& dialog) {
            const bool question = !dialog.DlgOK->isVisible();
            if (question)
                questions.push_back(examtest::shownText(dialog));
            dialog.ModalCall(!question ? dialog.DlgOK : yes ? dialog.DlgYes : dialog.DlgNo);
        });
    }

    std::string workCopy() const { return form->state.mediaFolder + standaloneWorkCopy; }

    void fileOpen(const std::string& path)
    {
        chosenFile = path;
        form->item("FileOpenItem")->trigger();
    }

    void handOver(const std::string& path)
    {
        // Does what a second start of the program does: leaves its request in the shared store and
        // lets this window pick it up.
        platform::Registry registry = store();
        ASSERT_TRUE(registry.openKey(examkeys::exam, true));
        registry.writeString("shellfile", shellrequests::single({shellrequests::openCall, path}));
        // Closed before the hand-off, which reads the request from the same key.
        registry.closeKey();
        form->handOffShellCall();
    }

    // A course's bank, as the Contents menu of a course program names it.
    void courseBank(const char* name)
    {
        // The bank's file name is carried by the object name, with the dot spelled out:
        // otherovdotovb opens other.ovb in the program folder.
        QAction bank;
        bank.setObjectName(name);
        form->ContentsSelection(&bank);
    }

    void serverMenuPage()
    {
        // Sets the pending action by hand, as choosing course c1 in the server menu would leave
        // it, and has it carried out at once.
        TestSessionProbe::state(form->session).pendingAction = "Coursec1";
        form->NextAction();
    }

    std::string other, results, chosenFile;
    // Not owned: the window's ovComms holds the transport. Null outside a session, and of no use
    // once the next open() has replaced the window.
    ChunkTransport* connection = nullptr;
    std::vector<std::string> questions;
};

TEST_F(RoadsOut, EveryRoadFromAFinishedTestAsksAndNoKeepsTheResults)
{
    for (const RoadOut& road : roads()) {
        runTest("<allowSaving>1</allowSaving>", road.inSession);
        form->FinishTest();
        ASSERT_EQ(form->state.phase, RunPhase::finished);
        // Copies taken before the road, since a reset would empty the state they are compared
        // with.
        const std::vector<std::string> resultsLines = form->state.resultsLines;
        const std::string bank = form->state.bankPath;

        answerQuestions(false);
        road.take();
        EXPECT_EQ(questions.size(), 1u) << road.what;
        // Without exactly one question there may be no questions[0] to read, and the Yes half
        // would count wrongly, so the row ends here and the next one starts with a new window.
        if (questions.size() != 1)
            continue;
        EXPECT_NE(questions[0].find("not been saved"), std::string::npos) << road.what << ": " << questions[0];
        EXPECT_EQ(form->state.phase, RunPhase::finished) << road.what;
        EXPECT_EQ(form->state.resultsLines, resultsLines) << road.what;
        EXPECT_EQ(form->state.bankPath, bank) << road.what;
        EXPECT_TRUE(form->detailedResultsView && form->detailedResultsView->isVisible()) << road.what << ": the results page";
        EXPECT_TRUE(form->isVisible()) << road.what;
        // No must leave the connection alone too: a session stays open, and a run without one does
        // not gain one.
        EXPECT_EQ(form->ovComms->sessionActive, road.inSession) << road.what;
        EXPECT_FALSE(road.went()) << road.what;

        answerQuestions(true);
        road.take();
        // The list was not cleared after No, so two means one question for No and one for Yes: the
        // road asks again the second time, and does not ask twice in one go.
        EXPECT_EQ(questions.size(), 2u) << road.what;
        EXPECT_TRUE(road.went()) << road.what << ": Yes takes the road";
    }
}

TEST_F(RoadsOut, NoRoadFromAContentsPageAsks)
{
    for (const RoadOut& road : roads()) {
        runTest("<isContentList>1</isContentList><allowSaving>1</allowSaving><allowPrinting>1</allowPrinting>",
                road.inSession);
        // Both conditions are checked first, as a page that is no contents list, or a run not
        // under way, would make the silence below prove nothing.
        ASSERT_TRUE(form->state.isContentList);
        ASSERT_EQ(form->state.phase, RunPhase::test);
        // No is the answer here, so a road that did ask would show twice: in the recorded question
        // and in not being taken.
        answerQuestions(false);
        road.take();
        EXPECT_EQ(questions, std::vector<std::string>{}) << road.what;
        EXPECT_TRUE(road.went()) << road.what;
    }
}

// The idle time-out logs the candidate off unasked: a test under way ends with the session, but a
// finished result not yet kept stays on its page, to be saved once the session is over (the
// time-out once dropped it).
TEST_F(RoadsOut, TheIdleTimeOutKeepsAFinishedResultNotYetKept)
{
    for (const bool finished : {true, false}) {
        runTest("<allowSaving>1</allowSaving>", true);
        if (finished)
            form->FinishTest();
        // Takes what opening and finishing the test sent and drops it, so that the log-off is the
        // first request approveLogOff sees.
        connection->drainAll();
        connection->written.clear();
        modalMessages.clear();
        form->ovComms->TimeOut();
        approveLogOff(*connection);
        EXPECT_FALSE(form->ovComms->sessionActive);
        EXPECT_EQ(modalMessages, std::vector<std::string>{form->state.text(171)}) << "told, not asked";
        if (!finished) {
            EXPECT_EQ(form->state.phase, RunPhase::idle) << "the test under way ends";
            continue;
        }
        EXPECT_EQ(form->state.phase, RunPhase::finished);
        EXPECT_TRUE(form->detailedResultsView && form->detailedResultsView->isVisible()) << "the results page";
        EXPECT_TRUE(form->item("SaveResults1")->isEnabled());
        const std::string saved = documents.path("kept.ovr");
        // The save dialog is answered by the same hook as the open dialog, so this becomes the
        // name the results are saved under.
        chosenFile = saved;
        form->item("SaveResults1")->trigger();
        EXPECT_TRUE(std::filesystem::exists(saved));
        // Saved results move the run on from finished, and with that there is nothing left to ask
        // about when the candidate leaves.
        EXPECT_EQ(form->state.phase, RunPhase::resultsShown);
    }
}

// The web items follow the one rule of every program's links: the project's address and a plain
// relative path from the language file. Without an address nothing opens and the items stay
// disabled; a text that would lead elsewhere opens nothing.
TEST_F(WindowCommands, WebItemsOpenOnlyPagesOfTheProjectsSite)
{
    // Collects the addresses that would be opened, so the test starts no browser.
    testenv::RecordingLauncher launcher;
    form = start();
    form->projectAddress.clear();
    form->enableWebJumps(true);
    for (int n = 1; n <= 4; ++n) {
        EXPECT_FALSE(form->item(("ovWebJump" + std::to_string(n)).c_str())->isEnabled()) << n;
        // Calls the command past its disabled item, which shows that the command itself refuses
        // and does not rely on the menu.
        form->WebJump(n);
    }
    EXPECT_TRUE(launcher.opened.empty()) << "no address, no link";

    form->projectAddress = "https://orvandel.example/";
    const struct {
        const char* text;
        const char* opened;
    } rows[] = {
        {"support/", "https://orvandel.example/support/"},
        {"", "https://orvandel.example/"},
        {"javascript:alert(1)", nullptr},
        {"//evil.example", nullptr},
        {"http://evil.example/", nullptr},
        {"../up", nullptr},
    };
    for (const auto& row : rows) {
        launcher.opened.clear();
        // Text 131 holds the relative path of the first web item. The items judge their texts when
        // they are enabled, so enableWebJumps has to run again after the change.
        TestSessionProbe::state(form->session).setText(131, row.text);
        form->enableWebJumps(true);
        // A disabled action ignores trigger(), so in the refused rows nothing may be opened and
        // the item must be disabled as well. An empty text opens the project's address itself.
        form->item("ovWebJump1")->trigger();
        EXPECT_EQ(form->item("ovWebJump1")->isEnabled(), row.opened != nullptr) << row.text;
        EXPECT_EQ(launcher.opened, row.opened ? std::vector<std::string>{row.opened} : std::vector<std::string>{})
            << row.text;
    }
}

// Tell Me says the last message whatever the switch; the switch is kept in the settings, and
// switched off it silences the player.
TEST_F(WindowCommands, SpokenMessagesAndTellMe)
{
    FakeMediaBackend backend;
    // Both sounds are in the program folder before the window opens, and Tell Me is then expected
    // to be enabled.
    const std::string finishSound = writeSound("x23.wav");
    const std::string hintSound = writeSound("Hint3.wav");
    open();
    ASSERT_TRUE(form->item("TellMeAudio1")->isEnabled());
    ASSERT_FALSE(form->item("AudioMessages")->isChecked());
    backend.commands.clear();
    // With the switch off the message makes no sound but is still remembered, which is what lets
    // Tell Me play x23 in the next step.
    form->audioMessage("x23");
    EXPECT_TRUE(backend.commands.empty()) << "spoken messages are off";
    form->item("TellMeAudio1")->trigger();
    // The other commands sent to the backend may vary; what matters is that this file was opened
    // once and that playing came last.
    EXPECT_EQ(std::count(backend.commands.begin(), backend.commands.end(), "open " + finishSound), 1);
    EXPECT_EQ(backend.commands.back(), "play");

    // F2 from another window of the program.
    backend.commands.clear();
    form->ovPicDisplay->show();
    // The key goes to the picture window, not to the exam window, so it has to be caught for the
    // whole program.
    QTest::keyClick(form->ovPicDisplay, Qt::Key_F2);
    EXPECT_EQ(backend.commands.back(), "play");
    form->ovPicDisplay->hide();

    form->item("AudioMessages")->trigger();
    backend.commands.clear();
    form->audioMessage("x23");
    EXPECT_EQ(backend.commands.back(), "play");
    form->item("AudioMessages")->trigger();
    EXPECT_EQ(backend.commands.back(), "stop") << "switched off, the message stops";
    // Read from the store and not from the window, to show that switching off was written at once
    // and not left for closing.
    platform::Registry registry = store();
    ASSERT_TRUE(registry.openKey(examkeys::exam, false));
    EXPECT_EQ(registry.readInteger("AudioMessages"), 0);

    // A hint of the language texts becomes the message Tell Me says.
    QHelpEvent hover(QEvent::ToolTip, QPoint(2, 2), form->FinishButton->mapToGlobal(QPoint(2, 2)));
    QCoreApplication::sendEvent(form->FinishButton, &hover);
    EXPECT_EQ(form->lastAudioMessage(), "Hint3");
    form->hintAudio("Finish|" + form->FinishButton->toolTip());
    EXPECT_EQ(form->lastAudioMessage(), "Hint3");
    // A text that belongs to no hint leaves the last message in place, so Tell Me below still
    // opens Hint3.wav.
    form->hintAudio("No such hint");
    EXPECT_EQ(form->lastAudioMessage(), "Hint3");
    backend.commands.clear();
    form->TellMeClick();
    EXPECT_EQ(std::count(backend.commands.begin(), backend.commands.end(), "open " + hintSound), 1);
    form.reset(); // its sound player goes before the backend
}

TEST_F(WindowCommands, AutoPlayKeepsBoxAndItemInStep)
{
    // Auto Play is on when the bank opens, so the first click switches it off. The box and the
    // menu item are each used once, and each must carry the other along with the state.
    open();
    form->AutoPlay->click();
    EXPECT_FALSE(form->state.autoPlay);
    EXPECT_FALSE(form->AutoPlay->isChecked());
    EXPECT_FALSE(form->item("AutoPlay2")->isChecked());
    form->item("AutoPlay2")->trigger();
    EXPECT_TRUE(form->state.autoPlay);
    EXPECT_TRUE(form->AutoPlay->isChecked());
    EXPECT_TRUE(form->item("AutoPlay2")->isChecked());
}

TEST_F(WindowCommands, ResultsToggleShowsOneViewAndChecksItsItem)
{
    open();
    // Without results views the command must return quietly, as both pointers are still null.
    form->ResultsToggle(form->item("DetailedResults1")); // no views: nothing
    form->detailedResultsView = new QWidget(form->Client);
    form->resultsSummaryView = new QWidget(form->Client);
    for (QAction* item : {form->item("ResultsSummary1"), form->item("DetailedResults1")}) {
        // A disabled action would ignore trigger(), and one that is not checkable would report
        // unchecked whatever was set.
        item->setEnabled(true);
        item->setCheckable(true);
    }
    form->item("DetailedResults1")->trigger();
    // isVisibleTo asks whether the view would show if Client did, so the answer does not hang on
    // the state of the window around it.
    EXPECT_TRUE(form->detailedResultsView->isVisibleTo(form->Client));
    EXPECT_FALSE(form->resultsSummaryView->isVisibleTo(form->Client));
    EXPECT_TRUE(form->item("DetailedResults1")->isChecked());
    EXPECT_FALSE(form->item("ResultsSummary1")->isChecked());
    form->item("ResultsSummary1")->trigger();
    EXPECT_TRUE(form->resultsSummaryView->isVisibleTo(form->Client));
    EXPECT_FALSE(form->detailedResultsView->isVisibleTo(form->Client));
    EXPECT_TRUE(form->item("ResultsSummary1")->isChecked());
    EXPECT_FALSE(form->item("DetailedResults1")->isChecked());
}

// Held exactly while the pre-test, a test or an exam runs; released when the window closes.
TEST_F(WindowCommands, TheScreenSaverIsHeldAwayDuringATest)
{
    form = start();
    // The timer is stopped so that the calls below are the ones the test makes itself.
    form->ActionTimer->stop();
    for (const RunPhase state : {RunPhase::idle, RunPhase::preTest, RunPhase::test, RunPhase::exam, RunPhase::finished,
                                 RunPhase::resultsShown, RunPhase::test, RunPhase::test}) {
        TestSessionProbe::state(form->session).phase = state;
        form->suppressScreenSaver();
    }
    // Only changes reach the holder. Idle gives nothing, the pre-test gives true, test and exam
    // add nothing, finished gives false, results shown adds nothing, and the next test gives true,
    // which its repeat does not report again.
    EXPECT_EQ(screenSaver, (std::vector<bool>{true, false, true}));
    // The phase is still test, so the hold is on when the window closes and has to be given back,
    // or the screen saver would stay away after the program.
    form->close();
    EXPECT_EQ(screenSaver, (std::vector<bool>{true, false, true, false}));
}

} // namespace

namespace spokenfiles {

// Ends in a slash, so a file name can be added directly.
std::string exSounds()
{
    return testenv::programFolder() + "ExSounds/";
}

// The build speaks every text of the exam section, the hints and the help pages.
TEST(SpokenMessageFiles, EveryExamTextHasItsSpokenMessage)
{
    if (!QDir(QString::fromStdString(exSounds())).exists())
        GTEST_SKIP() << "espeak-ng was not found at build time, so the program has no spoken messages";
    // The expected names come from the language file the program itself reads, so a text added
    // there needs its sound without a change to this test.
    const ExamSection read = readExamSection(
        languagefile::section(ovOpen(testenv::programFolder() + "Languages/English (UK).txt"), "exam"));
    // Names that the numbered texts do not yield. The loop below adds one for each text that is
    // not empty, so text 23 asks for x23.wav.
    std::vector<std::string> names = {"xh0", "xh1", "xh2", "xh3", "xh4", "Hint1", "Hint6"};
    for (const auto& [n, text] : read.texts)
        if (!text.empty())
            names.push_back("x" + std::to_string(n));
    // Guards against a section that was not found or read: the list would hold little more than
    // the fixed names, and the loop would pass without having checked the texts.
    ASSERT_GT(names.size(), 100u);
    for (const std::string& name : names) {
        const std::string file = exSounds() + name + ".wav";
        // A file that exists may still be empty or cut short at its start, so its signature is
        // checked too.
        EXPECT_TRUE(paths::isExistingFile(file) && checkMediaSignature(file)) << name;
    }
    EXPECT_FALSE(paths::isExistingFile(exSounds() + "x131.wav")) << "an empty text is not spoken";
}

TEST(SpokenMessageFiles, AMessagePlaysThroughTheRealMediaBackend)
{
    if (!paths::isExistingFile(exSounds() + "x23.wav"))
        GTEST_SKIP() << "espeak-ng was not found at build time, so the program has no spoken messages";
    if (QMediaDevices::audioOutputs().isEmpty())
        GTEST_SKIP() << "no sound output device on this machine, so a message cannot be heard";
    media::QtMediaBackend qt;
    // The backend is a local object and the setting is process-wide, so it is taken back before
    // the function ends; later tests would otherwise hold a dead pointer.
    media::setBackend(&qt);
    {
        // The inner block ends the player while its backend is still set and alive.
        ovSound player(false);
        player.openMedia(exSounds() + "x23.wav");
        EXPECT_TRUE(player.playMedia());
        // qWaitFor keeps the event loop running, which Qt's media playback needs to make progress,
        // and gives up after 20 seconds.
        EXPECT_TRUE(QTest::qWaitFor([&] { return player.checkMediaMode(3); }, 20000)) << "it plays to its end";
    }
    media::setBackend(nullptr);
}

} // namespace spokenfiles
