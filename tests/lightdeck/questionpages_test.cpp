// The page being edited in the simple set editor's window: loaded from the current set, refused
// for its version, for the editor's claim on it or for its password, and written back when it
// has changed.
#include "lightdeckfixture.h"
#include "setfiles.h"

#include "damagedpagecopies.h"
#include "instancelock.h"
#include "markedfolders.h"
#include "objectelements.h"
#include "pagefault.h"
#include "pageeditors.h"
#include "pagememo.h"
#include "pagepasswords.h"
#include "paths.h"
#include "pagetexts.h"
#include "settexts.h"
#include "tagtext.h"
#include "shippedpages.h"
#include "tdatreeview.h"
#include "testenvironment.h"
#include "tovpword.h"

#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QTest>
#include <QTreeWidgetItem>

#include <filesystem>

namespace {

namespace fs = std::filesystem;
using namespace setfiles;

class LightdeckQuestionPages : public LightdeckWindowFixture {
protected:
    void SetUp() override
    {
        LightdeckWindowFixture::SetUp();
        form = startForm();
    }

    std::unique_ptr<TMainForm> startForm()
    {
        std::unique_ptr<TMainForm> made = makeMainForm();
        const std::pair<int, const char*> texts[] = {
            {settexts::setWord, "Set"},
            {settexts::newerVersion, "Made by a newer version."},
            {settexts::openInEditor, "Open in the editor:"},
            {pagetexts::pageNotWritten, "Not written:"},
            {pagetexts::typeHere, "Type here"},
            {pagetexts::wrongPassword, "Not the password."},
            {pagetexts::passwordPrompt, "Protected. The question:"},
            {pagetexts::pageMissing, "Not found:"},
            {pagetexts::pageUnreadable, "Cannot be read:"},
            {pagetexts::pageDamaged, "Damaged:"},
            {settexts::missingPage, "Missing"},
            {settexts::damagedPage, "Damaged"},
            {settexts::newerPage, "Newer version"},
        };
        for (const auto& [n, text] : texts)
            made->model.messageText[n] = text;
        return made;
    }

    // A set named name in a folder of that name, with pages of these file texts (p0.ovq, ...),
    // opened in the window; its path.
    std::string openSet(const std::string& name, const std::vector<std::string>& pages)
    {
        fs::create_directories(inDocuments(name));
        std::string refs;
        for (std::size_t i = 0; i < pages.size(); ++i) {
            const std::string path = page(name, static_cast<int>(i));
            EXPECT_TRUE(saveOvFile(pages[i], path));
            refs += "<ovQuestionRef>" + reference(path, "p" + std::to_string(i) + ".ovq") + "</ovQuestionRef>";
        }
        const std::string path = inDocuments(name + "/" + name + ".ovl");
        writeSet(path, "<version>2</version><TestName>" + name + "</TestName><questionFiles>" + refs + "</questionFiles>");
        form->openList(path);
        return path;
    }

    std::string page(const std::string& set, int i) const
    {
        return inDocuments(set + "/p" + std::to_string(i) + ".ovq");
    }

    // What the panel's generator does after a page is loaded, as far as these tests need it: the
    // page's content taken out of its root, and the title's editor placed.
    PageMemo* showTitle()
    {
        form->model.pageText = getTag(form->model.pageText, "ovQuestion");
        int top = 0;
        form->pageEditors->addTextEditor(top, "Title", 70, 400, 0);
        return panelControls().empty() ? nullptr : form->TextPanel->widget()->findChild<PageMemo*>();
    }

    QList<QWidget*> panelControls() const
    {
        return form->TextPanel->widget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    }

    bool listedAsOpen(const std::string& path) const
    {
        return form->model.fileStatus.text().find(path) != std::string::npos;
    }

    static std::vector<std::string> labels(const QTreeWidgetItem* parent)
    {
        std::vector<std::string> texts;
        for (int i = 0; i < parent->childCount(); ++i)
            texts.push_back(parent->child(i)->text(0).toStdString());
        return texts;
    }

};

std::string titledPage(const std::string& title, const std::string& settings = "", const std::string& version = "2")
{
    return "<ovQuestion><qSettings><version>" + version + "</version>" + settings +
           "</qSettings><ovText><id>T1</id><textName>Title</textName><ovString>" + title + "</ovString></ovText></ovQuestion>";
}

TEST_F(LightdeckQuestionPages, APageLoadsOnceAndOnlyItsFileIsListedAsOpen)
{
    openSet("a", {titledPage("First"), titledPage("Second")});
    EXPECT_FALSE(form->loadQuestion(0, true));
    EXPECT_EQ(form->model.currentQuestion, 0);
    EXPECT_EQ(form->model.pageFile, page("a", 0));
    EXPECT_EQ(form->model.pageText, storedText(page("a", 0)));
    EXPECT_TRUE(listedAsOpen(page("a", 0)));

    // The page being edited is neither saved nor read again.
    form->model.pageText = "as edited";
    form->model.pageModified[0][0] = 1;
    EXPECT_FALSE(form->loadQuestion(0, true));
    EXPECT_EQ(form->model.pageText, "as edited");
    EXPECT_FALSE(form->loadQuestion(-1, true));
    EXPECT_FALSE(form->loadQuestion(1000, true));
    EXPECT_EQ(form->model.currentQuestion, 0);
    form->model.pageModified[0][0] = 0;

    EXPECT_FALSE(form->loadQuestion(1, true));
    EXPECT_FALSE(listedAsOpen(page("a", 0)));
    EXPECT_TRUE(listedAsOpen(page("a", 1)));
    EXPECT_TRUE(messages.empty());
}

// A page of a newer version and a page the editor has open are refused, with their message only
// when asked for: no page is being edited, the panel is empty and the tree drags nothing.
TEST_F(LightdeckQuestionPages, RefusedPagesLeaveNoPageAndAnEmptyPanel)
{
    openSet("a", {titledPage("Open"), titledPage("Newer", "", "3"), titledPage("Claimed")});
    {
        platform::Registry registry;
        ASSERT_TRUE(registry.openKey("Software\\Orvandel\\Editor", true));
        registry.writeString("filestatus", page("a", 2));
    }
    platform::InstanceLock editor("ovEditorv1Running");
    struct Case {
        int page;
        bool messages;
        std::vector<std::string> said;
    };
    const Case cases[] = {
        {1, true, {"Made by a newer version.\r\n" + page("a", 1)}},
        {1, false, {}},
        {2, true, {"Open in the editor:\r\n" + page("a", 2)}},
        {2, false, {}},
    };
    for (const Case& c : cases) {
        messages.clear();
        ASSERT_FALSE(form->loadQuestion(0, true));
        ASSERT_NE(showTitle(), nullptr);
        form->TestTree->setDragDropEnabled(true);
        EXPECT_TRUE(form->loadQuestion(c.page, c.messages)) << c.page;
        EXPECT_EQ(messages, c.said) << c.page;
        EXPECT_EQ(form->model.currentQuestion, -1);
        EXPECT_EQ(form->model.pageText, "");
        EXPECT_EQ(form->model.pageFile, "");
        EXPECT_TRUE(panelControls().empty());
        EXPECT_FALSE(form->TestTree->DragDropEnabled());
        EXPECT_EQ(form->model.fileStatus.text().find(".ovq"), std::string::npos) << form->model.fileStatus.text();
    }
}

// A page that is missing, or does not read whole by the editor's own measure, is marked in the
// tree and refused with one message naming its file, and nothing is ever written to it. Before, a
// damaged page was listed as a good one and opened as an empty panel, or (cut short) opened
// without a word; after any edit, its save made the cut page look whole to the editor, and a page
// with one broken close marker lost two intact buttons at its second save.
TEST_F(LightdeckQuestionPages, MissingAndDamagedPagesAreMarkedSaidAndNeverWritten)
{
    const std::string buttons = "<ovButton><id>B1</id><ButtonName>Button 1</ButtonName></ovButton>"
                                "<ovButton><id>B2</id><ButtonName>Button 2</ButtonName></ovButton>";
    const std::string whole = titledPage("Whole", "<xSize>640</xSize>");
    const std::string brokenClose = "<ovQuestion><qSettings><version>2</version><xSize>640</xSize></qSettings>"
                                    "<ovText><id>T1</id><textName>Title</textName><ovString>Broken</ovString></ovTex>"
                                    + buttons + "</ovQuestion>";
    const std::string openSetPath = openSet("a", {whole, whole, whole, brokenClose, whole});
    const std::string cutFile = bytesOf(page("a", 1));
    ASSERT_TRUE(filebytes::write(page("a", 1), cutFile.substr(0, cutFile.size() / 2)).ok);
    ASSERT_TRUE(filebytes::write(page("a", 2), "garbage that no key opens").ok);
    fs::remove(page("a", 4));
    form->closeList();
    form->openList(openSetPath);
    EXPECT_EQ(labels(form->TestTree->topLevelItem(0)),
              (std::vector<std::string>{"p0", "Damaged: p1", "Damaged: p2", "Damaged: p3", "Missing: p4"}));

    const std::vector<std::string> damaged = {bytesOf(page("a", 1)), bytesOf(page("a", 2)), bytesOf(page("a", 3))};
    const std::pair<int, std::string> rows[] = {
        {1, "Damaged:\r\n" + page("a", 1)},
        {2, "Damaged:\r\n" + page("a", 2)},
        {3, "Damaged:\r\n" + page("a", 3)},
        {4, "Not found:\r\n" + page("a", 4)},
    };
    for (const auto& [q, said] : rows) {
        SCOPED_TRACE(q);
        ASSERT_FALSE(form->loadQuestion(0, true));
        messages.clear();
        EXPECT_TRUE(form->loadQuestion(q, true));
        EXPECT_EQ(messages, std::vector<std::string>{said});
        EXPECT_EQ(form->model.currentQuestion, -1);
        EXPECT_TRUE(panelControls().empty());
        messages.clear();
        EXPECT_TRUE(form->loadQuestion(q, false)) << "find and spelling over the set";
        EXPECT_TRUE(messages.empty());
    }
    form->closeList();
    for (int q = 1; q <= 3; ++q)
        EXPECT_EQ(bytesOf(page("a", q)), damaged[static_cast<std::size_t>(q - 1)]);
    EXPECT_FALSE(fs::exists(page("a", 4)));
}

// Every cut of a shipped page: it is refused with its one message, or (cut only where nothing of
// it is lost) it reads whole; nothing is written to it either way.
TEST_F(LightdeckQuestionPages, EveryCutOfARealPageIsRefusedOrReadsWhole)
{
    const std::string shipped = testenv::programFolder() + "Examples/Simple/Capital.ovq";
    const std::string bytes = bytesOf(shipped);
    const std::string text = storedText(shipped);
    openSet("a", {text, text});
    std::size_t refused = 0;
    for (std::size_t cut = 0; cut < bytes.size(); cut += cut + 40 < bytes.size() ? 37 : 1) {
        SCOPED_TRACE(cut);
        ASSERT_TRUE(filebytes::write(page("a", 1), bytes.substr(0, cut)).ok);
        ASSERT_FALSE(form->loadQuestion(0, true));
        messages.clear();
        if (form->loadQuestion(1, true)) {
            ++refused;
            EXPECT_EQ(messages, std::vector<std::string>{"Damaged:\r\n" + page("a", 1)});
        } else {
            EXPECT_EQ(form->model.pageText, text);
        }
        ASSERT_FALSE(form->loadQuestion(0, true));
        EXPECT_EQ(bytesOf(page("a", 1)), bytes.substr(0, cut)) << "nothing written";
    }
    EXPECT_GT(refused, 100u);
}

// Damaged copies of real pages, as the editor, the test list window and the engine judge them in
// their own tests: each is marked damaged (or newer) in the tree and refused with one message
// naming it, the intact page opens, and nothing is written. Before, a page damaged inside its
// objects was taken by the engine as whole while this program refused it, and a page of a newer
// version, which every output leaves out, was listed as whole and refused without its name.
TEST_F(LightdeckQuestionPages, DamagedCopiesOfRealPagesAreRefusedAsEveryProgramRefusesThem)
{
    const std::string folder = inDocuments("copies");
    fs::copy(testenv::programFolder() + "Samples", folder, fs::copy_options::recursive);
    std::vector<damagedcopies::PageCopy> copies;
    std::string refs;
    for (const char* name : {"Planets", "Welcome"})
        for (damagedcopies::PageCopy& copy : damagedcopies::copiesOf(folder + "/" + name + ".ovq")) {
            const std::string file = "p" + std::to_string(copies.size()) + ".ovq";
            ASSERT_TRUE(filebytes::write(folder + "/" + file, copy.bytes).ok);
            refs += "<ovQuestionRef>" + reference(folder + "/" + file, file) + "</ovQuestionRef>";
            copies.push_back(std::move(copy));
        }
    const std::string set = folder + "/copies.ovl";
    writeSet(set, "<version>2</version><TestName>copies</TestName><questionFiles>" + refs + "</questionFiles>");
    form->openList(set);
    const std::vector<std::string> labelled = labels(form->TestTree->topLevelItem(0));
    ASSERT_EQ(labelled.size(), copies.size());
    for (std::size_t q = 0; q < copies.size(); ++q) {
        const std::string path = folder + "/p" + std::to_string(q) + ".ovq";
        SCOPED_TRACE(copies[q].shows + ": " + path);
        const char* mark = copies[q].whole ? "" : copies[q].newer ? "Newer version: " : "Damaged: ";
        EXPECT_EQ(labelled[q], mark + std::string("p") + std::to_string(q));
        messages.clear();
        const bool refused = form->loadQuestion(static_cast<int>(q), true);
        EXPECT_EQ(refused, !copies[q].whole);
        const char* refusal = copies[q].newer ? "Made by a newer version.\r\n" : "Damaged:\r\n";
        EXPECT_EQ(messages, copies[q].whole ? std::vector<std::string>{} : std::vector<std::string>{refusal + path});
        EXPECT_EQ(bytesOf(path), copies[q].bytes);
    }
}

// Pages whose every path and text holds "<7B>", "</b>", "a<b" or "&", in folders so named, are
// listed whole, load without a word, hold their values as written and are not written again
// when left unchanged (the editor, the test list window and the engine read the same pages).
// Before, any marker in a value counted as damage, and such a page was refused.
TEST_F(LightdeckQuestionPages, PagesInFoldersNamedWithMarkersLoadWholeAsWritten)
{
    const std::string root = inDocuments("marked");
    std::vector<std::string> pages;
    std::string refs;
    for (const std::string& piece : markedfolders::pieces) {
        pages.push_back(markedfolders::layOut(markedfolders::markedFolder(root, piece), piece, [](const std::string& text, const std::string& file) {
            ASSERT_TRUE(saveOvFile(text, file));
        }));
        refs += "<ovQuestionRef>" + reference(pages.back(), "Quiz " + piece + "/page.ovq") + "</ovQuestionRef>";
    }
    const std::string set = root + "/marked.ovl";
    writeSet(set, "<version>2</version><TestName>marked</TestName><questionFiles>" + refs + "</questionFiles>");
    form->openList(set);
    EXPECT_EQ(labels(form->TestTree->topLevelItem(0)), std::vector<std::string>(pages.size(), "page"));
    for (std::size_t q = 0; q < pages.size(); ++q) {
        const std::string& piece = markedfolders::pieces[q];
        SCOPED_TRACE(piece);
        const std::string bytes = bytesOf(pages[q]);
        messages.clear();
        EXPECT_FALSE(form->loadQuestion(static_cast<int>(q), true));
        EXPECT_TRUE(messages.empty()) << messages.front();
        const std::string& text = form->model.pageText;
        for (const markedfolders::PathTags& file : markedfolders::pathTags)
            EXPECT_EQ(getTag(getTag(text, file.element), file.relative), markedfolders::pathValue("", piece, file, false));
        for (const markedfolders::TextTag& shown : markedfolders::textTags)
            EXPECT_EQ(getTag(getTag(text, shown.element), shown.tag), markedfolders::textHolding(piece)) << shown.tag;
        EXPECT_FALSE(form->loadQuestion(static_cast<int>((q + 1) % pages.size()), true));
        EXPECT_EQ(bytesOf(pages[q]), bytes) << "an unchanged page is not written again";
    }
}

// A page whose settings hold only the version keeps them through a save here: the version is set
// where it stands, and the page stays one the editor reads whole. Before, the save took the
// version out of the settings and left them empty, and the editor refused the page as damaged.
TEST_F(LightdeckQuestionPages, SettingsOfOnlyTheVersionSurviveASave)
{
    openSet("a", {titledPage("Rivers"), titledPage("Lakes")});
    ASSERT_FALSE(form->loadQuestion(0, true));
    form->showQuestion();
    auto* memo = form->TextPanel->widget()->findChild<PageMemo*>();
    ASSERT_NE(memo, nullptr);
    memo->moveCursor(QTextCursor::End);
    QTest::keyClicks(memo, " of Europe");
    ASSERT_FALSE(form->loadQuestion(1, true));
    const std::string saved = storedText(page("a", 0));
    EXPECT_EQ(getTag(saved, "ovString"), "Rivers of Europe");
    EXPECT_EQ(getTag(saved, "qSettings"), "<version>2</version>");
    EXPECT_EQ(questionpage::pageFault(saved), questionpage::PageFault::None);
    EXPECT_EQ(questionpage::damagedParts(saved), 0);
}

// A page saved here, opened again and saved again is written as the first save wrote it: every
// page the program folder ships, and a page of 300 texts. Before, a page of more than 100 texts
// was written with its texts in another order at every save.
TEST_F(LightdeckQuestionPages, APageIsSavedTheSecondTimeAsTheFirstTime)
{
    std::vector<std::pair<std::string, std::string>> pages; // what each shows, its file text
    for (const std::string& file : testenv::shippedPageFiles())
        if (file.starts_with(testenv::programFolder()))
            pages.emplace_back(file, storedText(file));
    ASSERT_GE(pages.size(), 10u);
    std::string texts;
    for (int n = 1; n <= 300; ++n)
        texts += "<ovText><id>T" + std::to_string(n) + "</id><textName>" + (n == 1 ? std::string("Title") : "Note " + std::to_string(n))
                 + "</textName><ovString>Text " + std::to_string(n) + "</ovString></ovText>";
    pages.emplace_back("a page of 300 texts", "<ovQuestion><qSettings><version>2</version><xSize>640</xSize></qSettings>" + texts
                                                  + "</ovQuestion>");
    int n = 0;
    for (const auto& [shows, text] : pages) {
        SCOPED_TRACE(shows);
        const std::string set = "set" + std::to_string(++n);
        openSet(set, {text, titledPage("Other")});
        // Saved as the panel leaves it after a change that changes nothing.
        const auto saveAfterShowing = [this, &set] {
            EXPECT_FALSE(form->loadQuestion(0, true));
            form->showQuestion();
            form->model.countPageChange();
            EXPECT_FALSE(form->loadQuestion(1, true));
            return storedText(page(set, 0));
        };
        const std::string first = saveAfterShowing();
        EXPECT_EQ(saveAfterShowing(), first);
        form->closeList();
    }
}

// With page 0 of set a edited, page 0 of set b is loaded as the tree's press loads it (set b
// made current first): b's page is shown, and a's file holds the edit.
TEST_F(LightdeckQuestionPages, APageOfAnotherSetAtTheSameIndexIsLoadedAndTheEditedOneWritten)
{
    openSet("a", {titledPage("Birds")});
    openSet("b", {titledPage("Trees")});
    form->model.currentSet = 0;
    ASSERT_FALSE(form->loadQuestion(0, true));
    PageMemo* memo = showTitle();
    ASSERT_NE(memo, nullptr);
    memo->moveCursor(QTextCursor::End);
    QTest::keyClicks(memo, " of prey");

    form->model.currentSet = 1;
    EXPECT_FALSE(form->loadQuestion(0, true));
    EXPECT_EQ(form->model.pageFile, page("b", 0));
    EXPECT_EQ(getTag(form->model.pageText, "ovString"), "Trees");
    EXPECT_EQ(getTag(storedText(page("a", 0)), "ovString"), "Birds of prey");
    EXPECT_EQ(form->model.pageModified[0][0], 0);
    EXPECT_TRUE(panelControls().empty()) << "the editors of the page left are gone";
}

// A page only looked at is left byte for byte; a changed one is written when the next is loaded.
TEST_F(LightdeckQuestionPages, APageOnlyLookedAtIsNotWritten)
{
    openSet("a", {titledPage("Looked at"), titledPage("Edited")});
    const std::string bytes = bytesOf(page("a", 0));
    form->loadQuestion(0, true);
    PageMemo* memo = showTitle();
    form->pageEditors->textExit(memo);
    form->pageEditors->commitPendingEdits();
    form->loadQuestion(1, true);
    EXPECT_EQ(bytesOf(page("a", 0)), bytes);
}

// A page that cannot be written says why and stays changed.
TEST_F(LightdeckQuestionPages, AFailedSaveIsReportedAndThePageStaysChanged)
{
    openSet("a", {titledPage("Birds")});
    form->loadQuestion(0, true);
    PageMemo* memo = showTitle();
    QTest::keyClicks(memo, "x");
    fs::remove(page("a", 0));
    fs::create_directory(page("a", 0)); // a folder stands where the page was
    form->saveQuestion();
    ASSERT_EQ(messages.size(), 1u);
    const std::string said = "Not written:\r\n" + page("a", 0) + "\r\n";
    EXPECT_EQ(messages[0].substr(0, said.size()), said);
    EXPECT_GT(messages[0].size(), said.size()) << "the reason follows";
    EXPECT_EQ(form->model.pageModified[0][0], 1);
}

// Protected pages open without a question when their password was remembered in an earlier run
// or typed in this one (in any letter case); an older plain password stays while the page is
// only looked at and becomes the digest when it is written.
TEST_F(LightdeckQuestionPages, ProtectedPagesOpenByRememberedPasswords)
{
    pagepasswords::Remembered earlier(pagepasswords::fewestRounds);
    earlier.remember("Secret");
    const std::string digest = earlier.pageValue("Secret");
    {
        platform::Registry registry;
        ASSERT_TRUE(earlier.writeMerged(registry));
    }
    form.reset();
    form = startForm();
    openSet("a", {titledPage("Digest", "<ovpsswrd>" + digest + "</ovpsswrd>"),
                  titledPage("Plain", "<ovpsswrd>Other</ovpsswrd>"), titledPage("Open")});

    EXPECT_TRUE(form->loadQuestion(0, true)) << "a protected page, opened";
    EXPECT_EQ(form->model.pageFile, page("a", 0));
    EXPECT_TRUE(listedAsOpen(page("a", 0)));

    EXPECT_TRUE(form->loadQuestion(1, true)) << "a password nobody typed";
    EXPECT_EQ(form->model.currentQuestion, -1);
    EXPECT_FALSE(listedAsOpen(page("a", 1)));

    form->model.rememberedPasswords = "<p>  OTHER </p>";
    const std::string plainBytes = bytesOf(page("a", 1));
    EXPECT_TRUE(form->loadQuestion(1, true));
    EXPECT_EQ(form->model.currentQuestion, 1);
    showTitle();
    EXPECT_FALSE(form->loadQuestion(2, true));
    EXPECT_EQ(bytesOf(page("a", 1)), plainBytes) << "only looked at, the plain password stays";

    form->loadQuestion(1, true);
    QTest::keyClicks(showTitle(), "!");
    form->saveQuestion();
    const std::string stored = getTag(storedText(page("a", 1)), "ovpsswrd");
    EXPECT_TRUE(pagepasswords::isDigestForm(stored)) << stored;
    EXPECT_TRUE(pagepasswords::opens(stored, "other"));
}

// A protected page asks for its password in the password window: a wrong one leaves the page
// closed, an accepted one (typed in any letter case, blanks around it) opens it and spares the
// question for the next page it opens, a colleague's digest as well as an older plain value.
TEST_F(LightdeckQuestionPages, ThePasswordWindowOpensAProtectedPage)
{
    const std::string colleagues = pagepasswords::storedForm("Secret", "another salt", pagepasswords::fewestRounds);
    openSet("a", {titledPage("One", "<ovpsswrd>" + colleagues + "</ovpsswrd>"),
                  titledPage("Two", "<ovpsswrd>" + colleagues + "</ovpsswrd>"),
                  titledPage("Three", "<ovpsswrd>Secret</ovpsswrd>")});
    std::vector<std::string> typed;
    std::vector<std::string> warnings;
    std::vector<std::string> prompts; // the window says what it asks, and for which question
    std::string answer;
    answerModal = [&](QDialog& shown) {
        auto& window = dynamic_cast<TovPWord&>(shown);
        prompts.push_back(window.PromptLabel->text().toStdString());
        typed.push_back(answer);
        window.ovPWordPWordTxt->setText(QString::fromStdString(answer));
        window.EnterCall();
        warnings.push_back(window.Warning->text().toStdString());
        window.hide();
    };

    answer = "nope";
    EXPECT_TRUE(form->loadQuestion(0, true));
    EXPECT_EQ(form->model.currentQuestion, -1);
    EXPECT_EQ(warnings, std::vector<std::string>{"Not the password."});

    answer = "  SECRET ";
    EXPECT_TRUE(form->loadQuestion(0, true));
    EXPECT_EQ(form->model.currentQuestion, 0);
    EXPECT_TRUE(form->model.rememberedPasswords.starts_with("<p>SECRET</p>")) << form->model.rememberedPasswords;

    EXPECT_TRUE(form->loadQuestion(1, true));
    EXPECT_TRUE(form->loadQuestion(2, true));
    EXPECT_EQ(form->model.currentQuestion, 2);
    EXPECT_EQ(typed, (std::vector<std::string>{"nope", "  SECRET "})) << "asked only until it was accepted";
    const std::string prompt = "Protected. The question:\n" + paths::fileName(paths::changeExtension(page("a", 0), ""));
    EXPECT_EQ(prompts, (std::vector<std::string>{prompt, prompt}));
    EXPECT_TRUE(form->model.pagePasswords.opens(colleagues)) << "remembered for later runs";
}

} // namespace
