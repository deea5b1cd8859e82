// The Create tool bar and the Create menu on a real X server: real clicks (xdotool) on the nine
// speed buttons and real key presses of the menu's shortcuts each add their kind of object to
// the active page, and the saved page holds them all. Runs under xvfb-run.
#include "editorfixture.h"

#include "answeredfiledialogs.h"
#include "keptpictures.h"
#include "ovfile.h"
#include "pagekinds.h"
#include "tmainform.h"
#include "tmdichild.h"

#include <QApplication>
#include <QProcess>
#include <QScreen>
#include <QTest>

namespace {

struct CreationRow {
    const char* button;
    const char* shortcut; // of the menu item
    KindIndex kind;
};

const CreationRow creationRows[] = {
    {"TextAreaButton", "ctrl+1", KindIndex::text},     {"ShapeButton", "ctrl+2", KindIndex::shape},
    {"PictureButton", "ctrl+3", KindIndex::picture},   {"AnswerFieldButton", "ctrl+4", KindIndex::field},
    {"ButtonButton", "ctrl+5", KindIndex::button},     {"VideoButton", "ctrl+6", KindIndex::video},
    {"DragButton", "ctrl+7", KindIndex::drag},         {"MenuButton", "ctrl+8", KindIndex::menu},
    {"FeedbackButton", "ctrl+9", KindIndex::feedback},
};

class CreateToolsOnX11 : public EditorFixture {
protected:
    static bool xdotool(const QStringList& arguments) { return QProcess::execute("xdotool", arguments) == 0; }

    static void click(QWidget* widget)
    {
        const QPoint at = widget->mapToGlobal(widget->rect().center());
        ASSERT_TRUE(xdotool({"mousemove", "--sync", QString::number(at.x()), QString::number(at.y()), "click", "1"}));
    }

    static int count(TMDIChild& page, KindIndex kind)
    {
        int made = 0;
        for (const auto& object : page.table(kind))
            made += object && object->history.exists ? 1 : 0;
        return made;
    }

    // A new video asks for its file: the author cancels.
    AnsweredFileDialogs dialogs;

    static int elements(const std::string& text, KindIndex kind)
    {
        const std::string opening = "<" + std::string(pageKind(kind).element) + ">";
        int found = 0;
        for (auto at = text.find(opening); at != std::string::npos; at = text.find(opening, at + 1))
            ++found;
        return found;
    }
};

TEST_F(CreateToolsOnX11, EachButtonAndMenuItemAddsItsObjectAndThePageSavesThem)
{
    ASSERT_EQ(QGuiApplication::platformName(), "xcb");
    TMainForm form;
    form.setGeometry(0, 0, 1100, 760);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));

    const std::string path = (documents.path() + "/composed.ovq").toStdString();
    form.openPageFile(path, false);
    TMDIChild* page = form.pageWindows().activePage();
    ASSERT_NE(page, nullptr);
    page->parentWidget()->setGeometry(0, 0, 760, 560);
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    EXPECT_TRUE(form.resource.Create1->isEnabled());

    for (const CreationRow& row : creationRows) {
        auto* button = form.resource.Create->findChild<QToolButton*>(row.button);
        ASSERT_NE(button, nullptr) << row.button;
        const int before = count(*page, row.kind);
        click(button);
        EXPECT_TRUE(QTest::qWaitFor([&] { return count(*page, row.kind) == before + 1; }, 5000)) << row.button;
    }

    // The page's own menu stands in the main window's place: its creation items' shortcuts add
    // their objects while the page is edited (the menu is shut in the preview).
    page->switchToState(2);
    for (const CreationRow& row : creationRows) {
        const int before = count(*page, row.kind);
        ASSERT_TRUE(xdotool({"key", "--clearmodifiers", row.shortcut}));
        EXPECT_TRUE(QTest::qWaitFor([&] { return count(*page, row.kind) == before + 1; }, 5000)) << row.shortcut;
        EXPECT_EQ(page->pageState(), 2) << row.shortcut;
    }

    QTest::qWait(200); // let the new objects paint before the screen is taken
    EXPECT_TRUE(keepPicture(QGuiApplication::primaryScreen()->grabWindow(0), "editor-composed-page.png"));

    page->document().filePath = path;
    ASSERT_TRUE(page->pageFile().SaveQuestion());
    const std::string saved = ovOpen(path);
    for (const CreationRow& row : creationRows)
        EXPECT_EQ(elements(saved, row.kind), 2) << pageKind(row.kind).element;
}

} // namespace
