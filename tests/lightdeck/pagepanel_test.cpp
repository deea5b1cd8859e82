// The page panel built from a page's named objects: the controls it places and where, the rows a
// page with gaps, answers without choices or an essay gives, a read-only page, the pictures it
// leaves, its anchors when the panel's width changes, the selection box, and the choice buttons
// whose rebuild waits for the next paint.
#include "pagefixture.h"

#include "choiceobjects.h"
#include "filebytes.h"
#include "keptpictures.h"
#include "ovfile.h"
#include "pagememo.h"
#include "pagepanel.h"
#include "tovdlg.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>

#include <algorithm>
#include <ostream>

namespace {

// One control of the panel as a test sees it.
struct Row {
    std::string name; // its objectName
    std::string kind; // its class
    QRect geometry;
    int layoutClass = 0;
    bool operator==(const Row&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Row& row)
{
    const QRect& g = row.geometry;
    return out << "{" << row.name << " " << row.kind << " " << g.x() << "," << g.y() << " " << g.width() << "x"
               << g.height() << " class " << row.layoutClass << "}";
}

std::string textObject(const std::string& id, const std::string& name, const std::string& text = "x")
{
    return "<ovText><id>" + id + "</id><textName>" + name + "</textName><ovString>" + text + "</ovString></ovText> ";
}

std::string buttonObject(const std::string& id, const std::string& name)
{
    return "<ovButton><id>" + id + "</id><ButtonName>" + name + "</ButtonName><buttonType>0</buttonType></ovButton> ";
}

std::string menuObject(const std::string& id, const std::string& name)
{
    return "<ovMenu><id>" + id + "</id><MenuName>" + name + "</MenuName></ovMenu> ";
}

std::string fieldObject(const std::string& id, const std::string& name)
{
    return "<ovField><id>" + id + "</id><FieldName>" + name + "</FieldName></ovField> ";
}

std::string pictureObject(const std::string& id)
{
    return "<ovPicture><id>" + id + "</id><PictureName>Photo " + id + "</PictureName></ovPicture> ";
}

class LightdeckPagePanel : public LightdeckPageFixture {
protected:
    static constexpr int panelWidth = 624; // the controls' width W is 600

    void SetUp() override
    {
        LightdeckPageFixture::SetUp();
        form->TextPanel->setFixedWidth(panelWidth);
    }

    // The page's text shown on the panel.
    void showPage(const std::string& text, bool readOnly = false)
    {
        editPage(text, readOnly);
        form->showQuestion();
    }

    std::vector<Row> rows() const
    {
        std::vector<Row> found;
        for (QWidget* control : form->TextPanel->widget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            found.push_back({control->objectName().toStdString(), control->metaObject()->className(),
                             control->geometry(), control->property(PageEditors::layoutClassProperty).toInt()});
        return found;
    }

    // The height of an editor's name label.
    int labelHeight() const
    {
        const auto* label = form->TextPanel->widget()->findChild<QLabel*>(QString(), Qt::FindDirectChildrenOnly);
        return label ? label->height() : -1;
    }

    int answerWidth() const { return std::max(200, form->pageEditors->buttonEditorWidth()); }

    std::vector<std::string> names() const
    {
        std::vector<std::string> named;
        for (const Row& row : rows())
            if (!row.name.empty())
                named.push_back(row.name);
        return named;
    }
};

const std::string multipleChoicePage = [] {
    std::string page = "<qSettings><version>2</version></qSettings> " + textObject("T0", "Title");
    for (int n = 1; n <= 4; ++n) {
        const std::string number = std::to_string(n);
        page += textObject("T" + number, "Choice " + number) + buttonObject("B" + number, "Button " + number);
    }
    return page + pictureObject("P1") + pictureObject("P2") + textObject("T5", "Note") + textObject("T6", "Note") +
           textObject("T7", "Banana") + textObject("T8", "apple");
}();

// The whole column of a multiple-choice page: title, four rows with their buttons at the right,
// the selection box, the choice buttons between separators, the pictures, then the other texts
// in name order without regard to case (apple before Banana), both Notes included.
TEST_F(LightdeckPagePanel, AMultipleChoicePageGivesItsColumnOfControls)
{
    showPage(multipleChoicePage);
    const int L = labelHeight();
    ASSERT_GT(L, 0);
    // The answers' column: 200 wide, or what the buttons' choices need in the font.
    const int A = answerWidth();
    std::vector<Row> expected = {{"", "QLabel", {2, 0, 600, L}, 0}, {"T0", "PageMemo", {0, L + 2, 600, 70}, 2}};
    int y = L + 82;
    for (int n = 1; n <= 4; ++n, y += L + 112) {
        const std::string number = std::to_string(n);
        expected.push_back({"", "QLabel", {2, y, 580 - A, L}, 0});
        expected.push_back({"T" + number, "PageMemo", {0, y + L + 2, 580 - A, 100}, 2});
        expected.push_back({"B" + number, "QGroupBox", {600 - A, y, A, L + 102}, 1});
    }
    expected.push_back({"numqchoices3221", "QComboBox", {2, y, 600, 20}, 1});
    expected.push_back({"", "QFrame", {2, y + 30, 596, 2}, 2});
    expected.push_back({"ovRemoveChoice", "QToolButton", {2, y + 40, 120, 24}, 0});
    expected.push_back({"ovAddChoice", "QToolButton", {476, y + 40, 120, 24}, 1});
    expected.push_back({"", "QFrame", {2, y + 74, 596, 2}, 2});
    y += 84;
    for (const std::string id : {"P1", "P2"}) {
        expected.push_back({"image" + id, "QLabel", {400, y, 200, 200}, 1});
        expected.push_back({"", "QLabel", {2, y, 380, L}, 0});
        expected.push_back({id, "QPushButton", {260, y + 180, 120, 24}, 1});
        expected.push_back({"path" + id, "QLabel", {2, y + L + 2, 380, 200 - (L + 28)}, 2});
        y += 210;
    }
    for (const std::string id : {"T8", "T7", "T5", "T6"}) {
        expected.push_back({"", "QLabel", {2, y, 600, L}, 0});
        expected.push_back({id, "PageMemo", {0, y + L + 2, 600, 100}, 2});
        y += L + 112;
    }
    EXPECT_EQ(rows(), expected);
    EXPECT_EQ(form->model.choiceCount, 4);
    EXPECT_EQ(form->TestPages->currentWidget(), form->QuestionDisplayTab);
    EXPECT_EQ(form->TextPanel->widget()->height(), y);
    EXPECT_EQ(changes(), 0) << "building the panel is no change of the page";
    EXPECT_FALSE(form->model.updatingControls);
}

// The rows of pages that stray from the plain layout, each as the geometry of the controls that
// matter: an essay alone, a gap in the numbering, answers without choice texts.
TEST_F(LightdeckPagePanel, RowsFollowTheNamesWhateverIsMissing)
{
    showPage(textObject("T0", "Title") + fieldObject("F1", "Essay"));
    const int L = labelHeight();
    const QWidget* surface = form->TextPanel->widget();
    QRect essay;
    for (const char* name : {"F1", "typeF1"})
        essay |= surface->findChild<QWidget*>(name)->geometry();
    EXPECT_EQ(essay, QRect(0, L + 82 + L + 2, 600, 300 - (L + 2))) << "the grid below its label, the list below that";
    const std::vector<Row> shown = rows();
    const auto separator = std::find_if(shown.begin(), shown.end(), [](const Row& row) { return row.kind == "QFrame"; });
    ASSERT_NE(separator, shown.end());
    EXPECT_EQ(separator->geometry.y(), L + 82 + 310);
    EXPECT_EQ(form->model.choiceCount, 0);
    EXPECT_EQ(surface->findChild<QComboBox*>(PagePanel::selectionBoxName), nullptr);
    EXPECT_EQ(surface->findChild<QToolButton*>(), nullptr);

    showPage(textObject("T1", "Choice 1") + textObject("T2", "Choice 2") + textObject("T4", "Choice 4") +
             buttonObject("B4", "Button 4"));
    for (const char* shown : {"T1", "T2", "T4", "B4"})
        EXPECT_NE(surface->findChild<QWidget*>(shown), nullptr) << shown;
    EXPECT_EQ(form->model.choiceCount, 4);

    // Without choice texts the answers keep to the choice column, 100 high, below the title's 10.
    showPage(buttonObject("B1", "Button 1") + menuObject("M2", "Menu 2") + fieldObject("F3", "Field 3"));
    const int A = answerWidth();
    EXPECT_EQ(surface->findChild<QGroupBox*>("B1")->geometry(), QRect(600 - A, 10, A, 100));
    EXPECT_EQ(surface->findChild<QTableWidget*>("M2")->geometry(), QRect(600 - A, 120 + L + 2, A, 100 - (L + 2)));
    EXPECT_EQ(surface->findChild<QTableWidget*>("F3")->y(), 230 + L + 2);
    EXPECT_NE(surface->findChild<QComboBox*>(PagePanel::selectionBoxName), nullptr) << "a button was counted";
    EXPECT_EQ(surface->findChild<QToolButton*>(), nullptr) << "no choice to remove";
}

// A read-only page gets its editors but no selection box and no choice buttons; a tenth picture
// gets no editor and stays in the page unmarked.
TEST_F(LightdeckPagePanel, AReadOnlyPageAndATenthPicture)
{
    showPage(multipleChoicePage, true);
    std::vector<std::string> shown = names();
    for (const char* absent : {PagePanel::selectionBoxName, PagePanel::removeChoiceName, PagePanel::addChoiceName})
        EXPECT_EQ(std::count(shown.begin(), shown.end(), absent), 0) << absent;
    EXPECT_EQ(std::count(shown.begin(), shown.end(), "T1"), 1);
    EXPECT_EQ(std::count(shown.begin(), shown.end(), "B4"), 1);

    std::string pictures;
    for (int i = 1; i <= 10; ++i)
        pictures += pictureObject("P" + std::to_string(i));
    showPage(textObject("T0", "Title") + pictures);
    shown = names();
    EXPECT_EQ(std::count(shown.begin(), shown.end(), "imageP9"), 1);
    EXPECT_EQ(std::count(shown.begin(), shown.end(), "imageP10"), 0);
    EXPECT_NE(form->model.pageText.find("<ovPicture><id>P10</id>"), std::string::npos) << "unmarked";
    EXPECT_EQ(changes(), 0);
}

// Marks of an earlier build and the file's root are taken off before the build; the version is 2,
// set where it stands, so settings holding only the version keep it and the page stays whole.
TEST_F(LightdeckPagePanel, TheBuildStartsFromTheRootsContentWithoutOldMarks)
{
    showPage("<ovQuestion><qSettings><version>1</version></qSettings> "
             "<ovText><dsplyed>1</dsplyed> <id>T0</id><textName>Title</textName></ovText></ovQuestion>");
    EXPECT_EQ(form->model.pageText, "<qSettings><version>2</version></qSettings><ovText><dsplyed>1</dsplyed> "
                                    "<id>T0</id><textName>Title</textName></ovText>");
    form->showQuestion();
    EXPECT_EQ(form->model.pageText, "<qSettings><version>2</version></qSettings><ovText><dsplyed>1</dsplyed> "
                                    "<id>T0</id><textName>Title</textName></ovText>")
        << "a second build leaves the page as the first did";

    showPage("");
    EXPECT_TRUE(rows().empty());
}

// When the panel's width changes, class 1 keeps its distance to the right edge and class 2
// stretches; class 0 stays.
TEST_F(LightdeckPagePanel, TheAnchorsFollowThePanelsWidth)
{
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    showPage(multipleChoicePage);
    const QWidget* surface = form->TextPanel->widget();
    const auto geometryOf = [surface](const char* name) { return surface->findChild<QWidget*>(name)->geometry(); };
    const QRect add = geometryOf("ovAddChoice"), remove = geometryOf("ovRemoveChoice"), memo = geometryOf("T1"),
                button = geometryOf("B1");
    for (int width : {panelWidth + 100, panelWidth - 50, panelWidth}) {
        form->TextPanel->setFixedWidth(width);
        const int delta = width - panelWidth;
        EXPECT_EQ(geometryOf("ovAddChoice"), add.translated(delta, 0)) << width;
        EXPECT_EQ(geometryOf("B1"), button.translated(delta, 0)) << width;
        EXPECT_EQ(geometryOf("T1"), memo.adjusted(0, 0, delta, 0)) << width;
        EXPECT_EQ(geometryOf("ovRemoveChoice"), remove) << width;
        EXPECT_GE(surface->width(), form->TextPanel->viewport()->width());
    }
}

// The third entry stores numSelections 2 in the page settings, first in the page: one change. A
// value beyond the list selects no entry.
TEST_F(LightdeckPagePanel, TheSelectionBoxStoresItsEntrysIndex)
{
    showPage("<ovText><id>T0</id><textName>Title</textName></ovText> <qSettings><numSelections>1</numSelections>"
             "</qSettings> " + buttonObject("B1", "Button 1"));
    auto* box = form->TextPanel->widget()->findChild<QComboBox*>(PagePanel::selectionBoxName);
    ASSERT_NE(box, nullptr);
    ASSERT_EQ(box->count(), 7);
    EXPECT_EQ(box->itemText(0), "Any number");
    EXPECT_EQ(box->itemText(6), "Up to 6");
    EXPECT_EQ(box->currentIndex(), 1);
    EXPECT_EQ(changes(), 0);
    box->setCurrentIndex(2);
    EXPECT_EQ(changes(), 1);
    EXPECT_EQ(form->model.pageText.rfind("<qSettings><numSelections>2</numSelections> </qSettings>", 0), 0u)
        << form->model.pageText;

    showPage("<qSettings><numSelections>9</numSelections></qSettings>" + buttonObject("B1", "Button 1"));
    EXPECT_EQ(form->TextPanel->widget()->findChild<QComboBox*>(PagePanel::selectionBoxName)->currentIndex(), -1);
}

std::string pageOfChoices(int count)
{
    std::string page = "<qSettings><version>2</version></qSettings> " + textObject("T0", "Title");
    for (int n = 1; n <= count; ++n) {
        const std::string number = std::to_string(n);
        page += textObject("T" + number, "Choice " + number) + buttonObject("B" + number, "Button " + number);
    }
    return page;
}

// Removing asks question 47, Yes first: No changes nothing; Yes removes the last choice, writes
// the page and leaves the rebuild to the next paint. Without choices neither button is shown.
TEST_F(LightdeckPagePanel, RemovingTheLastChoiceAsksFirst)
{
    showPage(pageOfChoices(2));
    const auto button = [this](const char* name) { return form->TextPanel->widget()->findChild<QToolButton*>(name); };
    answer = TovDlg::mrNo;
    const std::string before = form->model.pageText;
    button(PagePanel::removeChoiceName)->click();
    EXPECT_EQ(messages, std::vector<std::string>{"Remove the last choice?"});
    EXPECT_EQ(form->model.pageText, before);
    EXPECT_EQ(changes(), 0);
    EXPECT_FALSE(form->model.panelRebuildPending);

    answer = TovDlg::mrYes;
    button(PagePanel::removeChoiceName)->click();
    EXPECT_EQ(form->model.pageText.find("Choice 2"), std::string::npos);
    EXPECT_EQ(changes(), 0) << "written";
    EXPECT_NE(envelope::openFile(form->model.pageFile).text.find("Choice 1"), std::string::npos);
    EXPECT_TRUE(form->model.panelRebuildPending);
    form->FormPaint();
    EXPECT_FALSE(form->model.panelRebuildPending);
    EXPECT_EQ(form->model.choiceCount, 1);
    ASSERT_NE(button(PagePanel::removeChoiceName), nullptr);

    button(PagePanel::removeChoiceName)->click();
    form->FormPaint();
    EXPECT_EQ(form->model.choiceCount, 0);
    EXPECT_EQ(button(PagePanel::removeChoiceName), nullptr);
    EXPECT_EQ(button(PagePanel::addChoiceName), nullptr);
}

// Beyond five choices the add button is disabled and does nothing; up to five it adds.
TEST_F(LightdeckPagePanel, TheAddButtonStopsAtSixChoices)
{
    for (const auto& [count, enabled] : {std::pair{5, true}, std::pair{6, false}}) {
        showPage(pageOfChoices(count));
        auto* add = form->TextPanel->widget()->findChild<QToolButton*>(PagePanel::addChoiceName);
        ASSERT_NE(add, nullptr);
        EXPECT_EQ(add->isEnabled(), enabled) << count;
        add->click();
        EXPECT_EQ(form->model.panelRebuildPending, enabled) << count;
        form->FormPaint();
        EXPECT_EQ(form->model.choiceCount, enabled ? count + 1 : count);
    }
}

// The click handler returns with its button alive (the sanitizers would see a use after free);
// the next paint of the window frees the panel and shows the page as written.
TEST_F(LightdeckPagePanel, AChoiceCommandRebuildsThePanelAtTheNextPaint)
{
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    showPage(pageOfChoices(3));
    QPointer<QToolButton> add = form->TextPanel->widget()->findChild<QToolButton*>(PagePanel::addChoiceName);
    ASSERT_TRUE(add);
    QTest::mouseClick(add, Qt::LeftButton);
    ASSERT_FALSE(add.isNull()) << "freed inside its own click";
    EXPECT_TRUE(form->model.panelRebuildPending);
    EXPECT_NE(envelope::openFile(form->model.pageFile).text.find("Choice 4"), std::string::npos);
    QTRY_VERIFY(add.isNull());
    EXPECT_FALSE(form->model.panelRebuildPending);
    EXPECT_EQ(form->model.choiceCount, 4);
    EXPECT_EQ(form->TextPanel->widget()->findChildren<PageMemo*>().size(), 5);
}

// A page only looked at is not written: building marks it and sets its version, but counts no
// change.
TEST_F(LightdeckPagePanel, APageOnlyLookedAtIsNotWritten)
{
    const std::string file = "<ovQuestion>" + multipleChoicePage + "</ovQuestion>";
    editPage(file);
    ASSERT_TRUE(saveOvFile(file, form->model.pageFile));
    const std::optional<std::string> bytes = filebytes::read(form->model.pageFile);
    form->showQuestion();
    form->saveQuestion();
    EXPECT_EQ(filebytes::read(form->model.pageFile), bytes);
    EXPECT_EQ(changes(), 0);
}

// Pictures of the window with the panel of a multiple-choice page and of a drop-down page, each at
// two widths, to look at: the answers and the add button keep to the right edge, the memos and
// separators stretch (written to the temporary folder).
TEST_F(LightdeckPagePanel, ScreenshotsOfThePanelAtTwoWidths)
{
    form->TextPanel->setMinimumWidth(0);
    form->TextPanel->setMaximumWidth(QWIDGETSIZE_MAX);
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    std::string dropDown = "<qSettings><version>2</version></qSettings> " + textObject("T0", "Title", "Pick the closest:");
    for (int n = 1; n <= 3; ++n) {
        const std::string number = std::to_string(n);
        dropDown += textObject("T" + number, "Choice " + number, "Planet " + number) +
                    "<ovMenu><id>M" + number + "</id><MenuName>Menu " + number +
                    "</MenuName><mItems><mi0>near</mi0><mt0>1</mt0><mi1>far</mi1><mt1>0</mt1></mItems></ovMenu> ";
    }
    const std::pair<const char*, std::string> pages[] = {{"multiplechoice", multipleChoicePage}, {"dropdown", dropDown}};
    for (const auto& [kind, text] : pages) {
        form->resize(760, 700);
        QApplication::processEvents();
        showPage(text);
        for (int width : {760, 1100}) {
            form->resize(width, 700);
            QApplication::processEvents();
            const QString file = QStringLiteral("lightdeck-panel-") + kind + "-" + QString::number(width) + ".png";
            EXPECT_TRUE(keepPicture(form->grab(), file)) << file.toStdString();
            const QWidget* add = form->TextPanel->widget()->findChild<QWidget*>(PagePanel::addChoiceName);
            EXPECT_EQ(form->TextPanel->width() - 24 - add->geometry().right(), 5) << "the add button keeps to the right";
            EXPECT_EQ(form->TextPanel->widget()->width(), form->TextPanel->viewport()->width());
        }
    }
}

// A page that cannot be written is reported while the click runs; the message's own event loop
// paints the window, and the button clicked must survive that paint.
TEST_F(LightdeckPagePanel, AFailedWriteDoesNotRebuildThePanelInsideTheClick)
{
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    showPage(pageOfChoices(2));
    form->model.pageFile = inDocuments("missing folder/page.ovq");
    QPointer<QToolButton> add = form->TextPanel->widget()->findChild<QToolButton*>(PagePanel::addChoiceName);
    bool aliveInMessage = false;
    TovDlg::setModalHook([&](TovDlg& dialog) {
        form->update();
        QTest::qWait(50);
        aliveInMessage = !add.isNull();
        dialog.ModalCall(dialog.DlgOK);
    });
    add->click();
    EXPECT_TRUE(aliveInMessage);
    ASSERT_FALSE(add.isNull());
    EXPECT_GT(changes(), 0) << "the page keeps its changes";
    QTRY_VERIFY(add.isNull());
    EXPECT_EQ(form->model.choiceCount, 3);
}

} // namespace

// Choices added and removed again and again leave the page as after the first round: the same
// objects at the same places, nothing left behind and nothing growing.
TEST_F(LightdeckPagePanel, ChoicesAddedAndRemovedAgainLeaveNothingBehind)
{
    showPage(pageOfChoices(3));
    const auto pageInFile = [this] { return envelope::openFile(form->model.pageFile).text; };
    const auto button = [this](const char* name) { return form->TextPanel->widget()->findChild<QToolButton*>(name); };
    const auto withoutBlanks = [](std::string text) {
        std::erase(text, ' ');
        return text;
    };
    answer = TovDlg::mrYes;
    std::string afterFirstRound;
    for (int round = 0; round < 4; ++round) {
        button(PagePanel::addChoiceName)->click();
        form->FormPaint();
        ASSERT_NE(pageInFile().find("Choice 4"), std::string::npos) << round;
        button(PagePanel::removeChoiceName)->click();
        form->FormPaint();
        const std::string page = withoutBlanks(pageInFile());
        EXPECT_EQ(page.find("Choice4"), std::string::npos) << round;
        if (round == 0)
            afterFirstRound = page;
        EXPECT_EQ(page, afterFirstRound) << round;
    }
    EXPECT_EQ(form->model.choiceCount, 3);
}
