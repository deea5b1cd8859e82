// The exam window as the server client sees it: each call reaches the window's own member of that
// name, and a reset of the connection leaves the window's menus and buttons as without a session.
#include "chunktransport.h"
#include "examfixture.h"
#include "mainformserverwindow.h"
#include "tovcomms.h"

#include <QAction>
#include <QMenu>

namespace serverwindowtest {

using examtest::ExamFixture;
using Command = ServerClientWindow::Command;

class ServerWindow : public ExamFixture {};

TEST_F(ServerWindow, CallsReachTheWindowsOwnMembers)
{
    registerBankType();
    const auto form = start();
    MainFormServerWindow window(*form);

    bankfile::BankContent content;
    content.variant = bankfile::Variant::Server;
    content.jobText = banktest::jobText;
    content.questionList = banktest::encodedList({banktest::preparedPage("Rhine"), banktest::preparedPage("Danube")});
    content.preTestList = banktest::encodedList({banktest::preparedPage("Welcome")});
    content.media.push_back({documents.write("medium.png", banktest::mediumBytes(10, 7)), false});
    const std::string path = documents.path("Server7_2");
    ASSERT_TRUE(bankfile::writeBank(path, content).ok);
    window.openBank(path);
    EXPECT_TRUE(form->state.serverBank);
    EXPECT_EQ(window.examState(), 1) << "the bank opened on its pre-test page";
    EXPECT_NE(window.settingsText().find("<TestName>Rivers of Europe</TestName>"), std::string::npos);
    EXPECT_NE(window.questionText(0, true).find("Welcome"), std::string::npos);
    window.setExamState(2);
    EXPECT_EQ(form->state.examState, 2);
    window.resetTest();
    EXPECT_EQ(form->state.examState, 0);

    window.buildServerMenus("<ovCRec><id>2</id><name>Zeta</name><type>1</type></ovCRec>"
                            "<ovCRec><id>1</id><name>Alpha</name><type>1</type></ovCRec>");
    ASSERT_EQ(window.contentRecords().size(), 2u);
    EXPECT_NE(window.contentRecords()[0].find("Alpha"), std::string::npos);
    EXPECT_TRUE(form->ContentsMI->menuAction()->isVisible());
    EXPECT_TRUE(window.enableGoBack(false));
    window.showServerPage("");
    EXPECT_NE(form->serverPageBox, nullptr);
    window.freeServerPage();
    EXPECT_EQ(form->serverPageBox, nullptr);
    window.removeServerMenus();
    EXPECT_FALSE(form->ContentsMI->menuAction()->isVisible());

    window.setCaption("Orvandel Exam - Zo\xeb");
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Orvandel Exam - Zo\u00eb"));
    window.setConnectCaption("Log Off");
    EXPECT_EQ(form->item("ConnectMI")->text(), "Log Off");
    window.showCommand(Command::OpenBankButton, false);
    window.enableCommand(Command::ConnectToServerButton, false);
    window.enableCommand(Command::Reopen, false);
    EXPECT_FALSE(form->OpenBankButton->isVisible());
    EXPECT_FALSE(form->ConnectToServerButton->isEnabled());
    EXPECT_FALSE(form->Reopen->menuAction()->isEnabled());
    window.closeWindow();
    EXPECT_FALSE(form->isVisible());
}

// A session's window (Log Off, server menus, start buttons hidden, files locked), reset by the
// connection window: everything as without a session, in the language's own words.
TEST_F(ServerWindow, ResetConnectionLeavesTheWindowAsWithoutASession)
{
    const auto form = start();
    auto transport = std::make_unique<ChunkTransport>();
    ChunkTransport& connection = *transport;
    form->ovComms->setTransport(std::move(transport));
    form->ovComms->connectToAddress("exams.example.org/exam/");
    connection.accept();
    EXPECT_EQ(form->item("ConnectMI")->text().toStdString(), form->messageText(113));
    form->buildServerMenus("<ovCRec><id>1</id><name>Alpha</name><type>1</type></ovCRec>");
    for (QWidget* button : {static_cast<QWidget*>(form->OpenBankButton), static_cast<QWidget*>(form->ConnectToServerButton)}) {
        button->hide();
        button->setEnabled(false);
    }
    for (const char* name : {"SaveResults1", "FileOpenItem"})
        form->item(name)->setEnabled(false);
    form->Reopen->menuAction()->setEnabled(false);
    form->setWindowTitle(QStringLiteral("Orvandel Exam - Alice"));

    form->ovComms->ResetConnection();
    EXPECT_FALSE(form->ovComms->sessionActive);
    EXPECT_FALSE(connection.isOpen());
    EXPECT_EQ(form->item("ConnectMI")->text().toStdString(), form->messageText(112));
    EXPECT_FALSE(form->ContentsMI->menuAction()->isVisible());
    for (QWidget* button : {static_cast<QWidget*>(form->OpenBankButton), static_cast<QWidget*>(form->ConnectToServerButton)}) {
        EXPECT_TRUE(button->isVisible());
        EXPECT_TRUE(button->isEnabled());
    }
    for (const char* name : {"SaveResults1", "FileOpenItem"})
        EXPECT_TRUE(form->item(name)->isEnabled()) << name;
    EXPECT_TRUE(form->Reopen->menuAction()->isEnabled());
    EXPECT_EQ(form->windowTitle().toStdString(), form->messageText(10));
}

} // namespace serverwindowtest
