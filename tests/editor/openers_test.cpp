// A document or link that cannot be opened is said in one message of the editor's message dialog:
// the real xdg-open runs in a desktop set up without a browser, with a program that fails, or is
// missing altogether; and a link to the project's site says that there is none without an address.
// Before, F1, Yes to the first-start question, Help > web site and the list's settings file did
// nothing visible when the opener failed.
#include "editorfixture.h"

#include "codepage.h"
#include "launcher.h"
#include "messageboxes.h"
#include "ovfile.h"
#include "projectaddress.h"
#include "scopedenvironment.h"
#include "tmainform.h"
#include "tovdlg.h"
#include "ttest.h"
#include "tzcolorbtn.h"

#include <QAction>
#include <QLabel>
#include <QTest>
#include <QTextEdit>

#include <optional>

namespace {

enum class Desktop {
    NoPrograms,     // no browser, no program for any file type
    FailingProgram, // every page and link goes to a program that exits with an error
    NoOpener,       // xdg-open cannot be found
};

enum class Action {
    PressF1,         // the help page of the window in front
    FirstStart,      // Yes to the first-start question, which shows the page on linking
    SettingsFile,    // the test list's settings file, opened with its program
    ProjectWebSite,  // Help > web site
};

struct OpenerRow {
    const char* name;
    Desktop desktop;
    Action action;
    int expectedText;
};

class Openers : public EditorFixture {
protected:
    void TearDown() override
    {
        TovDlg::setModalHook({});
        EditorFixture::TearDown();
    }

    // xdg-open as it is, in a desktop made for the row (a generic one: no desktop session).
    void setUpDesktop(Desktop desktop, testenv::ScopedEnvironment& environment)
    {
        for (const char* session : {"XDG_CURRENT_DESKTOP", "DESKTOP_SESSION", "KDE_FULL_SESSION",
                                    "GNOME_DESKTOP_SESSION_ID", "MATE_DESKTOP_SESSION_ID"})
            environment.set(session, std::nullopt);
        const std::string empty = emptyFolder.path().toStdString();
        environment.set("BROWSER", "false");
        environment.set("XDG_CONFIG_HOME", empty);
        environment.set("XDG_CONFIG_DIRS", empty);
        environment.set("XDG_DATA_DIRS", empty);
        if (desktop == Desktop::NoOpener) {
            environment.set("PATH", empty);
        } else if (desktop == Desktop::FailingProgram) {
            // The shared MIME database tells the page's type; the user's default for it fails.
            const QString desktopFolder = desktopFiles.path();
            writeFile(data.path() + "/applications/failing.desktop",
                      "[Desktop Entry]\nType=Application\nName=Failing\nExec=false %u\n"
                      "MimeType=text/html;text/plain;x-scheme-handler/https;\n");
            writeFile(desktopFolder + "/mimeapps.list",
                      "[Default Applications]\ntext/html=failing.desktop\ntext/plain=failing.desktop\n"
                      "x-scheme-handler/https=failing.desktop\n");
            environment.set("XDG_CONFIG_HOME", desktopFolder.toStdString());
            environment.set("XDG_DATA_DIRS", "/usr/share");
            environment.set("DISPLAY", ":99"); // xdg-open asks the MIME database only on a display
        }
    }

    // Every message of the dialog is noted; a question is answered Yes.
    void noteMessages()
    {
        TovDlg::setModalHook([this](TovDlg& dialog) {
            const QString text = dialog.memo() ? dialog.memo()->toPlainText() : dialog.ovMessage->text();
            shown.push_back(codepage::fromQString(text));
            dialog.ModalCall(dialog.DlgYes->isVisible() ? dialog.DlgYes : dialog.DlgOK);
        });
    }

    // A test list with a settings file beside it, open in the test list window.
    std::string openListWithSettingsFile(TTest& lists)
    {
        const std::string list = documents.path().toStdString() + "/Rivers.ovl";
        EXPECT_TRUE(saveOvFile("<ovTestList> <version>2</version> <TestName>Rivers</TestName> </ovTestList>", list));
        writeFile(documents.path() + "/Rivers.txt", "<TestName>Rivers</TestName>");
        lists.openTestList(list, "x");
        return documents.path().toStdString() + "/Rivers.txt";
    }

    QTemporaryDir emptyFolder, desktopFiles;
    std::vector<std::string> shown;
};

TEST_F(Openers, EachOpenerThatFailsGivesOneMessage)
{
    const OpenerRow rows[] = {
        {"F1 without a browser", Desktop::NoPrograms, Action::PressF1, 569},
        {"Yes to the first-start question without a browser", Desktop::NoPrograms, Action::FirstStart, 569},
        {"the list's settings file without a program for it", Desktop::NoPrograms, Action::SettingsFile, 568},
        {"F1 with a browser that fails", Desktop::FailingProgram, Action::PressF1, 570},
        {"F1 without xdg-open", Desktop::NoOpener, Action::PressF1, 571},
        {"Help > web site without a web address", Desktop::NoPrograms, Action::ProjectWebSite, 572},
    };
    for (const OpenerRow& row : rows) {
        SCOPED_TRACE(row.name);
        if (row.action == Action::ProjectWebSite && !projectWebAddress.empty())
            continue; // a build with an address opens its site
        testenv::ScopedEnvironment environment;
        setUpDesktop(row.desktop, environment);
        {
            // Question pages belong to another program, and the editor has not warned yet.
            platform::Registry registry;
            ASSERT_TRUE(registry.openKey("Software\\Orvandel\\Editor", true));
            registry.writeInteger("registryWarningNeeded", row.action == Action::FirstStart ? 1 : 0);
            registry.closeKey();
            registry.setRoot(platform::RegistryRoot::ClassesRoot);
            ASSERT_TRUE(registry.openKey(".ovq", true));
            registry.writeString("", row.action == Action::FirstStart ? "SomeoneElse.page" : "Orvandel.datafile");
        }
        shown.clear();
        TMainForm form;
        TTest* lists = installTestListWindow(form);
        DialogMessageBoxes dialogBoxes(*form.ovDlg);
        setMessageBoxes(&dialogBoxes);
        noteMessages();
        form.show(); // the first start asks its question here
        std::string target = ".html";
        switch (row.action) {
        case Action::PressF1:
            form.HelpExecute();
            break;
        case Action::SettingsFile:
            target = openListWithSettingsFile(*lists);
            lists->ShowSettingsFile();
            break;
        case Action::ProjectWebSite:
            form.resource.action("DisplayOrvandelWebSite")->trigger();
            target.clear();
            break;
        case Action::FirstStart:
            target = "/ovLinkInstall.html";
            break;
        }
        const std::size_t question = row.action == Action::FirstStart ? 1 : 0;
        ASSERT_TRUE(QTest::qWaitFor([&] { return shown.size() > question; }, 20000)) << "no message";
        platform::waitForOpeners(); // every opener has given its verdict: no second message
        setMessageBoxes(&boxes);
        ASSERT_EQ(shown.size(), question + 1) << shown.back();
        const std::string& message = shown.back();
        EXPECT_TRUE(message.starts_with(form.messageText(row.expectedText))) << message;
        EXPECT_TRUE(message.ends_with(target)) << message;
    }
}

} // namespace
