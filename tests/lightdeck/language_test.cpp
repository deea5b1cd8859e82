// The simple set editor's language: which file it takes, what its caption lines reach on the
// forms, switching languages while it runs, and the shipped English section, which must give
// every text the program asks for and leave no control showing its own name.
#include "lightdeckfixture.h"

#include "captionwalk.h"
#include "codepage.h"
#include "keptpictures.h"
#include "languagechoice.h"
#include "languagefile.h"
#include "ovfile.h"
#include "registry.h"
#include "taboutbox.h"
#include "tdatreeview.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <type_traits>

namespace {

namespace fs = std::filesystem;

// Writes small language files into the test's program folder, lets a main form read them, and
// compares the resulting captions, texts, fonts and menu marks. Files and the stored choice must
// be in place before the language list is built, which startMainForm does by itself and a form
// from makeMainForm does on listLanguages. The code page and the layout direction belong to the
// whole process, so they outlive the form and are put back after each test. Two later tests turn
// to the shipped English section instead: one compares it with the numbers found in the program's
// sources, the other with what the open windows show.
class LightdeckLanguage : public LightdeckFixture {
protected:
    // The Greek test leaves code page 1253 behind and the mirrored one a right-to-left layout;
    // without this reset, tests that run later in the same process would inherit them.
    void TearDown() override
    {
        codepage::setCurrent(1252);
        QApplication::setLayoutDirection(Qt::LeftToRight);
        LightdeckFixture::TearDown();
    }

    // A language file of the test's program folder holding a "lightdeck" section.
    void writeLanguage(const std::string& name, const std::string& section)
    {
        // The bytes go in unchanged, so a test can write text in any code page. The closing tag
        // follows directly, so the section should end its last line itself. Fields are parted by
        // tabs: component, key and text, or a number, an empty field and the text.
        writeProgramFile("Languages/" + name + ".txt", QByteArray::fromStdString("<lightdeck>\r\n" + section + "</lightdeck>"));
    }

    // Only the languages the test writes.
    void removeShippedLanguages() { fs::remove_all(programPath("Languages")); }

    // The two fallbacks keep a missing key apart from a key that has no Language value.
    static std::string storedLanguage()
    {
        platform::Registry registry;
        return registry.openKey("Software\\Orvandel\\All", false) ? registry.readString("Language", "(none)") : "(no key)";
    }

    // ASSERT_TRUE needs a function that returns void, and on failure it leaves only this helper,
    // not the test that called it.
    static void storeLanguage(const std::string& name)
    {
        platform::Registry registry;
        ASSERT_TRUE(languagechoice::storeChoice(registry, name));
    }

    // A stand-in for a form another part of the program builds: a window of that name.
    static QDialog* standIn(TMainForm& form, QWidget*& entry, const char* name)
    {
        // The main form owns the window. It is entered in the form's list through the reference
        // and also given the object name, so that it can stand for the real form in both ways.
        auto* window = new QDialog(&form);
        window->setObjectName(QString::fromLatin1(name));
        entry = window;
        return window;
    }

    // The text is set only for buttons and labels, since other widgets such as a table have no
    // setText(const QString&) to compile against; for those the argument is ignored. The parent
    // owns the new widget.
    template <typename T>
    static T* child(QWidget* parent, const char* name, const char* text = "")
    {
        auto* widget = new T(parent);
        widget->setObjectName(QString::fromLatin1(name));
        if constexpr (std::is_base_of_v<QAbstractButton, T> || std::is_same_v<T, QLabel>)
            widget->setText(QString::fromLatin1(text));
        return widget;
    }

    static QString utf8(const char* text) { return QString::fromUtf8(text); }
};

// The kind table: each line below reaches its component, or is ignored, as the component's kind
// says; lines that name the main window, an unknown form or an unknown component change nothing.
TEST_F(LightdeckLanguage, CaptionLinesReachTheirComponentsAsTheirKindAllows)
{
    removeShippedLanguages();
    writeLanguage("English (UK)", "MainForm\tFormCaption\tRenamed\r\n"
                                  "ovFind\tFormCaption\tSearch the sets\r\n"
                                  "Stranger\tFormCaption\tNobody\r\n"
                                  "sliderStatus\tItem1\tA\r\n"
                                  "sliderStatus\tItem2\tB\r\n"
                                  "TestName\tMyHint2\tThe name of the test\r\n"
                                  "TestName\tCaption\tNot a caption\r\n"
                                  "TestNameLabel\tWording\tName of the test\r\n"
                                  "ShowFeedback\tWording\tIgnored\r\n"
                                  "isExam\tCaption\tAn exam\r\n"
                                  "OptionsButtons\tCaption\tThe buttons\r\n"
                                  "OptionsButtons\tHint\tWhich buttons the test shows\r\n"
                                  "ExportBankBtn\tWording\tA bank\r\n"
                                  "Plain\tCaption\tPressed\r\n"
                                  "Grid\tHint\tNo hint for a grid\r\n"
                                  "Grid2\tHint\tA tree takes its hint\r\n"
                                  "OpenDialog\tTitle\tOpen a set\r\n"
                                  "OpenDialog\tFilter\tSets|*.ovl\r\n"
                                  "Version\tCaption\tThe about box comes first\r\n"
                                  "DlgOK\tCaption\tFine\r\n"
                                  "Nowhere\tCaption\tNothing\r\n");
    std::unique_ptr<TMainForm> form = makeMainForm();
    QDialog* find = standIn(*form, form->forms.ovFind, "ovFind");
    // The about box has a Version label too, so the single Version line in the file could reach
    // either; the checks at the end show which one takes it.
    QLabel* findVersion = child<QLabel>(find, "Version", "find's own");
    QPushButton* plain = child<QPushButton>(find, "Plain", "Plain");
    auto* grid = child<QTableWidget>(find, "Grid");
    auto* tree = new TDATreeView(find);
    tree->setObjectName("Grid2");
    // Three items against two in the file: afterwards only "A" and "B" may remain, so the list is
    // replaced and not merely overwritten from the top.
    form->sliderStatus->addItems({"x", "y", "z"});
    const QString title = form->windowTitle();

    form->listLanguages();
    EXPECT_EQ(form->windowTitle(), title);
    EXPECT_EQ(find->windowTitle(), "Search the sets");
    std::vector<QString> items;
    for (int i = 0; i < form->sliderStatus->count(); ++i)
        items.push_back(form->sliderStatus->itemText(i));
    EXPECT_EQ(items, (std::vector<QString>{"A", "B"}));
    EXPECT_EQ(form->TestName->toolTip(), "The name of the test") << "a key holding \"Hint\" is a hint";
    EXPECT_EQ(form->TestName->text(), "") << "an edit has no caption";
    EXPECT_EQ(form->findChild<QLabel*>("TestNameLabel")->text(), "Name of the test") << "a label takes any key";
    EXPECT_EQ(form->optionBox("ShowFeedback")->text(), "ShowFeedback") << "a check box takes only Caption and Hint";
    EXPECT_EQ(form->optionBox("isExam")->text(), "An exam");
    // A tab page has no caption of its own, so the text shows on its tab, while the hint goes to
    // the page itself.
    EXPECT_EQ(form->OptionTabs->tabText(1), "The buttons");
    EXPECT_EQ(form->OptionsButtons->toolTip(), "Which buttons the test shows");
    EXPECT_EQ(form->ExportBankBtn->text(), "A bank") << "a colour button takes any key";
    EXPECT_EQ(plain->text(), "Plain") << "a plain button is no kind of the table";
    EXPECT_EQ(grid->toolTip(), "") << "a grid is no kind of the table";
    EXPECT_EQ(tree->toolTip(), "A tree takes its hint");
    EXPECT_EQ(form->OpenDialog->title, "Open a set");
    EXPECT_EQ(form->OpenDialog->filter, "Sets|*.ovl");
    EXPECT_EQ(form->forms.AboutBox->Version->text(), "The about box comes first");
    EXPECT_EQ(findVersion->text(), "find's own");
    EXPECT_EQ(form->forms.ovDlg->DlgOK->text(), "Fine");
}

TEST_F(LightdeckLanguage, WithOneLanguageTheStoredChoiceIsNeitherUsedNorRewritten)
{
    // No file of this name is written, so the choice can't be met; it must still be in the store
    // after the start.
    storeLanguage("Deutsch");
    std::unique_ptr<TMainForm> form = startMainForm();
    EXPECT_EQ(form->model.languageName, "English (UK)");
    EXPECT_EQ(storedLanguage(), "Deutsch");
    EXPECT_FALSE(form->LangChoices->menuAction()->isVisible());
    // A text and a caption from the file show that the language was really read, not just named.
    EXPECT_FALSE(form->messageText(17).empty());
    EXPECT_EQ(form->File->title(), "&File");
}

// Two more languages: the stored one is taken and checked; a choice is stored, and what the new
// file does not give (text 131, the font name, the File caption) keeps the earlier wording.
TEST_F(LightdeckLanguage, ChoosingALanguageStoresItAndKeepsWhatTheNewFileLacks)
{
    // Test gives more than Zed does, so whatever is still in Test's wording after the switch to
    // Zed was carried over. The ampersand in "R&D" would be taken for an accelerator mark if the
    // menu used the name unprepared.
    writeLanguage("Test", "fontname\tVerdana\r\n"
                          "17\t\tTest seventeen\r\n"
                          "131\t\texample/one/\r\n"
                          "File\tCaption\tTest file\r\n");
    writeLanguage("Zed", "17\t\tZed seventeen\r\n");
    writeLanguage("R&D", "17\t\tR and D\r\n");
    storeLanguage("Test");
    std::unique_ptr<TMainForm> form = startMainForm();
    ASSERT_TRUE(form->LangChoices->menuAction()->isVisible());
    std::vector<std::string> shown, checked;
    for (QAction* item : form->LangChoices->actions()) {
        shown.push_back(item->iconText().toStdString()); // the caption without accelerator marks
        if (item->isChecked())
            checked.push_back(item->iconText().toStdString());
    }
    // The order is by name, not the order in which the files were written; the positions 3 and 1
    // used below depend on it.
    EXPECT_EQ(shown, (std::vector<std::string>{"English (UK)", "R&D", "Test", "Zed"}));
    EXPECT_EQ(checked, std::vector<std::string>{"Test"});
    EXPECT_EQ(form->messageText(17), "Test seventeen");
    EXPECT_EQ(form->File->title(), "Test file");

    // Position 3 is Zed. Triggering the item goes the way of a user's click, so storing the
    // choice, moving the mark and reading the file are tested together.
    form->LangChoices->actions().at(3)->trigger();
    EXPECT_EQ(storedLanguage(), "Zed");
    EXPECT_EQ(form->model.languageName, "Zed");
    std::vector<bool> marks;
    for (QAction* item : form->LangChoices->actions())
        marks.push_back(item->isChecked());
    EXPECT_EQ(marks, (std::vector<bool>{false, false, false, true}));
    EXPECT_EQ(form->messageText(17), "Zed seventeen");
    EXPECT_EQ(form->messageText(131), "example/one/");
    // The name was written as "Verdana" in Test's file; it is held in lower case and survives
    // because Zed names no font.
    EXPECT_EQ(form->model.fontName, "verdana");
    EXPECT_EQ(form->File->title(), "Test file");

    form->LangChoices->actions().at(1)->trigger();
    EXPECT_EQ(storedLanguage(), "R&D") << "the name as it stands";
}

TEST_F(LightdeckLanguage, AGreekFileShowsItsTextsInItsCodePage)
{
    removeShippedLanguages();
    // Character set 161 is the Windows number for Greek, which belongs to code page 1253. The
    // caption's six bytes must come out as the six letters expected below.
    writeLanguage("Greek", "characterset\t161\r\n"
                           "17\t\t\xBC\xEB\xE1 \xF4\xE1 \xF3\xFD\xED\xEF\xEB\xE1\r\n"
                           "File\tCaption\t\xC1\xF1\xF7\xE5\xDF\xEF\r\n");
    std::unique_ptr<TMainForm> form = startMainForm();
    EXPECT_EQ(codepage::current(), 1253);
    EXPECT_EQ(form->File->title(), utf8("Αρχείο"));
    // The text is held as bytes and converted only here, with the code page now current, whereas
    // the menu title above was already converted when it was set.
    EXPECT_EQ(codepage::toQString(form->messageText(17)), utf8("Όλα τα σύνολα"));
}

TEST_F(LightdeckLanguage, TheHeaderGivesEveryFormItsFontAndTheApplicationItsDirection)
{
    removeShippedLanguages();
    writeLanguage("Mirror", "direction\t2\r\nfontname\tVerdana\r\nfontsize\t12\r\n");
    std::unique_ptr<TMainForm> form = startMainForm();
    // The casts give the braced list one element type; the three pointers differ in class and the
    // loop could not deduce it otherwise.
    for (QWidget* window : {static_cast<QWidget*>(form.get()), static_cast<QWidget*>(form->forms.AboutBox),
                            static_cast<QWidget*>(form->forms.ovDlg)}) {
        EXPECT_EQ(window->font().family(), "verdana") << window->objectName().toStdString();
        EXPECT_EQ(window->font().pointSize(), 12) << window->objectName().toStdString();
    }
    // The message label is set two points larger than its form: 12 gives 14.
    EXPECT_EQ(form->forms.ovDlg->ovMessage->font().pointSize(), 14);
    EXPECT_EQ(QApplication::layoutDirection(), Qt::RightToLeft);

    // A file without the section still sets the fonts, from the values held; a file gone since
    // the languages were listed changes nothing.
    const QFont other(QStringLiteral("DejaVu Serif"), 20);
    writeProgramFile("Languages/Mirror.txt", "no section here");
    // A 20 point font set by hand makes the outcome visible: loadLanguage() brings it back to 12
    // while the file exists, and leaves it at 20 once the file is gone.
    form->setFont(other);
    form->loadLanguage();
    EXPECT_EQ(form->font().pointSize(), 12);
    fs::remove(programPath("Languages/Mirror.txt"));
    form->setFont(other);
    form->loadLanguage();
    EXPECT_EQ(form->font().pointSize(), 20);
}

TEST_F(LightdeckLanguage, WithoutALanguageFileTheProgramSaysSoAndEnds)
{
    removeShippedLanguages();
    std::unique_ptr<TMainForm> form = startMainForm();
    EXPECT_EQ(messages, std::vector<std::string>{languagechoice::noLanguageMessage});
    // The end is only requested, so the test goes on running and can still look at the form, which
    // keeps its default language name and hides the menu.
    EXPECT_TRUE(applicationend::requested());
    EXPECT_EQ(form->model.languageName, "English (UK)");
    EXPECT_FALSE(form->LangChoices->menuAction()->isVisible());
}

// The program names its texts in headers whose names end in "texts.h", in the numbers of the
// conversion's messages, or by messageText(n); each number of 9 to 199 it asks for must be a
// line of the shipped section with a text (131, the project's home page, is an empty path).
TEST_F(LightdeckLanguage, TheShippedSectionGivesEveryTextTheProgramAsksFor)
{
    const fs::path sources = fs::path(testenv::testsFolder()) / ".." / "lightdeck";
    // Takes the number from a line such as "constexpr int name = 17;". Constants of other types
    // don't match.
    const std::regex constant(R"(constexpr\s+int\s+\w+\s*=\s*(\d+)\s*;)");
    const std::regex conversion(R"(\.\w+\s*=\s*(\d+)\s*,)");
    // Finds only literal numbers, as in messageText(17) or messageText[17]. A call that passes a
    // named constant is covered by scanning the header that defines it.
    const std::regex asked(R"(messageText(?:\(|\[)\s*(\d+)\s*(?:\)|\]))");
    std::set<int> numbers;
    for (const auto& entry : fs::recursive_directory_iterator(sources)) {
        const std::string name = entry.path().filename().string();
        if (!entry.is_regular_file() || !(name.ends_with(".h") || name.ends_with(".cpp")))
            continue;
        std::ifstream file(entry.path());
        std::stringstream read;
        read << file.rdbuf();
        const std::string code = read.str();
        const auto collect = [&](const std::regex& pattern) {
            for (auto match = std::sregex_iterator(code.begin(), code.end(), pattern); match != std::sregex_iterator(); ++match)
                numbers.insert(std::stoi((*match)[1]));
        };
        // Limited to these headers because an integer constant elsewhere may be a size or a limit
        // and not the number of a text.
        if (name.ends_with("texts.h"))
            collect(constant);
        if (code.find("MessageNumbers") != std::string::npos)
            collect(conversion);
        collect(asked);
    }
    // Guards the scan itself: if the patterns or the folder no longer fitted the sources, the set
    // would be empty and the loop at the end would pass without checking anything.
    for (const int known : {17, 48, 57, 140, 150})
        ASSERT_TRUE(numbers.count(known)) << "the scan found text " << known;

    const std::string section =
        languagefile::section(ovOpen(testenv::programFolder() + "Languages/English (UK).txt"), "lightdeck");
    std::set<int> lines;
    // A line counts when everything before its first tab is digits: "17\t\tText" gives 17, while
    // "File\tCaption\tText" is passed over because its first non-digit is at 0 and not at the tab.
    // The test for a tab beyond 0 drops lines with an empty first field, which stoi could not
    // convert.
    for (const std::string& line : languagefile::lines(section))
        if (const auto tab = line.find('\t'); tab != std::string::npos && tab > 0
                                              && line.find_first_not_of("0123456789") == tab)
            lines.insert(std::stoi(line.substr(0, tab)));
    std::map<int, std::string> texts;
    for (const auto& [n, text] : languagefile::readLightdeckSection(section).texts)
        texts[n] = text;
    for (const int n : numbers) {
        if (n < languagefile::lightdeckFirstText || n >= languagefile::lightdeckTextCount)
            continue;
        // The line and its text are checked apart because number 131 may be empty but must still
        // be there. For the others, texts[n] creates an empty string when the number is missing,
        // so a gap fails here as well.
        EXPECT_TRUE(lines.count(n)) << "text " << n << " has no line";
        if (n != 131) {
            EXPECT_FALSE(texts[n].empty()) << "text " << n << " is empty";
        }
    }
}

// Every caption, item, hint and title a form of the program shows once the English file is read:
// one equal to a component's own name is a placeholder the file does not replace (unless the file
// itself gives that word); a file dialog without its title or filter is one too. The walk finds
// the forms as the program makes them, so windows that later parts add are walked as well.
TEST_F(LightdeckLanguage, NoFormShowsAPlaceholderOnceTheEnglishFileIsRead)
{
    storeLanguage("English (UK)");
    writeLanguage("Second", "17\t\tA second language lists both in the menu\r\n");
    std::unique_ptr<TMainForm> form = startMainForm();
    // The second language makes the menu usable, and English stands first in it by name.
    // Triggering it reads the English file once more, the way a switch at run time does.
    form->LangChoices->actions().at(0)->trigger();

    CaptionWalk walk;
    for (QWidget* window : QApplication::topLevelWidgets())
        walk.walk(*window);
    // Makes sure that the walk reached each form the main form knows; one that is not a top-level
    // window would otherwise be left out unnoticed.
    std::vector<QWidget*> reached{form.get()};
    for (QWidget* window : form->forms.all())
        reached.push_back(window);
    for (QWidget* window : reached)
        EXPECT_TRUE(walk.visited.count(window)) << window->objectName().toStdString() << " was not walked";

    // Words the file gives itself are allowed even when they equal a component's name. The marks
    // are removed first: the File menu's "&File" becomes "File", which is also its object name and
    // must not count as a placeholder.
    std::set<std::string> given;
    const std::string section =
        languagefile::section(ovOpen(testenv::programFolder() + "Languages/English (UK).txt"), "lightdeck");
    for (const languagefile::ComponentLine& line : languagefile::readLightdeckSection(section).captions) {
        QString text = codepage::toQString(line.text);
        given.insert(text.remove(QLatin1Char('&')).toStdString());
    }
    for (const CaptionWalk::Caption& caption : walk.captions)
        EXPECT_FALSE(walk.names.count(caption.text) && !given.count(caption.text))
            << caption.where << " shows its name \"" << caption.text << "\"";
    // The file dialogs are checked apart from the captions the walk collected, through their own
    // title and filter fields. Either one being empty is already a failure.
    for (const DialogComponent* dialog : form->findChildren<DialogComponent*>()) {
        const std::string name = dialog->objectName().toStdString();
        EXPECT_FALSE(dialog->title.isEmpty() || dialog->filter.isEmpty()) << name << " has no title or filter";
        EXPECT_FALSE(walk.names.count(dialog->title.toStdString())) << name << " shows its name";
    }
}

// Looked at by eye: the main window with a set on its settings tab, and its Options and Help
// menus, in English.
TEST_F(LightdeckLanguage, ScreenshotsOfTheWindowAndItsMenusInEnglish)
{
    // With a single language the language menu is hidden, so a second one is needed for it to
    // appear in the picture.
    writeLanguage("Cymraeg", "17\t\tDwy iaith\r\n");
    const std::string set = documents.path().toStdString() + "/Capitals.ovl";
    ASSERT_TRUE(saveOvFile("<ovTestList><version>2</version><TestName>Capitals of Europe</TestName><ExaminerName>"
                           "Ann Example</ExaminerName><sliderStatus>3</sliderStatus><helpButton>1</helpButton>"
                           "<backButton>1</backButton></ovTestList>",
                           set));
    std::unique_ptr<TMainForm> form = startMainForm();
    form->openList(set);
    for (QWidget* page : {form->OptionsButtons, form->OptionsAdvanced}) {
        // The page must be the current one before the grab, and processing the events lets pending
        // layout and painting happen first.
        form->OptionTabs->setCurrentWidget(page);
        QApplication::processEvents();
        EXPECT_TRUE(keepPicture(form->grab(), QString("lightdeck-language-%1.png").arg(page->objectName())));
    }

    for (QMenu* menu : {form->Options, form->Help}) {
        // popup() returns at once, whereas exec() would wait here for a choice that nobody makes.
        menu->popup(form->mapToGlobal(QPoint(0, 0)));
        QApplication::processEvents();
        QPixmap picture = menu->grab();
        // A submenu is a window of its own and is missing from the grab of its parent, so the
        // language menu is grabbed separately and set to the right of Options.
        if (menu == form->Options) {
            form->LangChoices->popup(form->mapToGlobal(QPoint(0, 0)));
            QApplication::processEvents();
            const QPixmap languages = form->LangChoices->grab();
            QPixmap both(picture.width() + languages.width(), std::max(picture.height(), languages.height()));
            // A new pixmap has undefined content, and the shorter of the two menus leaves a strip
            // below it that nothing else paints.
            both.fill(Qt::white);
            QPainter painter(&both);
            painter.drawPixmap(0, 0, picture);
            painter.drawPixmap(picture.width(), 0, languages);
            // Painting must be finished before the pixmap is assigned, as the painter is still
            // active on it until then.
            painter.end();
            picture = both;
            form->LangChoices->hide();
        }
        EXPECT_TRUE(keepPicture(picture, QString("lightdeck-language-%1.png").arg(menu->objectName())));
        menu->hide();
    }
}

} // namespace
