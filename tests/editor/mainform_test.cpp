// The editor's main window from its construction to its close: registry keys, settings that
// survive a restart, the fatal checks at start, the language and its switching, and the
// hand-over of other starts' files.
#include "editorfixture.h"

#include "codepage.h"
#include "keptpictures.h"
#include "languagechoice.h"
#include "ovfile.h"
#include "ovtext.h"
#include "recordinglauncher.h"
#include "shellrequests.h"
#include "taboutbox.h"
#include "tagtext.h"
#include "tmainform.h"
#include "tmdichild.h"

#include <QApplication>
#include <QLabel>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QStackedWidget>
#include <QTest>

namespace {

class MainFormTest : public EditorFixture {
protected:
    // Returns nothing both for a key that does not exist and for a value never written, so tests
    // can tell either from an empty text. The key is opened without creating it, as a lookup that
    // created keys would spoil the checks on which keys the editor makes. An empty name stands for
    // the key's default value.
    std::optional<std::string> value(const char* key, const char* name)
    {
        platform::Registry registry;
        if (!registry.openKey(key, false))
            return std::nullopt;
        return registry.readString(name);
    }

    // A question page file on disk (its content is the page editor's business).
    std::string page(const char* name)
    {
        const std::string path = (documents.path() + "/" + name).toStdString();
        // EXPECT and not ASSERT, because ASSERT leaves the function with a plain return, which
        // does not compile in one that returns a string.
        EXPECT_TRUE(saveOvFile("<ovQuestion><qSettings><xSize>640</xSize><ySize>434</ySize></qSettings></ovQuestion>", path));
        return path;
    }

    static std::vector<std::string> pageTitles(TMainForm& form)
    {
        std::vector<std::string> titles;
        for (QWidget* window : form.pageWindows().windows())
            titles.push_back(window->windowTitle().toStdString());
        return titles;
    }
};

TEST_F(MainFormTest, AFirstStartCreatesTheKeysAndLeavesExistingOnesAlone)
{
    {
        platform::Registry registry;
        // Creating the editor's key also creates "Software\Orvandel" above it, but without a
        // default value. The form must then treat both as existing and fill in neither; only "All"
        // is still missing and gets its text.
        ASSERT_TRUE(registry.openKey("Software\\Orvandel\\Editor", true));
        registry.writeString("", "Kept as it was");
    }
    TMainForm form;
    form.show();
    EXPECT_EQ(value("Software\\Orvandel", ""), std::nullopt); // it came with the editor's key
    EXPECT_EQ(value("Software\\Orvandel\\All", ""), "Orvandel Common Settings");
    EXPECT_EQ(value("Software\\Orvandel\\Editor", ""), "Kept as it was");
    EXPECT_EQ(value("Software\\Orvandel\\All\\Editor Version", ""), form.fileVersion);
    EXPECT_EQ(form.windowTitle().toStdString(), form.fileDescription + " " + form.productVersion);
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_FALSE(applicationend::requested());
    // The menus are captioned from the language file; a first start opens the welcome page.
    EXPECT_EQ(form.findChild<QMenu*>("File1")->title(), "&File");
    EXPECT_EQ(form.pageWindows().count(), 1);
    EXPECT_FALSE(form.aboutBox->isVisible());
    // The about box itself is hidden, so isVisible() would be false for the bar in any case.
    // isVisibleTo() asks whether the bar would appear once the box is shown.
    EXPECT_FALSE(form.aboutBox->Bar->isVisibleTo(form.aboutBox));
}

TEST_F(MainFormTest, OnAFirstRunAllThreeKeysGetTheirDefaultValues)
{
    // The form is never shown here: the constructor alone has to write the three default values.
    TMainForm form;
    EXPECT_EQ(value("Software\\Orvandel", ""), "Orvandel Suite");
    EXPECT_EQ(value("Software\\Orvandel\\All", ""), "Orvandel Common Settings");
    EXPECT_EQ(value("Software\\Orvandel\\Editor", ""), "Orvandel Editor");
}

TEST_F(MainFormTest, SettingsWrittenAtCloseReadBackAtTheNextStart)
{
    const std::string first = page("first.ovq");
    const std::string second = page("second.ovq");
    {
        TMainForm form;
        form.show();
        form.openPageFile(first, false);
        form.openPageFile(second, false);
        form.showFullPathNames = true;
        form.textEdFontSize = 12;
        form.thumbNailsPerPage = 3;
        form.lastFolders.page = documents.path().toStdString() + "/";
        form.styles.masterName = "Exam";
        form.rememberedPasswords = "<p>Secret</p>";
        // Closing is what writes the settings. The block then destroys this form, so the second
        // one can take its values only from what was stored.
        form.close();
    }
    // The remembered password must not stand in the registry as readable text. The value has to
    // exist as well, since the optional is used without a check.
    EXPECT_EQ(value("Software\\Orvandel\\All", "UserData1")->find("Secret"), std::string::npos);
    TMainForm form;
    form.show();
    EXPECT_TRUE(form.showFullPathNames);
    EXPECT_EQ(form.textEdFontSize, 12);
    // The stored size must reach the tool bar's list too, not just the field behind it.
    EXPECT_EQ(form.resource.TextEdFontSize->currentText(), "12");
    EXPECT_EQ(form.thumbNailsPerPage, 3);
    EXPECT_EQ(form.lastFolders.page, documents.path().toStdString() + "/");
    EXPECT_EQ(form.styles.masterName, "Exam");
    // Asked in capitals although "Secret" was stored: the comparison ignores case.
    EXPECT_TRUE(form.passwordRemembered("SECRET"));
    EXPECT_FALSE(form.passwordRemembered("other"));
    // The pages of the last run come back, and no welcome page on a second start.
    EXPECT_EQ(form.pageWindows().count(), 2);
    EXPECT_NE(form.fileStatus.text().find(first), std::string::npos);
    EXPECT_NE(form.fileStatus.text().find(second), std::string::npos);
}

TEST_F(MainFormTest, AMissingConfigurationEndsTheProgramAfterTheFixedMessage)
{
    // Removed before the form is built, because the check runs in the constructor; show() is not
    // needed to reach it. The message arrives in reports, not among the message boxes.
    QFile::remove(QString::fromStdString(programPath("Settings/Config.ovc")));
    TMainForm form;
    EXPECT_EQ(reports, (std::vector<std::string>{"Config information missing. Application will terminate."}));
    EXPECT_TRUE(applicationend::requested());
}

TEST_F(MainFormTest, AMissingLanguageFolderEndsTheProgramAfterItsMessage)
{
    QDir(QString::fromStdString(programPath("Languages"))).removeRecursively();
    TMainForm form;
    form.show();
    // Stops the test on an empty list, where front() would be undefined. The expected text is a
    // constant of the program, as no language file is left to supply one.
    ASSERT_FALSE(boxes.shown.empty());
    EXPECT_EQ(boxes.shown.front(), languagechoice::noLanguageMessage);
    EXPECT_TRUE(applicationend::requested());
}

TEST_F(MainFormTest, MissingDataFoldersEndTheProgramWithTheirMessages)
{
    QDir(QString::fromStdString(programPath("cbuttons"))).removeRecursively();
    QDir(QString::fromStdString(programPath("Templates"))).removeRecursively();
    TMainForm form;
    form.show();
    // Both folders are missing, and both must be reported: the first failure does not cut the
    // checks short.
    ASSERT_EQ(boxes.shown.size(), 2u);
    EXPECT_EQ(boxes.shown[0], form.messageText(63));
    EXPECT_EQ(boxes.shown[1], form.messageText(64));
    // Guards the two comparisons above: if the language file lacked the text, an empty box would
    // match an empty expectation.
    EXPECT_FALSE(form.messageText(63).empty());
    EXPECT_TRUE(applicationend::requested());
}

TEST_F(MainFormTest, ChoosingALanguageRecaptionsTheOpenWindows)
{
    // Each row has three fields parted by tabs: a number, an empty field and a text for messages,
    // or a component name, a property and a text for captions. Just a few rows are given, so that
    // the fallback to the earlier wording can be checked at the end.
    writeFile(program.path() + "/Languages/Testish.txt",
              "<editor>\r\ncharacterset\t0\r\nhtmllanguagetag\tISO-8859-1\r\n65\t\tSeite\r\n"
              "File1\tCaption\tDatei\r\nPageLabel\tCaption\tBeschriftung\r\n</editor>");
    {
        platform::Registry registry;
        // Stored before the form is built, so that the start finds a choice already made and the
        // menu's first entry is the ticked one.
        languagechoice::storeChoice(registry, "English (UK)");
    }
    TMainForm form;
    form.show();
    QMenu* languages = form.resource.LangChoices;
    ASSERT_TRUE(languages->menuAction()->isVisible());
    ASSERT_EQ(languages->actions().size(), 2);
    EXPECT_TRUE(languages->actions()[0]->isChecked());
    // Added after the page window was opened and captioned, so only the switch can change its
    // text. It is found by its object name, which matches the PageLabel row of the language file.
    // The page window owns the label.
    auto* label = new QLabel("placeholder", form.pageWindows().windows().front());
    label->setObjectName("PageLabel");

    languages->actions()[1]->trigger();
    QApplication::processEvents();
    EXPECT_EQ(form.findChild<QMenu*>("File1")->title(), "Datei");
    EXPECT_EQ(label->text(), "Beschriftung");
    EXPECT_EQ(form.messageText(65), "Seite");
    EXPECT_EQ(form.language.selectedLanguage, "Testish");
    EXPECT_EQ(value("Software\\Orvandel\\All", "Language"), "Testish");
    // Counted again, because a menu refilled without being emptied would now hold four entries.
    ASSERT_EQ(languages->actions().size(), 2);
    EXPECT_TRUE(languages->actions()[1]->isChecked());
    // Texts the new file does not give keep the earlier language's wording.
    EXPECT_EQ(form.findChild<QMenu*>("Edit1")->title(), "&Edit");
}

// The pages' own texts come from the language too: a text without words shows language text 400,
// which only a rebuilt page view shows in the new language.
TEST_F(MainFormTest, ChoosingALanguageRebuildsEveryPageWindow)
{
    writeFile(program.path() + "/Languages/Testish.txt", "<editor>\r\ncharacterset\t0\r\n400\t\tNeuer Text\r\n</editor>");
    {
        platform::Registry registry;
        languagechoice::storeChoice(registry, "English (UK)");
    }
    TMainForm form;
    form.show();
    form.openPageFile(page("Second.ovq"), false);
    const std::vector<TMDIChild*> windows = form.pageWindows().windows();
    // The page that a first start opens by itself, and the file opened above.
    ASSERT_EQ(windows.size(), 2u);
    std::vector<ovText*> texts;
    for (TMDIChild* window : windows) {
        auto* text = dynamic_cast<ovText*>(window->createNewObject(KindIndex::text));
        ASSERT_NE(text, nullptr);
        // An empty string makes the label fall back to language text 400; the refresh then shows
        // the earlier language's wording.
        text->props = setTag(text->props, "ovString", "");
        window->refreshPageView();
        // If the label already read "Neuer Text" here, the check after the switch would prove
        // nothing.
        ASSERT_NE(text->textLabel->text().toStdString(), "Neuer Text");
        texts.push_back(text);
    }

    form.resource.LangChoices->actions()[1]->trigger();
    QApplication::processEvents();
    // These pointers were taken before the switch, so the test relies on the rebuild keeping the
    // page's objects and renewing what they show.
    for (const ovText* text : texts)
        EXPECT_EQ(text->textLabel->text().toStdString(), "Neuer Text");
}

TEST_F(MainFormTest, HandedOverRequestsOpenInNumberOrderAndOnce)
{
    AnsweredDialogs dialogs; // the print dialog of the printed page is cancelled
    TMainForm form;
    form.show();
    const int before = form.pageWindows().count();
    const std::string a = page("a.ovq");
    const std::string b = page("b.ovq");
    const std::string printed = page("printed.ovq");
    {
        platform::Registry registry;
        shellrequests::queueRequest(registry, "Software\\Orvandel\\Editor", {"openShellCall", b});
        shellrequests::queueRequest(registry, "Software\\Orvandel\\Editor", {"openShellCall", "/no/such/page.ovq"});
        shellrequests::queueRequest(registry, "Software\\Orvandel\\Editor", {"printShellCall", printed});
        // File a does exist, so if it stays closed the reason is the unknown call and not a
        // missing file.
        shellrequests::queueRequest(registry, "Software\\Orvandel\\Editor", {"unknownCall", a});
    }
    form.mainWindowHook();
    // Qt holds back deferred deletions while no event loop is running, and processEvents() would
    // not deliver them either. Without this line a closed page window could still be counted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // b opened; the missing page said and skipped; the printed page opened and closed again.
    EXPECT_EQ(form.pageWindows().count(), before + 1);
    // Exactly one box: the missing page is reported, while the unknown call is passed over in
    // silence.
    EXPECT_EQ(boxes.shown, std::vector<std::string>{form.messageText(342) + "\r\n\r\n/no/such/page.ovq"});
    EXPECT_NE(form.fileStatus.text().find(b), std::string::npos);
    EXPECT_EQ(form.fileStatus.text().find(printed), std::string::npos);
    EXPECT_EQ(form.fileStatus.text().find(a), std::string::npos);
    // The queue's value is emptied and not removed, so an empty text is expected here, not a
    // missing value.
    EXPECT_EQ(value("Software\\Orvandel\\Editor", "shellfile"), "");
    form.mainWindowHook(); // the queue was emptied: nothing opens twice
    EXPECT_EQ(form.pageWindows().count(), before + 1);
}

// "OVE openShellCall" (or printShellCall) of a file that is not there says so, with its path, as
// the reopen menu does. Before, it opened an empty untitled page without a word.
TEST_F(MainFormTest, ACommandLineFileThatIsNotThereIsSaid)
{
    const std::string gone = (documents.path() + "/Gone.ovq").toStdString();
    for (const char* call : {"openShellCall", "printShellCall"}) {
        SCOPED_TRACE(call);
        // The boxes shown add up over both rounds, so the first round's message would spoil the
        // second comparison.
        boxes.shown.clear();
        TMainForm form;
        // Set between construction and show(), because the command line is acted on when the
        // window is shown.
        form.commandLine = {call, gone};
        form.show();
        EXPECT_EQ(boxes.shown, std::vector<std::string>{form.messageText(342) + "\r\n\r\n" + gone});
        // Only the first round is a first start with a page of its own; by the second round the
        // registry keys exist, so the count would differ.
        if (std::string(call) == "openShellCall") {
            EXPECT_EQ(form.pageWindows().count(), 1) << "the first start's own page; none stands in for the file";
        }
    }
}

TEST_F(MainFormTest, TheAboutBoxAsSplashAndAboutWindow)
{
    testenv::RecordingLauncher launcher;
    TMainForm form;
    form.show();
    TAboutBox& about = *form.aboutBox;
    // The bar grows one pixel per step and stops at 240: 310 is cut to 240, while 30 is taken as
    // it is and also shows that the bar can shrink again.
    about.setSplashProgress(310);
    EXPECT_EQ(about.Bar->width(), 240);
    about.setSplashProgress(30);
    EXPECT_EQ(about.Bar->width(), 30);
    EXPECT_EQ(about.Version->text().toStdString(), form.fileDescription + " 1.0.0");

    about.show();
    // The first click turns to the second sheet and leaves the window open; the click on that
    // sheet closes it and turns back, so the next opening starts at the first sheet.
    QTest::mouseClick(about.CoverShape1, Qt::LeftButton);
    EXPECT_EQ(about.PageControl1->currentIndex(), 1);
    EXPECT_TRUE(about.isVisible());
    QTest::mouseClick(about.CoverShape2, Qt::LeftButton);
    EXPECT_FALSE(about.isVisible());
    EXPECT_EQ(about.PageControl1->currentIndex(), 0);

    // The lower lines show and open the project's address as the build has it; a build without
    // one (the default) shows no address and opens nothing (tests/editor/about: one with it).
    const std::string address(TAboutBox::makerWebAddress);
    EXPECT_EQ(about.Copyright->text().toStdString(), address.empty() ? form.legalText : form.legalText + "\n" + address);
    QTest::mouseClick(about.Copyright, Qt::LeftButton);
    EXPECT_EQ(launcher.opened, address.empty() ? std::vector<std::string>{} : std::vector<std::string>{address});
}

TEST_F(MainFormTest, TheAboutBoxClosesAtOnceWhenTheConfigurationSaysSo)
{
    writeFile(program.path() + "/Settings/Config.ovc",
              "<customSettings><showaboutscreen>0</showaboutscreen><abouttext>Our school</abouttext></customSettings>");
    // The box gets its settings through a function that returns the text inside customSettings, so
    // it can be tested without a main form. The configured text takes the place of the legal text.
    TAboutBox about(nullptr, QString(), [] {
        return std::string("<showaboutscreen>0</showaboutscreen><abouttext>Our school</abouttext>");
    });
    EXPECT_EQ(about.Copyright->text(), "Our school");
    about.show();
    // The same click that turns the sheet in the test above closes the box here, and the second
    // sheet is never reached.
    QTest::mouseClick(about.CoverShape1, Qt::LeftButton);
    EXPECT_FALSE(about.isVisible());
    EXPECT_EQ(about.PageControl1->currentIndex(), 0);
}

// Looked at by eye: the started editor with its menus and tool bars captioned.
TEST_F(MainFormTest, ScreenshotOfTheStartedEditor)
{
    TMainForm form;
    form.resize(1000, 640);
    form.show();
    // Lets pending layout and paint events run first, so that the picture shows the finished
    // window.
    QApplication::processEvents();
    const QImage shot = form.grab().toImage();
    EXPECT_FALSE(shot.isNull());
    EXPECT_TRUE(keepPicture(shot, "editor-main.png"));
    // 150 lies below the bar's limit of 240, so the picture shows it partly filled.
    form.aboutBox->setSplashProgress(150);
    form.aboutBox->show();
    QApplication::processEvents();
    EXPECT_TRUE(keepPicture(form.aboutBox->grab(), "editor-splash.png"));
}

} // namespace

