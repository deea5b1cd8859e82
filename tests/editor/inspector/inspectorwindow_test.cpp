// The inspector window on the offscreen platform, with a fake main window and the editor's page
// window (TestPageHost), which records every changeSetting.
#include "buttontabsheet.h"
#include "feedbacktabsheet.h"
#include "inspectorwindowfixture.h"
#include "pagecontrol.h"
#include "questiontabsheet.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QTest>

namespace {

using Change = TestPageHost::ChangedSetting;

} // namespace

// Readable failures.
void PrintTo(const TestPageHost::ChangedSetting& change, std::ostream* out)
{
    *out << change.tag << "=" << change.value << (change.all ? " (all)" : "");
}

namespace {

TEST_F(InspectorWindowTest, KeyFiltersSwallowRefusedKeys)
{
    struct Case {
        const char* control;
        const char* before;
        const char* typed;
        const char* after;
    };
    // In the second case the point is refused because 2.5 already has one, while the 5 after it
    // still arrives: 2.55. In the third the first point is taken and the last is not. xSnap keeps
    // both minus signs, so the filter does not ask whether the whole text is a number.
    const Case cases[] = {
        {"xSnap", "", "a\"-1-", "-1-"},
        {"buttonMarkIfSelected", "2.5", ".5", "2.55"},
        {"buttonMarkIfSelected", "", "-.5.", "-.5"},
        {"textName", "", "ab\"c", "abc"},
        {"FieldLeft", "12", "x9", "129"},
    };
    for (const Case& c : cases) {
        auto* edit = static_cast<QLineEdit*>(focus(c.control));
        // setText puts the earlier text in without key events; the typed characters alone pass the
        // filter, one key at a time.
        edit->setText(QString::fromLatin1(c.before));
        edit->end(false);
        QTest::keyClicks(edit, QString::fromLatin1(c.typed));
        EXPECT_EQ(edit->text().toStdString(), c.after) << c.control;
    }
}

TEST_F(InspectorWindowTest, NumberEditsSendOnlyAChangedTextOnLeaving)
{
    auto* snap = focus("xSnap");
    QTest::keyClicks(snap, "-1-");
    // ySnap is entered and left with the same text, so it is missing from the expected changes,
    // which stand in the order in which the edits were left.
    focus("ySnap");
    auto* left = focus("textLeft");
    static_cast<QLineEdit*>(left)->setText("40");
    focus("textTop"); // an edit left without typing: its text is what it had on entering
    auto* name = static_cast<QLineEdit*>(focus("textName"));
    name->setText("Title");
    focus("textLeft");
    EXPECT_EQ(host->changedSettings,
              (std::vector<Change>{{"xSnap", "-1-", false}, {"textLeft", "40", false}, {"textName", "Title", false}}));
    host->changedSettings.clear();
    // textLeft still has the focus here and holds 40 since before it was entered, so moving on
    // sends nothing for it.
    focus("textName");
    focus("textLeft"); // unchanged free text is sent again; the unchanged number is not
    focus("textTop");
    EXPECT_EQ(host->changedSettings, (std::vector<Change>{{"textName", "Title", false}}));
}

TEST_F(InspectorWindowTest, EnterSendsToEveryObjectOnceAndBlankNamesBecomeTheEmptyValue)
{
    auto* name = focus("FeedbackName");
    // Return sends the blank name for all objects and takes the focus away. That loss of focus
    // must not send the name a second time, which is why the list holds exactly one change.
    QTest::keyClick(name, Qt::Key_Return);
    EXPECT_FALSE(name->hasFocus());
    EXPECT_EQ(host->changedSettings, (std::vector<Change>{{"FeedbackName", "-empty45646-", true}}));
    // Leaving by Tab sends the same blank name with all unset. The list was not cleared, so the
    // change from Return still stands before it.
    focus("FeedbackName");
    QTest::keyClick(name, Qt::Key_Tab);
    EXPECT_EQ(host->changedSettings,
              (std::vector<Change>{{"FeedbackName", "-empty45646-", true}, {"FeedbackName", "-empty45646-", false}}));

    host->changedSettings.clear();
    auto* left = static_cast<QLineEdit*>(focus("FeedbackLeft"));
    // The blank before the 7 does not reach the sent value, and the keypad's Key_Enter works like
    // Key_Return.
    QTest::keyClicks(left, " 7");
    QTest::keyClick(left, Qt::Key_Enter);
    EXPECT_EQ(host->changedSettings, (std::vector<Change>{{"FeedbackLeft", "7", true}}));
}

TEST_F(InspectorWindowTest, EnterInAResultsMemoCleansItAndSendsOnLeaving)
{
    auto* memo = static_cast<QPlainTextEdit*>(focus("FieldResultsText"));
    // Return adds no line to the memo: the quotes go, runs of blanks shrink to one and the ends
    // are trimmed. Unlike Enter in the line edits above, it sends with all unset.
    memo->setPlainText("  say  \"well\"   done ");
    QTest::keyClick(memo, Qt::Key_Return);
    EXPECT_EQ(memo->toPlainText().toStdString(), "say well done");
    EXPECT_EQ(host->changedSettings, (std::vector<Change>{{"FieldResultsText", "say well done", false}}));
}

TEST_F(InspectorWindowTest, CheckBoxesSendTheirStateButAGreyedBoxNothing)
{
    auto* box = static_cast<QCheckBox*>(focus("ShapeTransparent"));
    box->setCheckState(Qt::PartiallyChecked);
    // The point lies over the box itself, 6 pixels in at mid height. A click without a position
    // goes to the middle of the widget, which may lie beyond the part that reacts.
    const QPoint indicator(6, box->height() / 2);
    QTest::mouseClick(box, Qt::LeftButton, {}, indicator);
    EXPECT_EQ(box->checkState(), Qt::PartiallyChecked);
    EXPECT_TRUE(host->changedSettings.empty());
    // Setting the state from code sends nothing; the expected list holds the two clicks that
    // follow and no more.
    box->setCheckState(Qt::Unchecked);
    QTest::mouseClick(box, Qt::LeftButton, {}, indicator);
    QTest::mouseClick(box, Qt::LeftButton, {}, indicator);
    EXPECT_EQ(host->changedSettings,
              (std::vector<Change>{{"ShapeTransparent", "1", false}, {"ShapeTransparent", "0", false}}));
}

TEST_F(InspectorWindowTest, ListsSendTheIndexOrTheTextOfTheChosenEntry)
{
    window->fillStyleLists();
    auto* layer = window->controlAs<QComboBox>("ShapeLayer");
    // Qt emits activated for a choice by the user and not for setCurrentIndex, so the test emits
    // it itself. The layer then goes out as its index, the style as the text of its entry.
    layer->setCurrentIndex(4);
    emit layer->activated(4);
    auto* style = window->controlAs<QComboBox>("TextStyle");
    style->setCurrentIndex(1);
    emit style->activated(1);
    EXPECT_EQ(host->changedSettings,
              (std::vector<Change>{{"ShapeLayer", "4", false}, {"TextStyle", "text 44", false}}));
}

TEST_F(InspectorWindowTest, NothingIsSentWithoutAnActivePageWindow)
{
    // The inspector's own pageWindow stays set from SetUp. That the main window has no active page
    // is enough to stop both ways of sending, the Return key and the direct call.
    mainWindow.activePage = nullptr;
    auto* name = focus("textName");
    QTest::keyClick(name, Qt::Key_Return);
    window->applyInspectorValue("textName", "x");
    EXPECT_TRUE(host->changedSettings.empty());
}

TEST_F(InspectorWindowTest, DeactivationSendsThePendingEdit)
{
    focus("FeedbackName");
    window->FormDeactivate();
    focus("MenuName");
    // Drops what FeedbackName has sent so far. The next deactivation finds MenuName unchanged and
    // sends nothing, so the list ends up with Colours alone.
    host->changedSettings.clear();
    window->FormDeactivate();
    static_cast<QLineEdit*>(window->control("MenuName"))->setText("Colours");
    window->FormDeactivate();
    EXPECT_EQ(host->changedSettings, (std::vector<Change>{{"MenuName", "Colours", false}}));
    focus("FeedbackName");
    // Cleared again so that nothing from leaving MenuName is counted. FeedbackName has not changed
    // since it got the focus and is sent all the same, unlike the unchanged MenuName above.
    host->changedSettings.clear();
    window->FormDeactivate();
    EXPECT_EQ(host->changedSettings, (std::vector<Change>{{"FeedbackName", "-empty45646-", false}}));
}

TEST_F(InspectorWindowTest, EachLetterBringsItsTab)
{
    const std::pair<const char*, const char*> letters[] = {
        {"a", "AnimationTab"}, {"b", "ButtonTab"}, {"d", "DragTab"},   {"f", "FieldTab"},
        {"m", "MenuTab"},      {"p", "PictureTab"}, {"s", "ShapeTab"}, {"t", "TextTab"},
        {"v", "VideoTab"},     {"y", "FeedbackTab"}, {"q", "QuestionTab"}};
    for (const auto& [letter, tab] : letters) {
        window->showInspectorTab(letter);
        EXPECT_EQ(currentTab(), tab) << letter;
        const int index = window->Pages->currentIndex();
        EXPECT_TRUE(window->Pages->isTabVisible(index));
        EXPECT_TRUE(window->Pages->page(index)->isEnabled());
    }
    // Neither e nor the empty text belongs to a tab, so the shape tab shown first has to stay in
    // front.
    window->showInspectorTab("s");
    window->showInspectorTab("e");
    window->showInspectorTab("");
    EXPECT_EQ(currentTab(), "ShapeTab");
}

TEST_F(InspectorWindowTest, HidingATabBringsThePageTabAndEmptiesItsGrid)
{
    struct Case {
        const char* letter;
        void (TInspector::*hide)();
        const char* grid;
    };
    // The member pointers let one loop drive the four hide methods. The text tab has no answers
    // grid, hence its null pointer and the early continue below.
    const Case cases[] = {{"d", &TInspector::hideDragTab, "DragTargetGrid"},
                          {"f", &TInspector::hideFieldTab, "FieldTargetGrid"},
                          {"m", &TInspector::hideMenuTab, "MenuTargetGrid"},
                          {"t", &TInspector::hideTextTab, nullptr}};
    for (const Case& c : cases) {
        window->showInspectorTab(c.letter);
        // The index is taken while the tab is in front, because hiding the tab makes the page tab
        // the current one.
        const int index = window->Pages->currentIndex();
        if (c.grid) {
            // The three cells mark how far the emptying reaches: rows 3 and 100 are cleared, while
            // row 101 keeps its text.
            window->setAnswersGridCell(c.letter, 3, 0, "Paris");
            window->setAnswersGridCell(c.letter, 100, 1, "2");
            window->setAnswersGridCell(c.letter, 101, 0, "kept");
        }
        (window.get()->*c.hide)();
        EXPECT_EQ(currentTab(), "QuestionTab");
        EXPECT_FALSE(window->Pages->isTabVisible(index));
        if (!c.grid)
            continue;
        const auto* grid = window->controlAs<QTableWidget>(c.grid);
        EXPECT_EQ(grid->item(3, 0)->text(), "");
        EXPECT_EQ(grid->item(100, 1)->text(), "");
        EXPECT_EQ(grid->item(101, 0)->text(), "kept");
    }
}

TEST_F(InspectorWindowTest, ClearingThePageTabGreysItAndShowingItBringsItBack)
{
    static_cast<QPlainTextEdit*>(window->control("ResultsText"))->setPlainText("Well done");
    window->clearPageSettings();
    EXPECT_FALSE(window->QuestionTab->isEnabled());
    EXPECT_FALSE(window->control("bgColour")->isEnabled());
    // An index of -1 means no selection in Qt, so the list no longer shows the choice of the
    // cleared page.
    EXPECT_EQ(window->controlAs<QComboBox>("numSelections")->currentIndex(), -1);
    EXPECT_TRUE(static_cast<QPlainTextEdit*>(window->control("ResultsText"))->toPlainText().isEmpty());
    window->showInspectorTab("q");
    EXPECT_TRUE(window->QuestionTab->isEnabled());
    EXPECT_TRUE(window->control("bgColour")->isEnabled());
}

TEST_F(InspectorWindowTest, ClearingTheFeedbackTabEmptiesAndDisablesTheBoxFields)
{
    window->showInspectorTab("y");
    static_cast<QLineEdit*>(window->control("FeedbackName"))->setText("Box 1");
    window->clearFeedbackTab();
    EXPECT_EQ(currentTab(), "QuestionTab");
    // Unlike the hide methods, clearing leaves the tab itself visible; its fields are emptied and
    // disabled instead.
    EXPECT_TRUE(window->Pages->isTabVisible(window->Pages->indexOf(window->FeedbackTab)));
    EXPECT_TRUE(static_cast<QLineEdit*>(window->control("FeedbackName"))->text().isEmpty());
    for (const char* name : {"FeedbackName", "FeedbackColor", "FeedbackAudioAbsAdd", "FeedbackSubStyleLabel"})
        EXPECT_FALSE(window->control(name)->isEnabled()) << name;
}

TEST_F(InspectorWindowTest, PlacingAgainLeavesOneEntryPerFont)
{
    // If the font lists were filled without being emptied first, the second call would list the
    // fonts twice and the counts below would be too high.
    window->positionInspector();
    window->positionInspector();
    const int fonts = static_cast<int>(QFontDatabase::families().size());
    for (const char* list : {"FontName", "MenuFontName", "FieldFontName", "DragFontName"})
        EXPECT_EQ(window->controlAs<QComboBox>(list)->count(), fonts) << list;
    EXPECT_EQ(window->size(), QSize(206, 570));
}

TEST_F(InspectorWindowTest, PasteboardDropsReachTheFieldOrTheAnswersGrid)
{
    // The focus has to come before the text is put on the pasteboard: entering an edit empties the
    // pasteboard, and the release would then have nothing to drop.
    auto* name = focus("FieldName");
    mainWindow.pasteboard = "Answer";
    // The drop is sent at once, without the edit being left, and uses up the pasteboard.
    QTest::mouseRelease(name, Qt::LeftButton);
    EXPECT_EQ(static_cast<QLineEdit*>(name)->text(), "Answer");
    EXPECT_EQ(host->changedSettings, (std::vector<Change>{{"FieldName", "Answer", false}}));
    EXPECT_EQ(mainWindow.pasteboard, "");

    mainWindow.pasteboard = "Paris\r\nLondon";
    // A table receives its mouse events through its viewport, so the release goes there. The page
    // window gets the drop as a pasteTargetList call that names the grid.
    QTest::mouseRelease(window->controlAs<QTableWidget>("FieldTargetGrid")->viewport(), Qt::LeftButton);
    EXPECT_EQ(host->calls.back(), "pasteTargetList FieldTargetGrid");
    EXPECT_EQ(mainWindow.pasteboard, "");

    mainWindow.pasteboard = "Dropped";
    focus("DragName"); // entering an edit drops the carried text
    EXPECT_EQ(mainWindow.pasteboard, "");
    mainWindow.pasteboard = "Dropped";
    window->FormMouseDown();
    EXPECT_EQ(mainWindow.pasteboard, "");
}

TEST_F(InspectorWindowTest, ListsFromTheProgramFolder)
{
    QTemporaryDir program;
    const std::string folder = program.path().toStdString();
    platform::setProgramFolder(folder);
    // The folder abc is too short for a style name and a-file is no folder, so abcd alone joins
    // the three fixed entries.
    std::filesystem::create_directories(folder + "/buttons/abc");
    std::filesystem::create_directories(folder + "/buttons/abcd");
    writeFile(folder + "/buttons/a-file", "x");
    // The first line lacks its second tab and is skipped. SVGA and the 60 wide sizes make 61, of
    // which 50 are kept: SVGA and wide 0 to wide 48. With the fixed entry in front the list has
    // 51.
    std::string sizes = "800\t600\n800\t600\tSVGA\n";
    for (int i = 0; i < 60; ++i)
        sizes += std::to_string(1000 + i) + "\t700\twide " + std::to_string(i) + "\n";
    writeFile(folder + "/Settings/ScreenSizes.txt", sizes);
    mainWindow.names = {"Blue", "Comic"};

    window->fillInspectorLists();
    EXPECT_EQ(entries("ButtonStyle"), (QStringList{"text 471", "text 44", "text 45", "abcd"}));
    const QStringList pageSizes = entries("windowSize");
    ASSERT_EQ(pageSizes.size(), 51);
    EXPECT_EQ(pageSizes[0], "text 44");
    EXPECT_EQ(pageSizes[1], "SVGA");
    EXPECT_EQ(pageSizes[50], "wide 48");
    // pageSize takes the index in the list: entry 0 is the fixed one with the width -1, entry 50
    // is 1000 + 48 = 1048, and an index past the end yields no size.
    EXPECT_EQ(window->pageSize(0)->width, -1);
    EXPECT_EQ(window->pageSize(1)->width, 800);
    EXPECT_EQ(window->pageSize(50)->width, 1048);
    EXPECT_FALSE(window->pageSize(51));
    EXPECT_EQ(entries("QuestionStyle"), (QStringList{"text 475", "text 44", "Blue", "Comic"}));
    EXPECT_EQ(entries("SStyle"), (QStringList{"text 471", "text 44", "Blue", "Comic"}));
    EXPECT_EQ(entries("AnPopup").last(), "text 543");
    EXPECT_EQ(window->controlAs<QTableWidget>("FieldTargetGrid")->item(0, 0)->text(), "text 466");
}

TEST_F(InspectorWindowTest, StylePicturesComeFromThePageStyleInsideTheStylesFolder)
{
    QTemporaryDir styles;
    // The closing slash is part of the folder text, because the style names are appended to it
    // directly.
    mainWindow.styles = styles.path().toStdString() + "/";
    writeFile(mainWindow.styles + "Blue/a.JPG", "x");
    writeFile(mainWindow.styles + "Blue/b.jpeg", "x");
    writeFile(mainWindow.styles + "Master/m.gif", "x");
    // a.JPG is left out because of its capitals. Style 0 reads the Master folder; style 1, the
    // empty name and the names with two dots leave the fixed entry alone.
    const std::pair<const char*, QStringList> cases[] = {
        {"Blue", {"text 44", "b"}}, {"0", {"text 44", "m"}}, {"1", {"text 44"}}, {"", {"text 44"}},
        {"..", {"text 44"}},        {"../x", {"text 44"}}};
    for (const auto& [style, expected] : cases) {
        host->setPageStyle(style, "");
        window->fillStylePictureList();
        EXPECT_EQ(entries("PicStyle"), expected) << style;
    }
}

TEST_F(InspectorWindowTest, AFileFromTheBrowserCacheIsCopiedBesideThePage)
{
    QTemporaryDir root;
    const std::string cache = root.path().toStdString() + "/Temporary Internet Files/X/";
    writeFile(cache + "photo[1].jpg", "picture");
    writeFile(cache + "photo.jpg", "picture");
    host->document().filePath = root.path().toStdString() + "/tests/q1.ovq";
    std::filesystem::create_directories(root.path().toStdString() + "/tests");
    const std::string tests = root.path().toStdString() + "/tests/";

    // photo[1].jpg loses its bracketed number and becomes photo.jpg; the second time that name is
    // taken, so _1 is added. photo.jpg has no brackets and becomes photo.jpg.jpg. The setting
    // receives the path of the copy and not the one in the cache.
    window->applyInspectorValue("picFilePathAbs", cache + "photo[1].jpg");
    window->applyInspectorValue("picFilePathAbs", cache + "photo[1].jpg");
    window->applyInspectorValue("picFilePathAbs", cache + "photo.jpg");
    EXPECT_EQ(host->changedSettings, (std::vector<Change>{{"picFilePathAbs", tests + "photo.jpg", false},
                                                           {"picFilePathAbs", tests + "photo_1.jpg", false},
                                                           {"picFilePathAbs", tests + "photo.jpg.jpg", false}}));
    EXPECT_EQ(messages.shown.at(0), "text 402\r\n\r\n" + tests + "photo.jpg");

    // Together with photo.jpg and photo_1.jpg from above, these files use up the numbers to 99, so
    // no name is free and nothing is sent. A missing source sends nothing either and is reported
    // by its own path.
    for (int i = 2; i <= 99; ++i)
        writeFile(tests + "photo_" + std::to_string(i) + ".jpg", "taken");
    host->changedSettings.clear();
    window->applyInspectorValue("picFilePathAbs", cache + "photo[1].jpg");
    window->applyInspectorValue("picFilePathAbs", cache + "missing[1].jpg");
    EXPECT_TRUE(host->changedSettings.empty());
    EXPECT_EQ(messages.shown.back(), "text 559\r\n\r\n" + cache + "missing[1].jpg");

    // A page without a file path gives no folder to copy into, so a message names the picture and
    // no setting is sent.
    host->document().filePath.clear();
    window->applyInspectorValue("picFilePathAbs", cache + "photo[1].jpg");
    EXPECT_EQ(messages.shown.back(), "text 403\r\n\r\n" + cache + "photo[1].jpg");
    EXPECT_TRUE(host->changedSettings.empty());
}

} // namespace
