#pragma once
// What the exam program's tests share: a settings store, runtime folder and program folder of
// their own (with the build's language files), modal messages answered and recorded, plain
// messages collected, and banks written by the bank writer.

#include "bankfixture.h"
#include "tmainform.h"
#include "bankwriter.h"
#include "programfolder.h"
#include "registry.h"
#include "reporter.h"
#include "stylemedia.h"
#include "testenvironment.h"
#include "testsessionprobe.h"
#include "tmainform.h"
#include "tovdlg.h"
#include "tzcolorbtn.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTimer>
#include <QTextEdit>

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace examtest {

// The text a message dialog shows.
inline std::string shownText(const TovDlg& dialog)
{
    return (dialog.memo() ? dialog.memo()->toPlainText() : dialog.ovMessage->text()).toStdString();
}

// A bank of the writer: the fixture's test settings, question and pre-test pages, and media.
struct WrittenBank {
    std::vector<std::string> questions;
    std::vector<std::string> preTests;
    std::vector<std::string> media; // the bytes of each medium, in media-list order
    std::string path;
};

inline WrittenBank writeBank(const banktest::Folder& folder, const std::string& name, const std::string& jobText,
                             std::size_t questionCount = 3, const std::vector<std::size_t>& mediumSizes = {10, 700})
{
    WrittenBank bank;
    for (std::size_t k = 0; k < questionCount; ++k)
        bank.questions.push_back(banktest::preparedPage("Question " + std::to_string(k)));
    bank.preTests.push_back(banktest::preparedPage("Welcome"));
    bankfile::BankContent content;
    content.jobText = jobText;
    content.questionList = banktest::encodedList(bank.questions);
    content.preTestList = banktest::encodedList(bank.preTests);
    for (std::size_t i = 0; i < mediumSizes.size(); ++i) {
        bank.media.push_back(banktest::mediumBytes(mediumSizes[i], static_cast<unsigned>(i + 7)));
        const std::string medium = folder.write(name + "-medium" + std::to_string(i) + ".png", bank.media.back());
        content.media.push_back({medium, false});
    }
    bank.path = folder.path(name);
    EXPECT_TRUE(bankfile::writeBank(bank.path, content).ok);
    return bank;
}

class ExamFixture : public testing::Test {
protected:
    void SetUp() override
    {
        setenv("ORVANDEL_CONFIG_DIR", config.path().toLocal8Bit().constData(), 1);
        setenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit().constData(), 1);
        QDir().mkpath(program.path() + "/Languages");
        QFile::copy(QString::fromStdString(testenv::programFolder()) + "Languages/English (UK).txt",
                    program.path() + "/Languages/English (UK).txt");
        platform::setProgramFolder(program.path().toStdString() + "/");
        platform::setReporter([this](std::string_view message) { reports.emplace_back(message); });
        TovDlg::setModalHook([this](TovDlg& dialog) {
            modalMessages.push_back(shownText(dialog));
            dialog.ModalCall(dialog.DlgOK->isVisible() ? dialog.DlgOK : dialog.DlgYes);
        });
    }

    void TearDown() override
    {
        TovDlg::setModalHook({});
        platform::setReporter({});
        platform::setProgramFolder(testenv::programFolder());
    }

    // Builds the window and runs its start-up as the first paint does.
    static std::unique_ptr<TMainForm> start(std::vector<std::string> commandLine = {}, std::string programFile = {})
    {
        auto form = std::make_unique<TMainForm>(ExamStart{std::move(commandLine), std::move(programFile), true});
        form->show();
        form->startState = 1;
        form->startCall();
        return form;
    }

    // The window with a bank of these question pages, pre-test pages and media open, the test
    // running on the given kinds of page objects (the program's when null), and its action timer
    // stopped so that each test ticks it.
    std::unique_ptr<TMainForm> openPages(const std::vector<std::string>& questions, const std::string& settings,
                                         const std::vector<std::string>& preTests,
                                         std::vector<bankfile::Medium> media = {},
                                         std::unique_ptr<PageObjectKinds> kinds = nullptr)
    {
        bankfile::BankContent content;
        content.jobText = banktest::jobText + settings;
        content.questionList = banktest::encodedList(questions);
        content.preTestList = banktest::encodedList(preTests);
        content.media = std::move(media);
        const std::string path = documents.path("pages.ovb");
        EXPECT_TRUE(bankfile::writeBank(path, content).ok);
        std::unique_ptr<TMainForm> form = start();
        form->ActionTimer->stop();
        if (kinds)
            form->setPageObjectKinds(std::move(kinds));
        form->openBank(path);
        // The bank opened on its first pre-test page: the tests start from no page shown.
        form->clearPage();
        TestSessionProbe::state(form->session).currentPage = -1;
        TestSessionProbe::state(form->session).lastQuestion = static_cast<int>(questions.size()) - 1;
        TestSessionProbe::state(form->session).lastPreTestPage = static_cast<int>(preTests.size()) - 1;
        TestSessionProbe::state(form->session).phase = RunPhase::test;
        return form;
    }

    platform::Registry store() { return platform::Registry(config.path().toStdString() + "/registry.db"); }

    // Marks the bank file type as registered, so that the first start gives no warning.
    void registerBankType()
    {
        platform::Registry registry = store();
        registry.setRoot(platform::RegistryRoot::ClassesRoot);
        ASSERT_TRUE(registry.openKey(".ovb", true));
        registry.writeString("", "Orvandel.bank");
    }

    std::string programPath(const std::string& name) const { return program.path().toStdString() + "/" + name; }

    QTemporaryDir config, runtime;
    // The program folder sits in a private folder: on a CD the exam program writes OVResults beside
    // it, which must not be shared with another test process.
    QTemporaryDir programParent;
    QTemporaryDir program{programParent.path() + "/programXXXXXX"};
    banktest::Folder documents;
    std::vector<std::string> reports;
    std::vector<std::string> modalMessages;
};

} // namespace examtest
