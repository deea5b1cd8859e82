// Sets in the simple set editor's window: opened into the tree and the settings tab, refused
// with their messages, typed into, saved, closed, created, and old sets converted on the way in.
#include "lightdeckfixture.h"
#include "setfiles.h"

#include "fixedclock.h"
#include "instancelock.h"
#include "keptpictures.h"
#include "setlabeldelegate.h"
#include "settexts.h"
#include "tagtext.h"
#include "tdatreeview.h"
#include "testenvironment.h"
#include "tovprog.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidgetItem>

#include <filesystem>
#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;
using namespace setfiles;

// Drives the main window through opening, typing, saving, closing, creating and converting sets,
// and checks after each step that the places that know the open sets agree. A test writes real
// files into the documents folder, calls openList, newList, closeList or saveList, then compares
// the model's slots, the tree's roots, the settings tab and the messages said. SetUp stops the
// clock before it makes the window and fills in the message texts by hand, so dates and messages
// can be compared word for word. The fixture for old sets builds on this one and adds templates
// and more texts.
class LightdeckSetWindow : public LightdeckWindowFixture {
protected:
    void SetUp() override
    {
        LightdeckWindowFixture::SetUp();
        // This moment, 2011-03-05 14:30:07, comes back in the files as the creationdate
        // 20110305143007. Tests read that tag to tell a set written by the window from one that
        // still holds what the test put there.
        clock.time = {2011, 3, 5, 14, 30, 7, 0};
        // The platform gets the address of a member of this fixture, so TearDown has to take it
        // back before the fixture is gone.
        platform::setClock(&clock);
        form = makeMainForm();
        // The expected messages in the tests repeat these texts exactly. A text changed here must
        // be changed there too, and a test that makes a second window has to fill in the texts it
        // needs again.
        const std::pair<int, const char*> texts[] = {
            {settexts::allSlotsInUse, "All twenty places are taken."},
            {settexts::setWord, "Set"},
            {settexts::newerVersion, "Made by a newer version."},
            {settexts::missingPage, "Missing"},
            {settexts::openInEditor, "Open in the editor:"},
            {settexts::readOnly, "read-only"},
            {settexts::notOpened, "This set cannot be opened:"},
            {settexts::notWritten, "This set could not be written:"},
            {settexts::replaceSet, "Replace this set?"},
            {settexts::tagMarkerRefused, "A setting cannot hold a tag marker."},
            {settexts::notMade, "This set could not be made:"},
            {settexts::notASet, "This file is not a set:"},
            {settexts::damaged, "This set is damaged:"},
            {settexts::setMissing, "This set cannot be found:"},
        };
        for (const auto& [n, text] : texts)
            form->model.messageText[n] = text;
    }

    void TearDown() override
    {
        // Done before the base class tears down and before the member clock is destroyed;
        // otherwise the platform would be left with a pointer to a dead object.
        platform::setClock(nullptr);
        LightdeckWindowFixture::TearDown();
    }

    // A set of that name in the documents folder; its path.
    std::string set(const std::string& name, const std::string& settings)
    {
        // The name may hold a subfolder, as in "spring/Birds.ovl". The tests that pass one create
        // that folder first.
        const std::string path = inDocuments(name);
        writeSet(path, settings);
        return path;
    }

    // The position in the tree serves as the slot number, which works as long as the open sets
    // fill the slots from 0 without gaps. For a position without an item Qt returns a null
    // pointer.
    QTreeWidgetItem* root(int slot) const { return form->TestTree->topLevelItem(slot); }

    // Reads the first column of the direct children in tree order, so a test compares the order of
    // a set's pages along with their wording.
    static std::vector<std::string> labels(const QTreeWidgetItem* parent)
    {
        std::vector<std::string> texts;
        for (int i = 0; i < parent->childCount(); ++i)
            texts.push_back(parent->child(i)->text(0).toStdString());
        return texts;
    }

    std::vector<std::string> rootLabels() const
    {
        std::vector<std::string> texts;
        for (int i = 0; i < form->TestTree->topLevelItemCount(); ++i)
            texts.push_back(root(i)->text(0).toStdString());
        return texts;
    }

    FixedClock clock;
};

// The three page references cover the three ways a page can show: a file that can be written, one
// that does not exist and one that is read-only. All three get a node, in the order of the
// references.
TEST_F(LightdeckSetWindow, OpeningASetShowsItsRootItsPagesAndItsSettings)
{
    const std::string kept = inDocuments("Kept.ovq"), locked = inDocuments("Locked.ovq");
    writePage(kept);
    writePage(locked);
    ::chmod(locked.c_str(), 0444);
    // The settings leave out TimeLimitPerQ, whose edit is still expected to show "0", and give
    // ExaminerName the stored value 0, which is expected to show as an empty edit.
    const std::string birds =
        set("Birds.ovl", "<version>2</version><TestName>Birds</TestName><ExaminerName>0</ExaminerName>"
                         "<NumberOfQuestions>7</NumberOfQuestions><TimeLimit>30</TimeLimit><isSurvey>1</isSurvey>"
                         "<ShowFeedback>0</ShowFeedback><questionFiles>" +
                             references({reference(kept, "Kept.ovq"), reference(inDocuments("Gone.ovq"), "Gone.ovq"),
                                         reference(locked, "Locked.ovq")}) +
                             "</questionFiles>");
    form->openList(birds);

    EXPECT_EQ(openSets(*form), std::vector<std::string>{birds});
    EXPECT_EQ(form->model.currentSet, 0);
    EXPECT_EQ(rootLabels(), std::vector<std::string>{"Set: Birds"});
    EXPECT_EQ(form->setRoots[0], root(0));
    EXPECT_EQ(labels(root(0)), (std::vector<std::string>{"Kept", "Missing: Gone", "Locked (read-only)"}));
    EXPECT_TRUE(root(0)->isExpanded());
    EXPECT_EQ(form->TestTree->currentItem(), root(0));
    EXPECT_EQ(TDATreeView::imageIndex(root(0)->child(0)), 2);
    EXPECT_EQ(TDATreeView::selectedImageIndex(root(0)->child(0)), 3);

    EXPECT_EQ(form->TestPages->currentWidget(), form->TestDetails);
    EXPECT_EQ(form->TestName->text(), "Birds");
    EXPECT_EQ(form->ExaminerName->text(), "") << "the marker 0 shows as nothing";
    EXPECT_EQ(form->NumberOfQuestions->text(), "7");
    EXPECT_EQ(form->TimeLimit->text(), "30");
    EXPECT_EQ(form->TimeLimitPerQ->text(), "0");
    EXPECT_TRUE(form->optionBox("isSurvey")->isChecked());
    EXPECT_FALSE(form->optionBox("ShowFeedback")->isChecked());
    EXPECT_EQ(form->model.setModified[0], 0) << "filling the settings tab is no change";
    EXPECT_FALSE(form->model.setReadOnly);
    // With one set open the file status is just its path; with more, the paths follow each other
    // with nothing between them.
    EXPECT_EQ(form->model.fileStatus.text(), birds);
    EXPECT_TRUE(messages.empty());

    // Typing: quotes are dropped and blanks tidied in the settings, the root follows the name.
    form->TestName->setText("  \"Owls\"  and  bats");
    // The leading blanks and both quotes are gone and each double blank has become one. setText
    // raises textChanged but not textEdited, so this also shows that the settings follow changes
    // made by code.
    EXPECT_EQ(getTag(form->model.setSettings[0], "TestName"), "Owls and bats");
    EXPECT_EQ(root(0)->text(0), "Set: Owls and bats");
    // The key goes in behind the "30" the edit already holds, which makes 305. It is the second
    // change after the new name, hence the count of 2 below.
    QTest::keyClicks(form->TimeLimit, "5");
    EXPECT_EQ(getTag(form->model.setSettings[0], "TimeLimit"), "305");
    EXPECT_EQ(form->model.setModified[0], 2);

    // Stored as typed, the closing tag would end the TestName field early and spoil the settings
    // text behind it. The refusal puts the old name back into the edit, and that must not count as
    // a change either: the count stays at 2.
    form->TestName->setText("Owls</TestName>");
    EXPECT_EQ(form->TestName->text(), "Owls and bats") << "the stored name comes back";
    EXPECT_EQ(root(0)->text(0), "Set: Owls and bats");
    EXPECT_EQ(messages, std::vector<std::string>{"A setting cannot hold a tag marker."});
    EXPECT_EQ(form->model.setModified[0], 2);
}

TEST_F(LightdeckSetWindow, ASetOpenedAgainBecomesCurrentInItsOwnSlot)
{
    const std::string a = set("a.ovl", "<version>2</version><TestName>First</TestName>");
    const std::string b = set("b.ovl", "<version>2</version><TestName>Second</TestName>");
    form->openList(a);
    form->openList(b);
    EXPECT_EQ(form->model.currentSet, 1);
    EXPECT_EQ(form->TestTree->currentItem(), root(1));
    EXPECT_EQ(form->TestName->text(), "Second");

    // The path is already in slot 0, so opening it takes no new slot and adds no root; it only
    // moves the current set, the tree's selection and the settings tab back to the first set.
    form->openList(a);
    EXPECT_EQ(openSets(*form), (std::vector<std::string>{a, b}));
    EXPECT_EQ(form->model.currentSet, 0);
    EXPECT_EQ(form->TestTree->currentItem(), root(0));
    EXPECT_EQ(form->TestName->text(), "First");
    EXPECT_EQ(form->model.fileStatus.text(), a + b) << "listed once each";
}

// Before, two open sets of the same test name showed the same root: which was which could only be
// told by opening each. They are told apart by folder, as the Reopen sub-menu does, while both
// are open.
TEST_F(LightdeckSetWindow, SetsOfTheSameNameAreToldApartByTheirFolders)
{
    fs::create_directories(inDocuments("spring"));
    fs::create_directories(inDocuments("autumn"));
    const std::string spring = set("spring/Birds.ovl", "<version>2</version><TestName>Birds</TestName>");
    const std::string autumn = set("autumn/Birds.ovl", "<version>2</version><TestName>Birds</TestName>");
    // A set of another name stands between the two, which shows that the folder is added only to
    // the labels that need it.
    const std::string other = set("Bats.ovl", "<version>2</version><TestName>Bats</TestName>");
    form->openList(spring);
    form->openList(other);
    EXPECT_EQ(rootLabels(), (std::vector<std::string>{"Set: Birds", "Set: Bats"}));
    form->openList(autumn);
    // Opening the third set must rewrite the label of the first as well, since that one was unique
    // until now. The folder is shown without the file name, behind two blanks.
    EXPECT_EQ(rootLabels(), (std::vector<std::string>{"Set: Birds  (" + inDocuments("spring") + ")", "Set: Bats",
                                                      "Set: Birds  (" + inDocuments("autumn") + ")"}));
    // The set opened last is current, so this closes the one from the autumn folder. The name
    // Birds is then unique again and the remaining root loses its folder.
    form->closeList();
    EXPECT_EQ(rootLabels(), (std::vector<std::string>{"Set: Birds", "Set: Bats"}));
}

// A label holding a folder, in the room a tree gives it: the folder is cut at its start as far as
// it must be, the rest kept whole; where not even that fits, the label is cut at its end.
TEST(SetLabelDelegate, ALabelTooLongForItsRoomLosesTheStartOfItsFolder)
{
    // Widths are measured with the font in use instead of being written as pixels, so the rows
    // mean the same whatever font the machine has.
    const QFontMetrics metrics(QApplication::font());
    const QString folder = QStringLiteral("/home/ann/Documents/Year 7/Birds");
    const QString label = QStringLiteral("Set: Birds  (") + folder + ")";
    // The exact width of the full label is the boundary: at this width nothing may be cut.
    const int whole = metrics.horizontalAdvance(label);
    const QString kept = QStringLiteral("Set: Birds  (");
    // The second row takes away the width of "/home/ann/", but the ellipsis needs room too, so
    // more than those ten characters must go and the text is only expected to end in "s/Year
    // 7/Birds)". The third row is given just the room for the label's start, the ellipsis and
    // "7/Birds)".
    struct Row {
        const char* what;
        QString folder;
        int width;
        QString starts, ends; // of the text shown
    } rows[] = {
        {"room enough: whole", folder, whole, label, label},
        {"a little short: the folder's start goes", folder, whole - metrics.horizontalAdvance("/home/ann/"),
         kept + QChar(0x2026), "s/Year 7/Birds)"},
        {"short: the folder's end stays", folder, metrics.horizontalAdvance(kept + QChar(0x2026) + "7/Birds)"),
         kept + QChar(0x2026), "7/Birds)"},
        {"no room for any of the folder: cut at the end", folder, metrics.horizontalAdvance("Set: Bir"), "Set", QString(QChar(0x2026))},
        {"no folder: cut at the end", QString(), whole - 20, "Set: Birds", QString(QChar(0x2026))},
    };
    for (const Row& row : rows) {
        const QString shown = SetLabelDelegate::fitted(label, row.folder, metrics, row.width);
        EXPECT_TRUE(shown.startsWith(row.starts)) << row.what << ": " << shown.toStdString();
        EXPECT_TRUE(shown.endsWith(row.ends)) << row.what << ": " << shown.toStdString();
        // The start and end checks would also pass for a text that is too long, so the width is
        // checked as well.
        EXPECT_LE(metrics.horizontalAdvance(shown), row.width) << row.what << ": " << shown.toStdString();
    }
}

// Before, at the tree's width two sets of one name read the same: their labels were cut at the end,
// in the folders' common start. Now each shows the end of its folder, and its hint the whole path.
TEST_F(LightdeckSetWindow, SetsOfTheSameNameShowTheEndsOfTheirFoldersAndTheirPathsAsHints)
{
    // The two folders share this long start and differ only in their last character, the 7 or 8 of
    // the year. A label cut at its end would lose just that.
    const std::string shared = "a folder of every year the school has had/";
    fs::create_directories(inDocuments(shared + "Year 7"));
    fs::create_directories(inDocuments(shared + "Year 8"));
    const std::string seven = set(shared + "Year 7/Birds.ovl", "<version>2</version><TestName>Birds</TestName>");
    const std::string eight = set(shared + "Year 8/Birds.ovl", "<version>2</version><TestName>Birds</TestName>");
    // The window is shown before anything is measured, because the tree's width and the rectangles
    // of its items depend on the layout.
    form->show();
    form->openList(seven);
    form->openList(eight);
    QTreeWidget& tree = *form->TestTree;
    // The rows below rely on a tree too narrow for the whole label, so the test stops here if the
    // tree has another width than the one it starts with.
    ASSERT_EQ(tree.width(), MainFormControls::initialTreeWidth);
    const auto* labels = dynamic_cast<const SetLabelDelegate*>(tree.itemDelegate());
    ASSERT_NE(labels, nullptr);
    const std::pair<int, const char*> rows[] = {{0, "7)"}, {1, "8)"}};
    for (const auto& [slot, end] : rows) {
        // Filled by hand with what the view would hand the delegate for painting: the viewport's
        // font and state, the tree itself and the rectangle of the row. The shown text is worked
        // out from this room.
        QStyleOptionViewItem option;
        option.initFrom(tree.viewport());
        option.widget = &tree;
        option.rect = tree.visualItemRect(root(slot));
        const QString shown = labels->shownText(option, tree.model()->index(slot, 0));
        EXPECT_TRUE(shown.startsWith("Set: Birds  (")) << shown.toStdString();
        EXPECT_TRUE(shown.endsWith(end)) << shown.toStdString();
        EXPECT_LT(shown.size(), root(slot)->text(0).size()) << "the tree is too narrow for the whole label";
        EXPECT_EQ(root(slot)->toolTip(0).toStdString(), slot == 0 ? seven : eight);
    }
}

TEST_F(LightdeckSetWindow, ASetInAReadOnlyFileIsMarkedOnItsRoot)
{
    // The file is locked before it is opened, since the mark on the root comes from the state
    // found then. The close query test locks its file afterwards and so gets no mark.
    const std::string locked = set("Locked.ovl", "<version>2</version><TestName>Kept</TestName>");
    ::chmod(locked.c_str(), 0444);
    form->openList(locked);
    EXPECT_TRUE(form->model.setReadOnly);
    EXPECT_EQ(rootLabels(), std::vector<std::string>{"Set: Kept (read-only)"});
}

TEST_F(LightdeckSetWindow, SetsThatAreNotOpenedAndWhatTheySay)
{
    // This set stays open through all the rows, so each refusal can be checked to leave the slots,
    // the current set and the tree as they were.
    const std::string open = set("open.ovl", "<version>2</version><TestName>Open</TestName>");
    form->openList(open);
    const std::string damaged = inDocuments("damaged.ovl");
    // The two files of plain text differ in how they start: this one, beginning with "ov2!", is
    // reported as a damaged set, while the letter to the parents below is reported as no set at
    // all.
    ASSERT_TRUE(filebytes::write(damaged, "ov2!!this is no envelope!!").ok);
    const std::string listed = set("listed.ovl", "<version>2</version>");
    const std::string page = inDocuments("page.ovl"), text = inDocuments("text.ovl"), cut = inDocuments("cut.ovl");
    // Saved under the page extension and renamed afterwards, which gives a sound page file whose
    // name alone claims to be a set.
    ASSERT_TRUE(saveOvFile("<ovQuestion><qSettings><version>2</version></qSettings></ovQuestion>", inDocuments("page.ovq")));
    fs::rename(inDocuments("page.ovq"), page);
    ASSERT_TRUE(filebytes::write(text, "Dear parents, the test is on Monday.").ok);
    const std::string whole = bytesOf(set("whole.ovl", "<version>2</version><TestName>Whole</TestName>"));
    const std::string empty = inDocuments("empty.ovl");
    ASSERT_TRUE(filebytes::write(empty, "").ok);
    // Nothing is shortened here: the middle byte is replaced by "#", which is no base64 character.
    // For 100 bytes that is bytes 0 to 49, the "#", then bytes 51 to 99, so the start and the
    // length of the file stay right and only its inside is broken.
    ASSERT_TRUE(filebytes::write(cut, whole.substr(0, whole.size() / 2) + "#" + whole.substr(whole.size() / 2 + 1)).ok);
    struct Row {
        const char* shows;
        std::string path;
        std::string message;
    };
    // The messages say in plain words what the file is, with its path: the envelope's reasons
    // ("no key of file type 1 opens it", "the base64 text is broken") mean nothing to a teacher.
    const Row rows[] = {
        {"a later version", set("newer.ovl", "<version>3</version><TestName>New</TestName>"), "Made by a newer version."},
        {"a damaged file", damaged, "This set is damaged:\r\n" + damaged},
        {"a set broken inside", cut, "This set is damaged:\r\n" + cut},
        {"a page renamed as a set", page, "This file is not a set:\r\n" + page},
        {"a text file", text, "This file is not a set:\r\n" + text},
        {"settings under ten characters", set("short.ovl", "<a>1</a>"), "This set is damaged:\r\n" + inDocuments("short.ovl")},
        {"an empty file", empty, "This set is damaged:\r\n" + empty},
        {"no file", inDocuments("gone.ovl"), "This set cannot be found:\r\n" + inDocuments("gone.ovl")},
        {"a set the editor has open", listed, "Open in the editor:\r\n" + listed},
    };
    // Plays the running editor for the row about a set the editor has open. It has to live until
    // the loop below has finished, so it stands outside the block that follows.
    platform::InstanceLock editor("ovEditorv1Running");
    {
        platform::Registry registry;
        ASSERT_TRUE(registry.openKey("Software\\Orvandel\\Editor", true));
        // The editor's list is one string of paths without separators, here a page elsewhere
        // followed by the set. The set must be recognised although it is not the first entry.
        registry.writeString("filestatus", "/elsewhere/page.ovq" + listed);
    }
    for (const Row& row : rows) {
        messages.clear();
        form->openList(row.path);
        EXPECT_EQ(openSets(*form), std::vector<std::string>{open}) << row.shows;
        EXPECT_EQ(form->model.currentSet, 0) << row.shows;
        EXPECT_EQ(form->TestTree->topLevelItemCount(), 1) << row.shows;
        ASSERT_EQ(messages.size(), 1u) << row.shows;
        // Only the start is compared, because a message may go on with more behind the path.
        EXPECT_EQ(messages[0].substr(0, row.message.size()), row.message) << row.shows;
        // The whole message is searched, its path included, so the file names used in the rows
        // must hold neither "key" nor "base64".
        EXPECT_EQ(messages[0].find("key"), std::string::npos) << row.shows << ": " << messages[0];
        EXPECT_EQ(messages[0].find("base64"), std::string::npos) << row.shows << ": " << messages[0];
    }
    EXPECT_EQ(form->model.fileStatus.text(), open);
}

// Every cut of the shipped sample list, opened as Ctrl+O or a second start opens it: each says in
// one message naming the file that the set is damaged (or, for the first few bytes, no set) and
// opens nothing, unless it still reads whole. Before, every cut of it did nothing at all.
TEST_F(LightdeckSetWindow, EveryCutOfTheSampleListSaysSo)
{
    const std::string shipped = testenv::programFolder() + "Samples/Sample test.ovl";
    const std::string bytes = bytesOf(shipped);
    const std::string name = getTag(getTag(storedText(shipped), "ovTestList"), "TestName");
    const std::string path = inDocuments("cut.ovl");
    std::size_t refused = 0;
    // Runs from the empty file to the file short of its last byte; the full length is not among
    // the cuts.
    for (std::size_t cut = 0; cut < bytes.size(); ++cut) {
        SCOPED_TRACE(cut);
        ASSERT_TRUE(filebytes::write(path, bytes.substr(0, cut)).ok);
        messages.clear();
        form->openList(path);
        if (form->model.holdsSet(0)) {
            // A cut that still opens is accepted only if the set's name came through complete. It
            // is then closed so that slot 0 is free for the next cut; whatever closing writes to
            // the file is overwritten at the start of the next round.
            EXPECT_EQ(getTag(form->model.setSettings[0], "TestName"), name);
            form->closeList();
            continue;
        }
        ++refused;
        // Below four bytes the first line of the message is taken from the message itself, so only
        // the line break and the path are really checked there. From four bytes on the message
        // must say that the set is damaged.
        ASSERT_EQ(messages.size(), 1u);
        // A file of a few bytes that do not even begin the envelope is no set at all.
        const std::string said = cut < 4 ? messages[0].substr(0, messages[0].find('\r')) : "This set is damaged:";
        EXPECT_EQ(messages[0], said + "\r\n" + path);
    }
    // Without this the test would also pass if nearly every cut opened. For a file of 1000 bytes
    // at least 501 cuts must be refused.
    EXPECT_GT(refused, bytes.size() / 2);
}

TEST_F(LightdeckSetWindow, ATwentyFirstSetIsNeitherOpenedNorCreated)
{
    // The sets fill slots 0 to 19, so the next one finds no place, whether it is opened or
    // created.
    for (int n = 0; n < MainFormModel::setLimit; ++n)
        form->openList(set("set" + std::to_string(n) + ".ovl", "<version>2</version><TestName>" + std::to_string(n) + "</TestName>"));
    ASSERT_EQ(openSets(*form).size(), 20u);
    form->openList(set("extra.ovl", "<version>2</version><TestName>Extra</TestName>"));
    bool asked = false;
    // The hook notes that a dialog was run and, through the value of the assignment, answers it as
    // accepted. A flag still false shows that newList gives up before it asks for a name.
    DialogComponent::setExecuteHook([&](DialogComponent&) { return asked = true; });
    form->newList();
    EXPECT_FALSE(asked) << "no name is asked for";
    // One message comes from openList and one from newList.
    EXPECT_EQ(messages, std::vector<std::string>(2, "All twenty places are taken."));
    EXPECT_EQ(openSets(*form).size(), 20u);
    EXPECT_EQ(form->model.currentSet, 19);
    EXPECT_EQ(form->TestTree->topLevelItemCount(), 20);
}

TEST_F(LightdeckSetWindow, ClosingWritesTheSetAndTheOneBeforeItBecomesCurrent)
{
    const std::string a = set("a.ovl", "<version>2</version><TestName>A</TestName>");
    const std::string b = set("b.ovl", "<version>2</version><TestName>B</TestName>");
    const std::string c = set("c.ovl", "<version>2</version><TestName>C</TestName>");
    for (const std::string& path : {a, b, c})
        form->openList(path);

    form->closeList();
    EXPECT_EQ(openSets(*form), (std::vector<std::string>{a, b}));
    EXPECT_EQ(rootLabels(), (std::vector<std::string>{"Set: A", "Set: B"}));
    // The list of roots runs parallel to the slots: the roots of the remaining sets stay with
    // their slots and the freed entry becomes null, so nothing points at the deleted node.
    EXPECT_EQ(form->setRoots[1], root(1));
    EXPECT_EQ(form->setRoots[2], nullptr);
    EXPECT_EQ(form->model.currentSet, 1);
    EXPECT_EQ(form->TestTree->currentItem(), root(1));
    EXPECT_EQ(form->TestName->text(), "B");
    EXPECT_EQ(getTag(storedText(c), "creationdate"), "20110305143007") << "closing writes the set, changed or not";
    EXPECT_EQ(form->model.recentFiles[0], c) << "a set written comes first among the recent sets";
    EXPECT_EQ(form->model.fileStatus.text(), a + b);

    // Set directly in the model, so that the first of two sets is closed. The second then has to
    // move from slot 1 to slot 0 in the slots and in the list of roots alike.
    form->model.currentSet = 0;
    form->closeList();
    EXPECT_EQ(openSets(*form), std::vector<std::string>{b});
    EXPECT_EQ(form->setRoots[0], root(0));
    EXPECT_EQ(form->model.currentSet, 0) << "the first set is current when none stood before";
    EXPECT_EQ(form->TestName->text(), "B");
    EXPECT_FALSE(form->model.updatingControls);
}

// The close query used to decide by the current set's read-only flag: a read-only current set
// kept every other changed set from being saved, and a writable one let read-only sets be
// written over.
TEST_F(LightdeckSetWindow, TheCloseQuerySavesEveryChangedWritableSetAndNoReadOnlyOne)
{
    for (const bool readOnlyCurrent : {true, false}) {
        // This window replaces the one from SetUp and has none of its texts, so the two that the
        // expected message is made of are set again.
        form = makeMainForm();
        form->model.messageText[settexts::notWritten] = "This set could not be written:";
        form->model.messageText[settexts::readOnly] = "read-only";
        messages.clear();
        // Each round works on files of its own, because the first round leaves its locked file
        // read-only and writing the next set over it could fail.
        const std::string prefix = readOnlyCurrent ? "current-" : "other-";
        const std::string a = set(prefix + "a.ovl", "<version>2</version><TestName>A</TestName>");
        const std::string b = set(prefix + "b.ovl", "<version>2</version><TestName>B</TestName>");
        const std::string locked = set(prefix + "locked.ovl", "<version>2</version><TestName>L</TestName>");
        const std::string unchanged = set(prefix + "unchanged.ovl", "<version>2</version><TestName>U</TestName>");
        for (const std::string& path : {a, b, locked, unchanged})
            form->openList(path);
        // Slots 0 to 2 count as changed, among them the locked set in slot 2; slot 3 stays
        // unchanged and serves to show that closing does not write everything.
        for (int slot = 0; slot < 3; ++slot)
            form->model.setModified[slot] = 1;
        ::chmod(locked.c_str(), 0444); // after opening: its root shows no mark
        const std::string lockedBytes = bytesOf(locked), unchangedBytes = bytesOf(unchanged);
        // Slot 2 is the read-only set and slot 0 a writable one. Which of them is current must
        // make no difference to what gets saved.
        form->model.currentSet = readOnlyCurrent ? 2 : 0;

        form->close();
        EXPECT_EQ(getTag(storedText(a), "creationdate"), "20110305143007") << prefix;
        EXPECT_EQ(getTag(storedText(b), "creationdate"), "20110305143007") << prefix;
        EXPECT_EQ(bytesOf(locked), lockedBytes) << prefix;
        EXPECT_EQ(bytesOf(unchanged), unchangedBytes) << prefix << "a set without changes is not written";
        // The entries not named are zero. The two writable sets are saved and count as unchanged,
        // while the locked one keeps its count because its change is still in no file.
        EXPECT_EQ(form->model.setModified, (std::array<int, 20>{0, 0, 1}));
        EXPECT_EQ(messages, std::vector<std::string>{"This set could not be written:\r\n" + locked + " (read-only)"}) << prefix;
    }
}

TEST_F(LightdeckSetWindow, ASetWhoseFolderIsGoneReportsWhyAndStaysChanged)
{
    fs::create_directory(inDocuments("moving"));
    const std::string moving = set("moving/set.ovl", "<version>2</version><TestName>M</TestName>");
    form->openList(moving);
    form->TestName->setText("Changed");
    // Removed after opening, so the set is sound in the window and only the writing can fail.
    fs::remove_all(inDocuments("moving"));
    form->saveList(0);
    ASSERT_EQ(messages.size(), 1u);
    const std::string said = "This set could not be written:\r\n" + moving + "\r\n";
    EXPECT_EQ(messages[0].substr(0, said.size()), said);
    EXPECT_GT(messages[0].size(), said.size()) << "the reason follows";
    // The count must survive the failure: reset to 0, the set would pass for saved and the close
    // query would leave it out.
    EXPECT_EQ(form->model.setModified[0], 1);
    // The entry is still empty after openList too, so opening alone does not put a set among the
    // recent ones.
    EXPECT_EQ(form->model.recentFiles[0], "") << "a set not written is no recent set";
}

TEST_F(LightdeckSetWindow, ANewSetGetsAFolderOfItsOwnAndIsNamedAfterItsFile)
{
    form->openList(set("first.ovl", "<version>2</version><TestName>First</TestName>"));
    form->model.lastSetFolder = inDocuments("");
    QString proposed, startFolder;
    // The hook first keeps what the dialog was given to propose, then answers with a file of its
    // own. The captured variables are locals of this test, so the hook is only usable while it
    // runs.
    DialogComponent::setExecuteHook([&](DialogComponent& dialog) {
        proposed = dialog.fileName;
        startFolder = dialog.initialDir;
        dialog.fileName = QString::fromStdString(inDocuments("Birds.ovs"));
        return true;
    });
    form->newList();

    EXPECT_EQ(proposed, "Set2") << "the word for a set and the slot's number";
    EXPECT_EQ(startFolder.toStdString(), inDocuments(""));
    // The chosen Birds.ovs names both the folder and the file: the set is made as Birds/Birds.ovl
    // beside the place chosen, with the extension of a set.
    const std::string birds = inDocuments("Birds/Birds.ovl");
    EXPECT_EQ(openSets(*form), (std::vector<std::string>{inDocuments("first.ovl"), birds}));
    EXPECT_EQ(form->model.currentSet, 1);
    // The folder remembered is the one chosen in the dialog, not the new one made for the set;
    // otherwise each further set would be proposed inside the last one's folder.
    EXPECT_EQ(form->model.lastSetFolder, inDocuments(""));
    EXPECT_EQ(rootLabels(), (std::vector<std::string>{"Set: First", "Set: Birds"}));
    EXPECT_EQ(form->TestTree->currentItem(), root(1));
    EXPECT_EQ(form->TestName->text(), "Birds");
    EXPECT_EQ(getTag(storedText(birds), "TestName"), "Birds");
    EXPECT_EQ(getTag(storedText(birds), "creator"), "ld3") << "the settings of a new set";
    EXPECT_EQ(form->model.setModified[1], 0);
    EXPECT_EQ(form->model.recentFiles[0], birds);
    EXPECT_EQ(form->model.fileStatus.text(), inDocuments("first.ovl") + birds);
    EXPECT_TRUE(messages.empty());
}

// A first start proposed the desktop folder for a new set, and without one the set could not be
// written: it stayed in the tree, greyed, and could not be closed. The proposal is a folder that
// exists: the desktop, else the documents folder, else the home folder.
TEST_F(LightdeckSetWindow, ANewSetIsProposedInAFolderThatExists)
{
    const QTemporaryDir home;
    const std::string homeFolder = home.path().toStdString();
    // Both variables are kept because the standard folders depend on both: Qt reads the user's own
    // folder settings from the configuration folder, and these could lead the desktop away from
    // the temporary home.
    const QByteArray oldHome = qgetenv("HOME"), oldConfig = qgetenv("XDG_CONFIG_HOME");
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (home.path() + "/.config").toLocal8Bit());
    const struct {
        const char* made; // the folder made in the home folder before, "" for none
        std::string proposed;
    } rows[] = {
        {"", homeFolder},
        {"Documents", homeFolder + "/Documents"},
        {"Desktop", homeFolder + "/Desktop"},
    };
    // The order of the rows matters, since each folder stays for the rows after it. In the last
    // one Documents and Desktop both exist, which shows that the desktop goes first.
    for (const auto& row : rows) {
        if (*row.made)
            fs::create_directory(homeFolder + "/" + row.made);
        EXPECT_EQ(form->proposedFolder(inDocuments("gone")), row.proposed) << row.made;
        EXPECT_EQ(form->proposedFolder(inDocuments("")), inDocuments("")) << "a remembered folder that exists";
    }
    form->model.lastSetFolder = inDocuments("gone");
    QString startFolder;
    DialogComponent::setExecuteHook([&](DialogComponent& dialog) {
        startFolder = dialog.initialDir;
        // Accepts the proposal as it stands: Set1 in the desktop folder becomes Desktop/Set1.ovs,
        // and from that the set Desktop/Set1/Set1.ovl.
        dialog.fileName = QDir(dialog.initialDir).filePath(dialog.fileName + ".ovs");
        return true;
    });
    form->newList();
    // Put back before the checks on the new set, so that tests run later in this process see the
    // real home again.
    qputenv("HOME", oldHome);
    // A variable that was not set before is removed instead of being set to nothing.
    oldConfig.isNull() ? qunsetenv("XDG_CONFIG_HOME") : qputenv("XDG_CONFIG_HOME", oldConfig);
    EXPECT_EQ(startFolder.toStdString(), homeFolder + "/Desktop");
    const std::string made = homeFolder + "/Desktop/Set1/Set1.ovl";
    EXPECT_EQ(openSets(*form), std::vector<std::string>{made});
    EXPECT_EQ(getTag(storedText(made), "TestName"), "Set1");
    form->closeList();
    EXPECT_TRUE(openSets(*form).empty()) << "the new set closes";
    EXPECT_TRUE(messages.empty()) << messages.front();
}

// The set's folder is made with every folder above it; a set that cannot be made is reported and
// leaves nothing behind: no slot, no node in the tree, no folder, no recent set.
TEST_F(LightdeckSetWindow, ANewSetIsWrittenBeforeItJoinsTheTreeOrIsReported)
{
    form->openList(set("first.ovl", "<version>2</version><TestName>First</TestName>"));
    // Neither "Year 7" nor "Spring" exists yet, so three folders have to be made, the set's own
    // included.
    chosenFile = inDocuments("Year 7/Spring/Birds.ovs");
    form->newList();
    const std::string birds = inDocuments("Year 7/Spring/Birds/Birds.ovl");
    EXPECT_EQ(openSets(*form), (std::vector<std::string>{inDocuments("first.ovl"), birds}));
    EXPECT_EQ(getTag(storedText(birds), "TestName"), "Birds");
    // The text behind the check is only evaluated when the check fails, and then there is a first
    // message to show.
    EXPECT_TRUE(messages.empty()) << messages.front();

    // A folder cannot be made below a plain file, so making the set fails here without any change
    // of access rights.
    const std::string blocker = inDocuments("notes.txt");
    ASSERT_TRUE(filebytes::write(blocker, "a file where a folder would be").ok);
    const std::vector<std::string> recent(form->model.recentFiles.begin(), form->model.recentFiles.end());
    const std::string status = form->model.fileStatus.text();
    // Creating Birds made slot 1 current. Going back to slot 0 makes it visible if the failed
    // attempt moves the current set.
    form->model.currentSet = 0;
    chosenFile = blocker + "/Fish.ovs";
    form->newList();
    const std::string fish = blocker + "/Fish/Fish.ovl";
    ASSERT_EQ(messages.size(), 1u);
    const std::string said = "This set could not be made:\r\n" + fish + "\r\n";
    EXPECT_EQ(messages[0].substr(0, said.size()), said);
    EXPECT_GT(messages[0].size(), said.size()) << "the reason follows";
    EXPECT_EQ(openSets(*form), (std::vector<std::string>{inDocuments("first.ovl"), birds}));
    EXPECT_EQ(rootLabels(), (std::vector<std::string>{"Set: First", "Set: Birds"}));
    EXPECT_EQ(form->model.currentSet, 0) << "the set current before stays current";
    EXPECT_EQ(std::vector<std::string>(form->model.recentFiles.begin(), form->model.recentFiles.end()), recent);
    EXPECT_EQ(form->model.fileStatus.text(), status);
}

// The dialog asked only about the name typed, so a set of that name in the folder built from it
// was written over without a word.
TEST_F(LightdeckSetWindow, ANewSetAsksBeforeItReplacesASetOfItsNameAndNoKeepsIt)
{
    fs::create_directory(inDocuments("Birds"));
    const std::string birds = set("Birds/Birds.ovl", "<version>2</version><TestName>Old birds</TestName>");
    const std::string before = bytesOf(birds);
    // There is no Birds.ovl at the place chosen; the set at risk lies one folder deeper, in the
    // path made from the name. The question must therefore name that path and not the one from the
    // dialog.
    chosenFile = inDocuments("Birds.ovl");

    answer = TovDlg::mrNo;
    form->newList();
    EXPECT_EQ(messages, std::vector<std::string>{"Replace this set?\r\n" + birds});
    EXPECT_EQ(bytesOf(birds), before);
    EXPECT_TRUE(openSets(*form).empty());
    EXPECT_EQ(form->TestTree->topLevelItemCount(), 0);
    EXPECT_EQ(form->model.currentSet, -1);

    // The same choice again, now answered with yes: the stored name changes from "Old birds" to
    // "Birds", which shows that the file was really replaced.
    answer = TovDlg::mrYes;
    form->newList();
    EXPECT_EQ(openSets(*form), std::vector<std::string>{birds});
    EXPECT_EQ(getTag(storedText(birds), "TestName"), "Birds");

    // An empty choice stands for a cancelled dialog.
    chosenFile.clear();
    form->newList();
    EXPECT_EQ(openSets(*form), std::vector<std::string>{birds}) << "a cancelled dialog creates nothing";
}

// Adds what a conversion needs to the fixture for sets: the page templates in the program folder
// of the test and the texts that the conversion asks, reports and names its pages with.
class LightdeckOldSets : public LightdeckSetWindow {
protected:
    void SetUp() override
    {
        LightdeckSetWindow::SetUp();
        // The templates are copied into the test's own program folder, so a test can delete them
        // without touching the shipped ones.
        copyFolder(QString::fromStdString(testenv::programFolder()) + "SimpleTemplates",
                   QString::fromStdString(programPath("SimpleTemplates")));
        const std::pair<int, const char*> texts[] = {
            {46, "Question"}, {48, "Convert this old set?"}, {51, "There are no conversion templates."},
            {57, "Answer"},   {56, "Converting questions"},  {146, "This set's path cannot be used:"}};
        for (const auto& [n, text] : texts)
            form->model.messageText[n] = text;
    }

    // Writes an old set with two questions of different types, the second with the answer Paris,
    // which the conversion test looks for afterwards. The check is an EXPECT because gtest's
    // ASSERT macros can only be used in functions that return nothing.
    std::string oldSet()
    {
        const std::string path = inDocuments("Old.ovs");
        EXPECT_TRUE(saveOvFile("<TestName>Old quiz</TestName><ExaminerName>0</ExaminerName><questionFiles>"
                               "<question1><qType>0</qType><Title>Two?</Title><Text1>1</Text1><Text2>2</Text2></question1>"
                               "<question2><qType>7</qType><Title>Capital?</Title><a10>Paris</a10></question2>"
                               "</questionFiles>",
                               path));
        return path;
    }
};

TEST_F(LightdeckOldSets, AnOldSetIsConvertedWithThisProgramsTextsAndOpenedAsASet)
{
    form->openList(oldSet());
    EXPECT_EQ(messages, std::vector<std::string>{"Convert this old set?\r\n" + inDocuments("Old.ovs")})
        << "the question names the set";
    // Old.ovs stays where it is, and the converted set gets a folder named after it, with its
    // pages as files beside the list.
    const std::string converted = inDocuments("Old/Old.ovl");
    EXPECT_EQ(openSets(*form), std::vector<std::string>{converted});
    EXPECT_EQ(rootLabels(), std::vector<std::string>{"Set: Old quiz"});
    // Two old questions give three pages: the conversion puts a start page before them, and the
    // numbering of the questions begins behind it.
    EXPECT_EQ(labels(root(0)), (std::vector<std::string>{"Start", "Question 1", "Question 2"}));
    EXPECT_TRUE(fs::exists(inDocuments("Old/Question 2.ovq")));
    EXPECT_NE(getTag(ovOpen(inDocuments("Old/Question 2.ovq")), "fAnswers").find("Paris"), std::string::npos)
        << "the answer field was found by this program's word for it";
    EXPECT_EQ(getTag(form->model.setSettings[0], "creator"), "ld3") << "the settings of this program's new sets";
    EXPECT_FALSE(form->forms.ovProg->isVisible());
}

TEST_F(LightdeckOldSets, AConversionThatStopsSaysSoInThisProgramsWords)
{
    // The set itself is sound; only the templates are gone. That is reported after the user has
    // agreed to convert, so two messages are expected and no set is opened.
    fs::remove_all(programPath("SimpleTemplates"));
    form->openList(oldSet());
    EXPECT_EQ(messages, (std::vector<std::string>{"Convert this old set?\r\n" + inDocuments("Old.ovs"),
                                                  "There are no conversion templates."}));
    EXPECT_TRUE(openSets(*form).empty());

    messages.clear();
    // A path with angle brackets would read as a tag once it stood in the tagged text of a set, so
    // it is refused by its name, whatever the file holds.
    const std::string marked = inDocuments("a<b>.ovs");
    ASSERT_TRUE(saveOvFile("<TestName>x</TestName>", marked));
    form->openList(marked);
    EXPECT_EQ(messages, std::vector<std::string>{"This set's path cannot be used: " + marked}) << "nothing asked first";
}

// Looked at by eye: two sets in the tree, the second current with its settings on the tab.
TEST_F(LightdeckSetWindow, ScreenshotOfTwoSetsInTheTree)
{
    const std::string q1 = inDocuments("Which bird sings.ovq"), q2 = inDocuments("Nests.ovq");
    writePage(q1);
    writePage(q2);
    form->openList(set("birds.ovl", "<version>2</version><TestName>Birds</TestName><questionFiles>" +
                                        references({reference(q1, "Which bird sings.ovq"), reference(q2, "Nests.ovq")}) +
                                        "</questionFiles>"));
    // The second set shares the page Nests with the first and refers to Oak, which is not written,
    // so the picture also shows a missing page. As an exam it has some of its option boxes greyed.
    form->openList(set("trees.ovl", "<version>2</version><TestName>Trees of Europe</TestName><ExaminerName>Ann Example"
                                    "</ExaminerName><NumberOfQuestions>10</NumberOfQuestions><TimeLimit>20</TimeLimit>"
                                    "<ShowFeedback>1</ShowFeedback><isExam>1</isExam><questionFiles>" +
                                        references({reference(q2, "Nests.ovq"), reference(inDocuments("Oak.ovq"), "Oak.ovq")}) +
                                        "</questionFiles>"));
    form->show();
    QApplication::processEvents();
    // The test itself only checks that the picture could be kept; how the window looks is left to
    // the person viewing it.
    EXPECT_TRUE(keepPicture(form->grab(), "lightdeck-sets.png"));
}

} // namespace
