// The simple set editor's menus: the recent sets with their Reopen sub-menu and the settings store
// that keeps them, the Open command, the dispatcher of the items without a handler of their own,
// the web items and the help page of the window in front.
#include "lightdeckfixture.h"
#include "setfiles.h"

#include "handovertexts.h"
#include "keptpictures.h"
#include "recordinglauncher.h"
#include "registry.h"
#include "settexts.h"
#include "tdatreeview.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QTreeWidgetItem>


namespace {

using namespace setfiles;

constexpr const char* recentFilesKey = "Software\\Orvandel\\Lightdeck\\Recent Files";

class LightdeckMenus : public LightdeckWindowFixture {
protected:
    void SetUp() override
    {
        LightdeckWindowFixture::SetUp();
        form = makeMainForm();
        form->model.messageText[settexts::setWord] = "Set";
        form->model.messageText[handovertexts::fileNotFound] = "Not found.";
    }

    // A set file named name.ovl in the documents folder; its path.
    std::string set(const std::string& name)
    {
        const std::string path = inDocuments(name + ".ovl");
        writeSet(path, "<version>2</version><TestName>" + name + "</TestName>");
        return path;
    }

    // The 30 values of the settings store.
    static std::vector<std::string> storedRecentFiles()
    {
        platform::Registry registry;
        std::vector<std::string> values;
        if (!registry.openKey(recentFilesKey, false))
            return values;
        for (int i = 0; i < MainFormModel::recentLimit; ++i)
            values.push_back(registry.readString("lastFile" + std::to_string(i)).value_or("(missing)"));
        return values;
    }

    // Reopen's items: caption and Tag.
    std::vector<std::pair<std::string, int>> reopenItems() const
    {
        std::vector<std::pair<std::string, int>> items;
        for (QAction* item : form->Reopen->actions())
            items.emplace_back(item->text().toStdString(), item->data().toInt());
        return items;
    }

    std::vector<std::string> recent() const { return {form->model.recentFiles.begin(), form->model.recentFiles.end()}; }

    QAction* menuItem(const char* name) const { return form->findChild<QAction*>(QString::fromLatin1(name)); }

};

std::vector<std::string> numbered(int count)
{
    std::vector<std::string> list(MainFormModel::recentLimit);
    for (int i = 0; i < count; ++i)
        list[i] = "/sets/s" + std::to_string(i) + ".ovl";
    return list;
}

// The list moves to the first gap only, ".ovl" counts in any letter case, and any other file
// leaves the list alone; every call rebuilds Reopen and rewrites all 30 values.
TEST_F(LightdeckMenus, RememberingASetFile)
{
    const auto moved = [](std::vector<std::string> list, std::initializer_list<int> order, const std::string& first) {
        std::vector<std::string> result{first};
        for (int i : order)
            result.push_back(list[i]);
        result.resize(MainFormModel::recentLimit);
        return result;
    };
    const std::vector<std::string> ten = numbered(10), full = numbered(30);
    std::vector<std::string> withGap = numbered(6);
    withGap[2].clear();
    std::vector<std::string> fullMoved{"/sets/new.ovl"};
    fullMoved.insert(fullMoved.end(), full.begin(), full.begin() + 29);

    const struct {
        const char* name;
        std::vector<std::string> before;
        std::string path;
        std::vector<std::string> after;
    } rows[] = {
        {"index 7 moves to the top and closes its gap", ten, ten[7], moved(ten, {0, 1, 2, 3, 4, 5, 6, 8, 9}, ten[7])},
        {"a full list drops its oldest", full, "/sets/new.ovl", fullMoved},
        {"the move stops at the first gap", withGap, "/sets/new.OVL", moved(withGap, {0, 1, 3, 4, 5}, "/sets/new.OVL")},
        {"another extension changes nothing", ten, "/sets/page.ovq", ten},
        {"no extension changes nothing", ten, "/sets/ovl", ten},
    };
    for (const auto& row : rows) {
        std::copy(row.before.begin(), row.before.end(), form->model.recentFiles.begin());
        {
            platform::Registry registry;
            ASSERT_TRUE(registry.openKey(recentFilesKey, true));
            ASSERT_TRUE(registry.writeString("lastFile29", "stale"));
        }
        form->Reopen->clear();
        form->rememberListFile(row.path);
        EXPECT_EQ(recent(), row.after) << row.name;
        EXPECT_EQ(storedRecentFiles(), row.after) << row.name << ": all 30 values written";
        const auto nonEmpty = std::count_if(row.after.begin(), row.after.end(), [](const std::string& p) { return !p.empty(); });
        EXPECT_EQ(form->Reopen->actions().size(), nonEmpty) << row.name << ": Reopen rebuilt";
    }
}

// A caption is the file name without folder and extension; the Tag is the entry's index, gaps
// included; "&" in a name is no accelerator.
TEST_F(LightdeckMenus, ReopenItemsAreCaptionedByNameAndTaggedByIndex)
{
    form->model.recentFiles[0] = "/home/ann/Sets/Maths/Maths.ovl";
    form->model.recentFiles[3] = "/home/ann/Sets/R&D.ovl";
    form->buildReopenMenu();
    EXPECT_EQ(reopenItems(), (std::vector<std::pair<std::string, int>>{{"Maths", 0}, {"R&&D", 3}}));
    form->buildReopenMenu();
    EXPECT_EQ(form->Reopen->actions().size(), 2) << "rebuilt, not added to";
}

// Two sets of the same name (each lives in a folder named after it) showed as two items of the
// same caption: such sets are told apart by their folders.
TEST_F(LightdeckMenus, ReopenTellsSetsOfTheSameNameApartByTheirFolders)
{
    form->model.recentFiles[0] = "/home/ann/Year 7/Birds/Birds.ovl";
    form->model.recentFiles[1] = "/home/ann/Sets/Maths/Maths.ovl";
    form->model.recentFiles[4] = "/home/ann/Year 8/Birds/Birds.ovl";
    form->buildReopenMenu();
    EXPECT_EQ(reopenItems(), (std::vector<std::pair<std::string, int>>{{"Birds  (/home/ann/Year 7/Birds)", 0},
                                                                       {"Maths", 1},
                                                                       {"Birds  (/home/ann/Year 8/Birds)", 4}}));
}

// Three files chosen open in the dialog's order, the last first among the recent sets; a set open
// already becomes current again and keeps its place in the list.
TEST_F(LightdeckMenus, OpenTakesTheChosenSetsInOrder)
{
    const std::string a = set("A"), b = set("B"), c = set("C");
    QString startFolder;
    const auto choose = [&](std::vector<std::string> files) {
        DialogComponent::setExecuteHook([&startFolder, files](DialogComponent& dialog) {
            startFolder = dialog.initialDir;
            dialog.fileNames.clear();
            for (const std::string& file : files)
                dialog.fileNames.push_back(QString::fromStdString(file));
            dialog.fileName = dialog.fileNames.value(0);
            return !files.empty();
        });
    };
    form->model.lastSetFolder = "/nowhere/";
    choose({a, b, c});
    form->FileOpen1Execute();
    EXPECT_EQ(startFolder, "/nowhere/");
    EXPECT_EQ(openSets(*form), (std::vector<std::string>{a, b, c}));
    const std::vector<std::string> list = recent();
    EXPECT_EQ(std::vector<std::string>(list.begin(), list.begin() + 4), (std::vector<std::string>{c, b, a, ""}));
    EXPECT_EQ(form->model.lastSetFolder, inDocuments(""));
    EXPECT_EQ(form->model.currentSet, 2);

    choose({a});
    form->FileOpen1Execute();
    EXPECT_EQ(openSets(*form), (std::vector<std::string>{a, b, c})) << "not opened a second time";
    EXPECT_EQ(form->model.currentSet, 0);
    EXPECT_EQ(form->TestTree->currentItem(), form->setRoots[0]);
    EXPECT_EQ(form->TestName->text(), "A") << "its settings shown";
    EXPECT_EQ(recent()[0], c) << "not moved in the recent sets";

    choose({});
    form->FileOpen1Execute();
    EXPECT_EQ(form->model.currentSet, 0) << "cancelled: nothing happens";
    EXPECT_TRUE(messages.empty());

    // A file that did not open as a set was listed all the same, and Reopen offered it again.
    const std::string damaged = inDocuments("Damaged.ovl");
    ASSERT_TRUE(filebytes::write(damaged, "ov2!!this is no envelope!!").ok);
    choose({damaged});
    form->FileOpen1Execute();
    EXPECT_EQ(messages.size(), 1u) << "it says why";
    EXPECT_EQ(std::count(form->model.recentFiles.begin(), form->model.recentFiles.end(), damaged), 0);
    EXPECT_EQ(recent()[0], c);
}

// A recent set that is gone says so and stays in the list; one that is there opens with its root
// expanded and selected, and does not move in the list.
TEST_F(LightdeckMenus, ReopenOpensTheTaggedSet)
{
    const std::string maths = set("Maths");
    form->model.recentFiles[0] = inDocuments("Gone.ovl");
    form->model.recentFiles[1] = maths;
    form->buildReopenMenu();
    form->Reopen->actions()[0]->trigger();
    EXPECT_EQ(messages, std::vector<std::string>{"Not found."});
    EXPECT_TRUE(openSets(*form).empty());
    EXPECT_EQ(recent()[0], inDocuments("Gone.ovl"));

    form->Reopen->actions()[1]->trigger();
    EXPECT_EQ(openSets(*form), std::vector<std::string>{maths});
    ASSERT_NE(form->setRoots[0], nullptr);
    EXPECT_TRUE(form->setRoots[0]->isExpanded());
    EXPECT_EQ(form->TestTree->currentItem(), form->setRoots[0]);
    EXPECT_EQ(recent()[1], maths);

    QAction outOfRange;
    outOfRange.setData(30);
    form->FileReopenCall(&outOfRange);
    EXPECT_EQ(messages.size(), 1u);
}

// The menus carry the items under their names, with their keys; the dispatcher acts on menu items
// alone.
TEST_F(LightdeckMenus, ItemsCarryTheirNamesKeysAndCommands)
{
    const std::pair<const char*, QKeySequence> keyed[] = {
        {"NewFileM", QKeySequence("Ctrl+N")},  {"Open", QKeySequence("Ctrl+O")},      {"CloseMenu", QKeySequence("Ctrl+W")},
        {"Print1", QKeySequence("Ctrl+P")},    {"FindCallMI", QKeySequence("Ctrl+F")}, {"FindNextMI", QKeySequence("F3")},
        {"FindReplaceMI", QKeySequence("Ctrl+R")}, {"SpellActMI", QKeySequence("F7")},  {"Help1", QKeySequence("F1")},
        {"CutMI", QKeySequence("Ctrl+X")},     {"SelectAllMI", QKeySequence("Ctrl+A")},
    };
    for (const auto& [name, key] : keyed) {
        QAction* item = menuItem(name);
        ASSERT_NE(item, nullptr) << name;
        EXPECT_EQ(item->shortcut(), key) << name;
    }
    for (const char* name : {"CreateWebPagesMI", "BuildCourseWebMI", "BuildCourseExamMI", "UnZipMI", "PrintSetup1",
                             "FileExit1", "DeleteMI", "NewQMI", "AddQuestion", "PreviewQMI", "OpenQMI", "DeleteQMI",
                             "SimpleEditorMI", "CharacterMI", "PreferencesMI", "TutorialMI", "DisplayOrvandelFeedbackForm",
                             "LstPreviewMI", "LstOpenInEditorMI", "LstDeleteMI", "LstNewQMI", "LstAddQMI", "LstCreateMI",
                             "LstCreateZipMI", "LstPrintMI", "LstCloseMI"})
        EXPECT_NE(menuItem(name), nullptr) << name;
    EXPECT_EQ(menuItem("LstPreviewMI")->parent(), form->ListPopUp);
    EXPECT_EQ(menuItem("LstCloseMI")->parent(), form->ListParentPopup);

    // The edit items work on the focused text control.
    QLineEdit box;
    box.setText("Birds");
    box.show();
    QApplication::setActiveWindow(&box);
    box.setFocus();
    menuItem("SelectAllMI")->trigger();
    menuItem("CutMI")->trigger();
    EXPECT_EQ(box.text(), QString());
    menuItem("PasteMI")->trigger();
    menuItem("PasteMI")->trigger();
    EXPECT_EQ(box.text(), QString("BirdsBirds"));

    // The printer set-up through the modal seam; the tutorial from the program folder.
    std::vector<std::string> modal;
    answerModal = [&modal](QDialog& dialog) {
        modal.push_back(dialog.metaObject()->className());
        dialog.reject();
    };
    menuItem("PrintSetup1")->trigger();
    EXPECT_EQ(modal, std::vector<std::string>{"QPageSetupDialog"});
    testenv::RecordingLauncher launcher;
    menuItem("TutorialMI")->trigger();
    ASSERT_EQ(launcher.started.size(), 1u);
    EXPECT_EQ(launcher.started[0].program, programPath("Tutor"));

    // A set closed from the menu; not from a button named like the item.
    form->openList(set("A"));
    QPushButton namedLikeItem;
    namedLikeItem.setObjectName("CloseMenu");
    form->GeneralCall(&namedLikeItem);
    EXPECT_EQ(openSets(*form).size(), 1u);
    menuItem("CloseMenu")->trigger();
    EXPECT_TRUE(openSets(*form).empty());
}

// The web items open the project's address with the page the language file names; a text that
// would lead elsewhere, and any text while the project has no address, open nothing.
TEST_F(LightdeckMenus, WebItemsOpenOnlyPagesOfTheProjectsSite)
{
    testenv::RecordingLauncher launcher;
    const std::pair<const char*, int> items[] = {
        {"DisplayOrvandelWebSite", 131},       {"DisplayOrvandelHelpAndSupportWebPages", 132},
        {"DisplayOrvandelDownloadWebPage", 133}, {"DisplayOrvandelFeedbackForm", 134},
        {"DisplayOrvandelExamples", 136},      {"DisplayOrvandelHowTos", 137},
    };
    for (const auto& [name, text] : items)
        form->model.messageText[text] = "page" + std::to_string(text) + "/";
    form->projectAddress = "https://orvandel.example/";
    for (const auto& [name, text] : items) {
        launcher.opened.clear();
        menuItem(name)->trigger();
        EXPECT_EQ(launcher.opened, std::vector<std::string>{"https://orvandel.example/page" + std::to_string(text) + "/"})
            << name;
    }

    launcher.opened.clear();
    for (const char* text : {"javascript:alert(1)", "//evil.example", "http://evil.example/", "../up"}) {
        form->model.messageText[131] = text;
        menuItem("DisplayOrvandelWebSite")->trigger();
    }
    form->model.messageText[131] = "";
    form->projectAddress.clear();
    for (const auto& [name, text] : items)
        menuItem(name)->trigger();
    EXPECT_TRUE(launcher.opened.empty());
    EXPECT_TRUE(messages.empty());
}

// F1 opens the page of the window in front: the find window's own, the main window's for the
// about box; a missing page says so.
TEST_F(LightdeckMenus, HelpOpensThePageOfTheWindowInFront)
{
    testenv::RecordingLauncher launcher;
    for (const char* page : {"ovLinkFind.html", "ovLinksLightdeck.html", "ovLinkLightdeckPrefs.html"})
        writeProgramFile(std::string("Help/") + page, "<html></html>");
    // Windows of the find and preferences forms' names stand in for them.
    QWidget find, preferences;
    find.setObjectName("ovFind");
    preferences.setObjectName("ovPref");
    const struct {
        QWidget* window;
        const char* page;
    } rows[] = {
        {&find, "ovLinkFind.html"},
        {form->forms.AboutBox, "ovLinksLightdeck.html"},
        {&preferences, "ovLinkLightdeckPrefs.html"},
        {form.get(), "ovLinksLightdeck.html"},
    };
    for (const auto& row : rows) {
        ASSERT_NE(row.window, nullptr) << row.page;
        launcher.opened.clear();
        row.window->show();
        QApplication::setActiveWindow(row.window);
        menuItem("Help1")->trigger();
        EXPECT_EQ(launcher.opened, std::vector<std::string>{programPath(std::string("Help/") + row.page)})
            << row.window->objectName().toStdString();
        row.window->hide();
    }
    EXPECT_TRUE(messages.empty());

    QWidget* chooser = form->forms.form("TemplateDialog");
    ASSERT_NE(chooser, nullptr);
    chooser->show();
    QApplication::setActiveWindow(chooser);
    launcher.opened.clear();
    form->HelpExecute();
    EXPECT_TRUE(launcher.opened.empty());
    EXPECT_EQ(messages, std::vector<std::string>{form->messageText(handovertexts::fileNotFound)})
        << "the template chooser's page is missing";
}

// The File menu open with its Reopen sub-menu, in the language's captions: kept as a picture in
// ORVANDEL_SCREENSHOTS to be looked at.
TEST_F(LightdeckMenus, ScreenshotOfTheFileMenuWithReopen)
{
    form->show();
    QApplication::processEvents();
    form->model.recentFiles[0] = "/home/ann/Sets/Maths/Maths.ovl";
    form->model.recentFiles[1] = "/home/ann/Sets/Birds of Europe.ovl";
    form->model.recentFiles[2] = "/home/ann/Sets/Trees/Trees.ovl";
    form->buildReopenMenu();
    form->File->popup(form->mapToGlobal(QPoint(0, form->MainMenu->height())));
    QApplication::processEvents();
    form->File->setActiveAction(form->Reopen->menuAction());
    form->Reopen->popup(form->File->geometry().topRight() + form->File->actionGeometry(form->Reopen->menuAction()).topLeft());
    QApplication::processEvents();
    ASSERT_TRUE(form->File->isVisible());
    ASSERT_TRUE(form->Reopen->isVisible());
    EXPECT_EQ(form->File->actions().value(2)->text(), "&Reopen");

    const QPixmap window = form->grab(), file = form->File->grab(), reopen = form->Reopen->grab();
    const int menuTop = form->MainMenu->height();
    QPixmap picture(std::max(window.width(), file.width() + reopen.width()), std::max(window.height(), menuTop + file.height()));
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.drawPixmap(0, 0, window);
    painter.drawPixmap(0, menuTop, file);
    painter.drawPixmap(file.width() - 2, menuTop + form->File->actionGeometry(form->Reopen->menuAction()).top(), reopen);
    painter.end();
    EXPECT_TRUE(keepPicture(picture, "lightdeck-file-menu.png"));
    form->Reopen->hide();
    form->File->hide();
}

} // namespace
