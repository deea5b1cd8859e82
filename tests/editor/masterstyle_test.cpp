// The test styles menu and the master style in the real editor: the style "Comic" that a first
// start takes, choosing a style (again, without text, with no page open), the menu's limit of 50
// styles, and the styles laid over every open page again, the active page last.
#include "editorfixture.h"

#include "codepage.h"
#include "keptpictures.h"
#include "ovfile.h"
#include "ovtext.h"
#include "questionpage.h"
#include "registry.h"
#include "suitekeys.h"
#include "tagtext.h"
#include "tmainform.h"
#include "tmdichild.h"

#include <QMdiSubWindow>

namespace {

class MasterStyle : public EditorFixture {
protected:
    void TearDown() override
    {
        form.reset();
        EditorFixture::TearDown();
    }

    void startEditor()
    {
        form = std::make_unique<TMainForm>();
        form->show();
    }

    // The items of the main window's styles menu, the checked one marked.
    std::vector<std::string> menu() const
    {
        std::vector<std::string> items;
        for (const QAction* item : form->resource.TestStylesM->actions())
            items.push_back(codepage::fromQString(item->text()) + (item->isChecked() ? " *" : ""));
        return items;
    }

    void choose(const char* style)
    {
        for (QAction* item : form->resource.TestStylesM->actions())
            if (item->text() == QLatin1String(style))
                return item->trigger();
        ADD_FAILURE() << "no item " << style;
    }

    static std::string storedMasterStyle()
    {
        platform::Registry fresh;
        EXPECT_TRUE(fresh.openKey(suitekeys::common, false));
        return fresh.readString("MasterStyleName").value_or("(none)");
    }

    std::string stylePage(const std::string& name, const std::string& page, const std::string& further = "")
    {
        const std::string base = programPath("Styles/") + name;
        EXPECT_TRUE(saveOvFile(page, base + ".ovq"));
        EXPECT_TRUE(saveOvFile(further, base + ".txt"));
        return base;
    }

    // A page that asks for the master style, with a text to show.
    std::string masterStylePage(const char* name)
    {
        const std::string path = (documents.path() + "/" + name + ".ovq").toStdString();
        const std::string settings = setTag(std::string(questionpage::newPageSettings), "QuestionStyle", "0");
        const std::string text = setTag(ovText::defaultProps("0", "Hello"), "TextStyle", "0");
        EXPECT_TRUE(saveOvFile(questionpage::pageText(settings, questionpage::element("ovText", text)), path));
        return path;
    }

    std::unique_ptr<TMainForm> form;
};

// A first start in a fresh program folder finds "Comic" and makes it a working master style: its
// item checked, its look on a page that asks for the master style.
TEST_F(MasterStyle, AFirstStartHasComicAsAWorkingMasterStyle)
{
    startEditor();
    EXPECT_EQ(form->styles.masterName, "Comic");
    ASSERT_FALSE(form->styles.masterText.empty());
    EXPECT_EQ(menu(), (std::vector<std::string>{"Clear", "Comic *"}));
    form->openPageFile(masterStylePage("Greeting"), false);
    TMDIChild* page = form->pageWindows().activePage();
    EXPECT_EQ(getTag(page->document().settings, "bgColour"), getTag(form->styles.masterText, "bgColour"));
    EXPECT_EQ(getTag(page->table(KindIndex::text)[0]->props, "ovFontName"), "Comic Sans MS");

    // A look at the page in the style "Comic".
    page->parentWidget()->resize(700, 520);
    EXPECT_TRUE(keepPicture(page->grab(), "orvandel-comic-page.png"));
}

// Choosing the checked style keeps it; every item is a style, none clears the master style. A
// style whose files are empty or missing clears it, and the registry holds the empty name at
// once. A fresh reader of the registry sees each choice.
TEST_F(MasterStyle, ChoosingAStyleKeepsOrClearsTheMasterStyle)
{
    stylePage("Empty", "");
    startEditor();
    choose("Comic");
    EXPECT_EQ(form->styles.masterName, "Comic");
    EXPECT_EQ(storedMasterStyle(), "Comic");
    EXPECT_EQ(menu(), (std::vector<std::string>{"Clear", "Comic *", "Empty"}));

    choose("Empty");
    EXPECT_EQ(form->styles.masterName, "");
    EXPECT_EQ(form->styles.masterText, "");
    EXPECT_EQ(storedMasterStyle(), "");
    EXPECT_EQ(menu(), (std::vector<std::string>{"Clear", "Comic", "Empty"}));

    choose("Clear");
    form->selectMasterStyle("Removed since the start");
    EXPECT_EQ(form->styles.masterName, "");
    EXPECT_EQ(storedMasterStyle(), "");

    choose("Clear");
    form.reset();
    startEditor();
    EXPECT_EQ(form->styles.masterName, "Clear") << "read at the next start";
    EXPECT_EQ(menu(), (std::vector<std::string>{"Clear *", "Comic", "Empty"}));
}

// With no page window open, a choice changes the menus and the registry only.
TEST_F(MasterStyle, WithNoPageOpenOnlyTheMenuAndTheRegistryChange)
{
    startEditor();
    for (TMDIChild* page : form->pageWindows().windows())
        page->parentWidget()->close();
    ASSERT_EQ(form->pageWindows().count(), 0);
    choose("Clear");
    EXPECT_EQ(menu(), (std::vector<std::string>{"Clear *", "Comic"}));
    EXPECT_EQ(storedMasterStyle(), "Clear");
    EXPECT_EQ(form->pageWindows().count(), 0);
}

// Sixty style pages: the menu offers the first fifty by name, whatever order the folder lists.
TEST_F(MasterStyle, AStylesFolderOfSixtyPagesOffersTheFirstFifty)
{
    for (int i = 59; i >= 2; --i)
        stylePage("Style " + std::string(i < 10 ? "0" : "") + std::to_string(i), "<qSettings></qSettings>");
    startEditor();
    std::vector<std::string> expected{"Clear", "Comic *"};
    for (int i = 2; i < 50; ++i)
        expected.push_back("Style " + std::string(i < 10 ? "0" : "") + std::to_string(i));
    EXPECT_EQ(menu(), expected);
    TMDIChild* page = form->pageWindows().activePage();
    EXPECT_EQ(page->TestStylesCW->actions().size(), 50);
}

// Choosing a style lays it over every open page that asks for the master style, the active page
// last; every page's styles menu checks the new master style.
TEST_F(MasterStyle, ChoosingAStyleReappliesItToEveryOpenPageTheActiveOneLast)
{
    startEditor();
    for (TMDIChild* page : form->pageWindows().windows())
        page->parentWidget()->close();
    for (const char* name : {"First", "Second", "Third"})
        form->openPageFile(masterStylePage(name), false);
    std::vector<TMDIChild*> pages = form->pageWindows().windows();
    ASSERT_EQ(pages.size(), 3u);
    form->resource.ClientArea->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(pages[1]->parentWidget()));

    // The order in which the pages take the style: each page's colour changes once.
    std::vector<std::string> rebuilt;
    struct Watch final : QObject {
        Watch(std::vector<std::string>& order, std::string name) : order(order), name(std::move(name)) {}
        bool eventFilter(QObject*, QEvent* event) override
        {
            if (event->type() == QEvent::PaletteChange && (order.empty() || order.back() != name))
                order.push_back(name);
            return false;
        }
        std::vector<std::string>& order;
        std::string name;
    };
    std::vector<std::unique_ptr<Watch>> watches;
    for (TMDIChild* page : pages) {
        watches.push_back(std::make_unique<Watch>(rebuilt, page->document().filePath));
        page->pageCanvas->installEventFilter(watches.back().get());
    }
    choose("Clear");
    EXPECT_EQ(rebuilt, (std::vector<std::string>{pages[0]->document().filePath, pages[2]->document().filePath, pages[1]->document().filePath}));
    for (TMDIChild* page : pages) {
        EXPECT_EQ(getTag(page->document().settings, "bgColour"), "$00F8F4F0") << page->document().filePath;
        EXPECT_EQ(getTag(page->table(KindIndex::text)[0]->props, "ovFontName"), "Verdana") << page->document().filePath;
        std::vector<std::string> checked;
        for (const QAction* item : page->TestStylesCW->actions())
            if (item->isChecked())
                checked.push_back(item->text().toStdString());
        EXPECT_EQ(checked, std::vector<std::string>{"Clear"});
    }
}

} // namespace
