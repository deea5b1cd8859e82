// The exam window in one process, offscreen: the start-up's registry keys, settings and
// warning; the choice of the bank (command line, launch file, CD, a standalone program's own
// test); opening banks and their refusals; a hand-over from another start; the language texts
// on the window; and a screenshot of the window after it opened a bank.
#include "tmainform.h"

#include "codepage.h"
#include "examfixture.h"
#include "examkeys.h"
#include "examlaunchfile.h"
#include "filebytes.h"
#include "keptpictures.h"
#include "shellrequests.h"
#include "standaloneprogram.h"
#include "taboutbox.h"
#include "tagtext.h"
#include "tovcomms.h"
#include "tzcolorbtn.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QTest>

#include <filesystem>

namespace {

using examtest::ExamFixture;

const std::string settings = banktest::jobText + " <TestName>Rivers of Europe</TestName> <numQinBank>3</numQinBank>";

class ExamWindow : public ExamFixture {
protected:
    std::string examValue(const char* name)
    {
        platform::Registry registry = store();
        if (!registry.openKey(examkeys::exam, false))
            return "(no key)";
        if (const auto text = registry.readString(name))
            return *text;
        if (const auto number = registry.readInteger(name))
            return std::to_string(*number);
        return "(none)";
    }

    // The words of the page shown ("" when none is).
    static std::string shownPage(const TMainForm& form)
    {
        return form.state.currentPage < 0 ? std::string() : getTag(form.state.currentPageText, "ovString");
    }
};

TEST_F(ExamWindow, FirstStartMakesItsKeysAndWarnsOnceAboutTheFileType)
{
    start();
    platform::Registry registry = store();
    const std::pair<const char*, const char*> keys[] = {
        {"Software\\Orvandel", "Orvandel Suite"},
        {"Software\\Orvandel\\All", "Orvandel Common Settings"},
        {"Software\\Orvandel\\Exam", "Orvandel Exam"},
        {"Software\\Orvandel\\All\\Exam Version", "1.0.0.0"},
    };
    for (const auto& [key, value] : keys) {
        ASSERT_TRUE(registry.openKey(key, false)) << key;
        EXPECT_EQ(registry.readString("", ""), value) << key;
    }
    ASSERT_EQ(modalMessages.size(), 1u);
    EXPECT_EQ(modalMessages[0].substr(0, 31), "Question banks do not yet open ");
    EXPECT_EQ(examValue("registryWarningNeeded"), "0");

    modalMessages.clear();
    start();
    EXPECT_TRUE(modalMessages.empty()) << "the warning comes once: " << (modalMessages.empty() ? "" : modalMessages[0]);
}

// Flags count only when stored as integers; the menu items show them.
TEST_F(ExamWindow, SettingsReadAtStart)
{
    registerBankType();
    {
        platform::Registry registry = store();
        ASSERT_TRUE(registry.openKey(examkeys::exam, true));
        registry.writeInteger("Subtitles", 1);
        registry.writeString("AudioMessages", "1");
        ASSERT_TRUE(registry.openKey(examkeys::recentFiles, true));
        registry.writeString("lastQBank0", documents.write("recent.ovb", "x"));
        registry.writeString("lastQBank1", documents.path("gone.ovb"));
    }
    const auto form = start();
    EXPECT_TRUE(form->item("Subtitles")->isChecked());
    EXPECT_FALSE(form->item("AudioMessages")->isChecked()) << "a string is not a flag";
    EXPECT_EQ(form->state.recentBanks[0], documents.path("recent.ovb"));
    EXPECT_EQ(form->state.recentBanks[1], "") << "a missing file leaves the list";
    EXPECT_FALSE(form->item("AudioMessages")->isEnabled()) << "no ExSounds folder, no spoken messages";
    EXPECT_EQ(form->windowTitle(), "Orvandel Exam 1.0");
}

TEST_F(ExamWindow, CommandLineOpensOrRefusesToPrintABank)
{
    registerBankType();
    const examtest::WrittenBank bank = examtest::writeBank(documents, "rivers.ovb", settings);
    auto form = start({"openShellCall", bank.path});
    EXPECT_EQ(form->state.bankPath, bank.path);
    EXPECT_EQ(form->state.phase, RunPhase::preTest);
    EXPECT_EQ(shownPage(*form), "Welcome: caf\xE9 \x96 a &lt; b");
    EXPECT_FALSE(form->Owl->isVisible());
    // The media come out of the bank once the first page is shown.
    EXPECT_TRUE(QTest::qWaitFor([&] { return filebytes::read(form->state.mediaFolder + "R1.png") == bank.media[1]; }));

    form = start({"printShellCall", bank.path});
    EXPECT_EQ(form->state.bankPath, "");
    ASSERT_EQ(modalMessages.size(), 1u);
    EXPECT_EQ(modalMessages[0], form->state.text(20));
    EXPECT_EQ(form->lastAudioMessage(), "x20");
}

// Media still in the bank when the window closes stay there: the closed window leaves none.
TEST_F(ExamWindow, ClosingBeforeTheMediaAreOutLeavesNone)
{
    registerBankType();
    const examtest::WrittenBank bank = examtest::writeBank(documents, "closed.ovb", settings);
    const auto form = start({"openShellCall", bank.path});
    const std::string folder = form->state.mediaFolder;
    form->close();
    // The media come out one at a time from a zero timer, each queuing the next: a pass of the
    // event loop for each would have brought them all out.
    for (int pass = 0; pass < 10; ++pass)
        QCoreApplication::processEvents();
    for (const char* medium : {"R0.png", "R1.png"})
        EXPECT_FALSE(std::filesystem::exists(folder + medium)) << medium;
}

TEST_F(ExamWindow, LaunchFileIsReadDeletedAndItsBankOpened)
{
    registerBankType();
    const examtest::WrittenBank bank = examtest::writeBank(documents, "preview.ovb", settings);
    const examlaunchfile::Left left = examlaunchfile::leave(bank.path);
    ASSERT_TRUE(left.ok) << left.error;
    const auto form = start();
    EXPECT_FALSE(std::filesystem::exists(left.path));
    EXPECT_EQ(form->state.bankPath, bank.path);

    // A launch file without its element still goes to the bank opener, which reports it.
    filebytes::write(left.path, "no element");
    const auto second = start();
    EXPECT_FALSE(std::filesystem::exists(left.path));
    EXPECT_EQ(second->lastAudioMessage(), "x71");
    EXPECT_EQ(examtest::shownText(*second->ovDlg), second->state.text(71));
}

// On a CD the first bank beside the program opens; results go to OVResults beside the
// program's folder, probed with test.txt.
TEST_F(ExamWindow, CdModeOpensTheFirstBankBesideTheProgram)
{
    registerBankType();
    const examtest::WrittenBank bank = examtest::writeBank(documents, "b.ovb", settings);
    std::filesystem::copy_file(bank.path, programPath("b.OVB"));
    std::filesystem::copy_file(bank.path, programPath("c.ovb"));
    const std::string results = program.path().toStdString() + "/../OVResults/";

    auto form = start();
    EXPECT_EQ(form->state.bankPath, programPath("b.OVB"));
    EXPECT_EQ(std::filesystem::weakly_canonical(form->state.cdResultsFolder),
              std::filesystem::weakly_canonical(results)) << "named even when missing";
    EXPECT_TRUE(form->item("SaveResults1")->isVisible());
    EXPECT_FALSE(form->item("FileOpenItem")->isVisible());
    EXPECT_FALSE(form->item("ovWebJump1")->isVisible());

    std::filesystem::create_directory(results);
    form = start();
    EXPECT_EQ(filebytes::read(results + "test.txt"), "xx");
    EXPECT_FALSE(form->item("SaveResults1")->isVisible());

    // A probe that cannot be written: message 98 and no automatic save.
    std::filesystem::remove(results + "test.txt");
    std::filesystem::create_directory(results + "test.txt");
    form = start();
    EXPECT_EQ(form->state.cdResultsFolder, "");
    EXPECT_EQ(modalMessages.back(), form->state.text(98));
    std::filesystem::remove_all(results);
}

TEST_F(ExamWindow, RefusedBanks)
{
    registerBankType();
    auto form = start();
    const examtest::WrittenBank newer = examtest::writeBank(documents, "newer.ovb", "<version>3</version>");
    const struct {
        const char* what;
        std::string path;
        std::string audio;
    } rows[] = {
        {"missing file", documents.path("missing.ovb"), "x71"},
        {"no length field", documents.write("empty.ovb", "not a bank"), "x79"},
        {"no file table", documents.write("cut.ovb", bankfile::lengthField(40) + std::string(20, 'x')), "x77"},
        {"made by a newer version", newer.path, "x64"},
    };
    for (const auto& row : rows) {
        form->openBank(row.path);
        EXPECT_EQ(form->lastAudioMessage(), row.audio) << row.what;
        EXPECT_EQ(form->state.currentPage, -1) << row.what;
    }
    ASSERT_FALSE(reports.empty());
    EXPECT_EQ(reports.back(), "This file may have been downloaded from a server and cached. It cannot be opened.");
}

// A bank named relative to the program's folder opens as if named in full.
TEST_F(ExamWindow, BankBesideTheProgramByItsName)
{
    registerBankType();
    auto form = start();
    examtest::writeBank(documents, "rel.ovb", settings);
    std::filesystem::copy_file(documents.path("rel.ovb"), programPath("rel.ovb"));
    form->openBank("rel.ovb");
    EXPECT_EQ(form->state.bankPath, programPath("rel.ovb"));
    EXPECT_EQ(form->state.phase, RunPhase::preTest);
}

TEST_F(ExamWindow, HandOverFromAnotherStart)
{
    registerBankType();
    auto form = start();
    const examtest::WrittenBank bank = examtest::writeBank(documents, "handed.ovb", settings);
    const auto request = [this](const std::string& call, const std::string& path) {
        platform::Registry registry = store();
        ASSERT_TRUE(registry.openKey(examkeys::exam, true));
        registry.writeString("shellfile", shellrequests::single({call, path}));
    };

    // While logged on to a server the request waits.
    form->ovComms->sessionActive = true;
    request(shellrequests::openCall, bank.path);
    EXPECT_FALSE(form->handOffShellCall()) << "not taken";
    EXPECT_EQ(modalMessages.back(), form->state.text(120));
    EXPECT_NE(examValue("shellfile"), "");
    EXPECT_EQ(form->state.bankPath, "");

    form->ovComms->sessionActive = false;
    EXPECT_TRUE(form->handOffShellCall());
    EXPECT_EQ(examValue("shellfile"), "");
    EXPECT_EQ(form->state.bankPath, bank.path);

    // A missing file or one of another kind is not opened; the window stays as it was.
    request(shellrequests::openCall, documents.path("missing.ovb"));
    EXPECT_FALSE(form->handOffShellCall());
    request(shellrequests::openCall, documents.write("notes.txt", "x"));
    EXPECT_FALSE(form->handOffShellCall());
    EXPECT_EQ(form->state.bankPath, bank.path);
    // A start without a file only brings the window to the front: nothing to refuse.
    request("", "");
    EXPECT_TRUE(form->handOffShellCall());

    request(shellrequests::printCall, bank.path);
    EXPECT_FALSE(form->handOffShellCall()) << "a bank cannot be printed";
    EXPECT_EQ(modalMessages.back(), form->state.text(20));
}

// A test whose results may be kept asks before another start's bank replaces it: No keeps the
// test and refuses the request. A start handed over while that question is open is refused and
// its request dropped, so that it opens nothing later.
TEST_F(ExamWindow, AHandOverTheCandidateRefusesKeepsTheTest)
{
    registerBankType();
    auto form = start();
    const examtest::WrittenBank held = examtest::writeBank(documents, "held.ovb", settings + "<allowSaving>1</allowSaving>");
    const examtest::WrittenBank handed = examtest::writeBank(documents, "handed.ovb", settings);
    ASSERT_TRUE(form->openBank(held.path));
    TestSessionProbe::state(form->session).phase = RunPhase::test;
    const auto request = [this](const std::string& path) {
        platform::Registry registry = store();
        ASSERT_TRUE(registry.openKey(examkeys::exam, true));
        registry.writeString("shellfile", shellrequests::single({shellrequests::openCall, path}));
    };
    bool nestedTaken = true;
    TovDlg::setModalHook([&](TovDlg& dialog) {
        modalMessages.push_back(examtest::shownText(dialog));
        // A third start while the question is open.
        request(handed.path);
        nestedTaken = form->handOffShellCall();
        dialog.ModalCall(dialog.DlgNo);
    });
    request(handed.path);
    EXPECT_FALSE(form->handOffShellCall());
    EXPECT_EQ(modalMessages.back(), form->state.text(74));
    EXPECT_FALSE(nestedTaken);
    EXPECT_EQ(form->state.bankPath, held.path);
    EXPECT_EQ(form->state.phase, RunPhase::test);
    EXPECT_EQ(examValue("shellfile"), "") << "the refused request opens nothing later";
}

// A standalone test program: its own test is taken out into the media folder and opened, with
// the language section it carries, whatever language files lie beside it.
TEST_F(ExamWindow, StandaloneProgramOpensItsOwnTest)
{
    const examtest::WrittenBank bank = examtest::writeBank(documents, "own.ovb", settings);
    const std::string program = documents.write("exam-program", "pretend program bytes <tfile>not this</tfile>");
    const std::string carried =
        "\r\ncharacterset\t0\r\n175\t\tPages with questions:\r\nFileOpenItem\tCaption\tOpen\r\n";
    ASSERT_TRUE(standaloneprogram::write(program, carried, bank.path, documents.path("Rivers")).ok);

    const auto form = start({}, documents.path("Rivers"));
    EXPECT_TRUE(form->state.standaloneProgram);
    EXPECT_EQ(filebytes::read(form->state.mediaFolder + standaloneWorkCopy), filebytes::read(bank.path));
    EXPECT_EQ(form->state.bankPath, form->state.mediaFolder + standaloneWorkCopy);
    EXPECT_EQ(form->windowTitle(), "Rivers of Europe");
    EXPECT_EQ(form->state.text(175), "Pages with questions:");
    EXPECT_EQ(form->state.text(176), "") << "the language files beside it are not read";
    EXPECT_FALSE(form->item("FileOpenItem")->isVisible());
    EXPECT_FALSE(form->aboutBox->isVisible()) << "no splash";
    EXPECT_TRUE(modalMessages.empty()) << "no file-type warning";
}

// A further instance beside the running program works in folders of its own and removes them
// when it closes; the running program's folders stay.
TEST_F(ExamWindow, FurtherInstanceHasWorkFoldersOfItsOwn)
{
    registerBankType();
    const auto running = start();
    auto further = std::make_unique<TMainForm>(ExamStart{{}, {}, false});
    const std::string own = further->state.mediaFolder;
    EXPECT_NE(own, running->state.mediaFolder);
    EXPECT_TRUE(own.ends_with("res376ov-" + std::to_string(QCoreApplication::applicationPid()) + "/"));
    filebytes::write(own + "R0.png", "medium");
    further->close();
    further.reset();
    EXPECT_FALSE(std::filesystem::exists(own));
    EXPECT_TRUE(std::filesystem::is_directory(running->state.mediaFolder));
}

TEST_F(ExamWindow, WithoutLanguageFilesTheProgramEnds)
{
    std::filesystem::remove_all(programPath("Languages"));
    const auto form = start();
    EXPECT_TRUE(form->programEnded());
    ASSERT_EQ(modalMessages.size(), 1u);
    EXPECT_EQ(modalMessages[0].substr(0, 35), "At least one language file needs to");
}

// Texts and captions come from the chosen language; a second language replaces only what it
// gives, and its character set moves the pages' along while they were the same.
TEST_F(ExamWindow, LanguageTextsAndCaptions)
{
    registerBankType();
    filebytes::write(programPath("Languages/Zz Test.txt"),
                     "<exam>\r\ncharacterset\t238\r\nfontname\tDejaVu Sans\r\nfontsize\t9\r\n71\t\tZz bank missing\r\n"
                     "FileExitItem\tCaption\tZz Exit\r\nOpenBankButton\tHint2\tZz hint\r\novDlg\tFormCaption\tZz "
                     "Exam\r\n</exam>");
    const auto form = start();
    ASSERT_TRUE(form->LangChoices->menuAction()->isVisible());
    ASSERT_EQ(form->LangChoices->actions().size(), 2);
    EXPECT_EQ(form->state.languageName, "English (UK)");
    EXPECT_EQ(form->item("FileExitItem")->text(), "E&xit");
    EXPECT_EQ(form->OpenBankButton->text(), "Open a Test");

    form->LanguageSelection(form->LangChoices->actions()[1]);
    EXPECT_EQ(form->state.languageName, "Zz Test");
    EXPECT_EQ(form->state.text(71), "Zz bank missing");
    EXPECT_EQ(form->state.text(79), "This file is not a question bank, or it is damaged, and cannot be opened.");
    EXPECT_EQ(form->item("FileExitItem")->text(), "Zz Exit");
    EXPECT_EQ(form->OpenBankButton->toolTip(), "Zz hint");
    EXPECT_EQ(form->state.hintTexts[2], "Zz hint");
    EXPECT_EQ(form->ovDlg->windowTitle(), "Zz Exam");
    EXPECT_EQ(form->state.languageCharset, 238);
    EXPECT_EQ(form->state.pageCharset, 238);
    EXPECT_EQ(form->font().family(), "dejavu sans");
    EXPECT_EQ(form->font().pointSize(), 9);
    platform::Registry registry = store();
    ASSERT_TRUE(registry.openKey("Software\\Orvandel\\All", false));
    EXPECT_EQ(registry.readString("Language", ""), "Zz Test");
    codepage::setCurrent(1252);
}

// The window at its start and after it opened a bank, for a person to look at.
TEST_F(ExamWindow, ScreenshotsAtStartAndAfterOpeningABank)
{
    registerBankType();
    const auto idle = start();
    QApplication::processEvents();
    ASSERT_TRUE(keepPicture(idle->grab(), "exam-window-start.png"));
    EXPECT_TRUE(idle->OpenBankButton->isVisible());

    const examtest::WrittenBank bank = examtest::writeBank(documents, "rivers.ovb", settings, 3, {10, 700, 20});
    const auto form = start({"openShellCall", bank.path});
    QApplication::processEvents();
    ASSERT_TRUE(keepPicture(form->grab(), "exam-window.png"));
    EXPECT_FALSE(form->OpenBankButton->isVisible());
}

} // namespace
