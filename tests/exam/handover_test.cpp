// Real exam program processes, connected only by a settings store and a runtime folder of their
// own: a second start hands its bank to the running program and ends at once; a standalone test
// program (the built program with a test appended) opens its own test, also beside a running
// exam program; a results file printed from the command line. What a program opened shows in its
// media folder: the bank's media, extracted.
#include "bankfixture.h"
#include "bankjobfixture.h"
#include "enginetool.h"
#include "filebytes.h"
#include "ovfile.h"
#include "registry.h"
#include "resultsdocument.h"
#include "resultsfile.h"
#include "rtfwriter.h"
#include "standaloneprogram.h"
#include "testenvironment.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>

namespace {

const std::string settings = banktest::jobText + " <TestName>Rivers of Europe</TestName>";

class ExamProcesses : public testing::Test {
protected:
    void SetUp() override
    {
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        environment.insert("ORVANDEL_CONFIG_DIR", config.path());
        environment.insert("XDG_RUNTIME_DIR", runtime.path());
        // The file type is registered, so a start without a file shows no question.
        platform::Registry registry(config.path().toStdString() + "/registry.db");
        registry.setRoot(platform::RegistryRoot::ClassesRoot);
        ASSERT_TRUE(registry.openKey(".ovb", true));
        registry.writeString("", "Orvandel.bank");
    }

    void TearDown() override
    {
        for (QProcess* process : {&first, &standalone})
            if (process->state() != QProcess::NotRunning) {
                process->kill();
                process->waitForFinished(30000);
            }
    }

    static QString examProgram() { return QString::fromStdString(testenv::programFolder()) + "OVX"; }

    // A bank of the writer with two media, whose bytes are kept.
    std::string writeBank(const std::string& name)
    {
        bankfile::BankContent content;
        content.jobText = settings;
        content.questionList = banktest::encodedList({banktest::preparedPage("Q0"), banktest::preparedPage("Q1")});
        for (unsigned i = 0; i < 2; ++i) {
            media.push_back(banktest::mediumBytes(300 + 1000 * i, i));
            content.media.push_back({documents.write(name + std::to_string(i) + ".jpg", media.back()), false});
        }
        const std::string path = documents.path(name);
        EXPECT_TRUE(bankfile::writeBank(path, content).ok);
        return path;
    }

    // Starts program and waits until it hears other starts.
    bool startListening(QProcess& process, const QString& program, const QStringList& arguments = {})
    {
        process.setProcessEnvironment(environment);
        process.start(program, arguments);
        const QString socket = runtime.path() + "/orvandel/ovExamAlreadyRunning.message";
        return QTest::qWaitFor([&] { return QFile::exists(socket) || process.state() == QProcess::NotRunning; }, 120000)
            && process.state() == QProcess::Running;
    }

    int runSecond(const QStringList& arguments)
    {
        QProcess second;
        second.setProcessEnvironment(environment);
        second.start(examProgram(), arguments);
        if (!second.waitForFinished(120000))
            return -1;
        return second.exitStatus() == QProcess::NormalExit ? second.exitCode() : -2;
    }

    std::string shellfile()
    {
        platform::Registry registry(config.path().toStdString() + "/registry.db");
        return registry.openKey("Software\\Orvandel\\Exam", false) ? registry.readString("shellfile", "(none)")
                                                                  : "(no key)";
    }

    // Whether folder holds the media of the bank, extracted.
    bool holdsMedia(const std::string& folder)
    {
        return QTest::qWaitFor(
            [&] {
                return filebytes::read(folder + "R0.jpg") == media[0] && filebytes::read(folder + "R1.jpg") == media[1];
            },
            60000);
    }

    std::string mediaFolder() const { return runtime.path().toStdString() + "/orvandel/res376ov/"; }

    QTemporaryDir config, runtime;
    banktest::Folder documents;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    QProcess first, standalone;
    std::vector<std::string> media;
};

TEST_F(ExamProcesses, TheSecondStartHandsItsBankToTheFirstAndEnds)
{
    ASSERT_TRUE(startListening(first, examProgram())) << first.readAllStandardError().toStdString();
    const std::string bank = writeBank("handed.ovb");
    // The broadcast returns once the first program has handled it.
    EXPECT_EQ(runSecond({"openShellCall", QString::fromStdString(bank)}), 0);
    EXPECT_EQ(shellfile(), "");
    EXPECT_TRUE(holdsMedia(mediaFolder()));
    EXPECT_EQ(first.state(), QProcess::Running);

    // A start without a file only brings the running program to the front.
    EXPECT_EQ(runSecond({}), 0);
    EXPECT_EQ(shellfile(), "");
    EXPECT_EQ(first.state(), QProcess::Running);
}

TEST_F(ExamProcesses, StandaloneProgramOpensItsOwnTest)
{
    const std::string bank = writeBank("own.ovb");
    const std::string bankBytes = filebytes::read(bank).value();
    const std::string program = documents.path("Rivers of Europe");
    ASSERT_TRUE(standaloneprogram::write(examProgram().toStdString(), "\r\ncharacterset\t0\r\n", bank, program).ok);
    std::filesystem::remove(bank);
    // The program's own bytes hold the marker text too, ahead of the payload: the payload is
    // found from the end.
    const auto examSize = static_cast<std::size_t>(std::filesystem::file_size(examProgram().toStdString()));
    EXPECT_LT(filebytes::read(program)->find("<tfile>"), examSize);

    ASSERT_TRUE(startListening(standalone, QString::fromStdString(program)))
        << standalone.readAllStandardError().toStdString();
    EXPECT_TRUE(holdsMedia(mediaFolder()));
    EXPECT_TRUE(filebytes::read(mediaFolder() + "ovdft56.ovb") == bankBytes);
}

// The standalone program the engine makes of a test list (the built exam program beside the
// engine, the test appended) opens its own test: the list's picture and sound are extracted.
TEST_F(ExamProcesses, AStandaloneProgramOfTheEngineOpensItsOwnTest)
{
    const bankjobtest::TestFixture fixture(9000, "<CreateChoice>6</CreateChoice>");
    const bankjobtest::ProgramFolder folder;
    std::filesystem::copy_file(examProgram().toStdString(), folder.path() + "OVX");
    const enginetool::Run engine = enginetool::run(folder.path(), documents.path(""), fixture.listPath());
    ASSERT_TRUE(engine.ended) << engine.output;
    const std::string program = documents.path("Fixture test.exe");
    EXPECT_NE(engine.output.find("The engine would start: " + program), std::string::npos) << engine.output;
    EXPECT_EQ(documents.entries(), std::vector<std::string>{"Fixture test.exe"});

    ASSERT_TRUE(startListening(standalone, QString::fromStdString(program)))
        << standalone.readAllStandardError().toStdString();
    const auto extracted = [this](const std::string& bytes) {
        return QTest::qWaitFor(
            [&] {
                std::error_code error;
                for (const auto& entry : std::filesystem::directory_iterator(mediaFolder(), error))
                    if (filebytes::read(entry.path().string()) == bytes)
                        return true;
                return false;
            },
            60000);
    };
    EXPECT_TRUE(extracted(fixture.picture));
    EXPECT_TRUE(extracted(fixture.sound));
}

// Beside a running exam program a standalone program runs as a further instance, with work
// folders of its own, and leaves the running program's media alone.
TEST_F(ExamProcesses, StandaloneProgramBesideTheRunningOne)
{
    ASSERT_TRUE(startListening(first, examProgram())) << first.readAllStandardError().toStdString();
    const std::string handed = writeBank("first.ovb");
    ASSERT_EQ(runSecond({"openShellCall", QString::fromStdString(handed)}), 0);
    ASSERT_TRUE(holdsMedia(mediaFolder()));

    const std::string own = writeBank("own.ovb");
    const std::string program = documents.path("Own Test");
    ASSERT_TRUE(standaloneprogram::write(examProgram().toStdString(), "", own, program).ok);
    standalone.setProcessEnvironment(environment);
    standalone.start(QString::fromStdString(program), {});
    const std::string ownFolder = runtime.path().toStdString() + "/orvandel/res376ov-"
        + std::to_string(standalone.processId()) + "/";
    media.erase(media.begin(), media.begin() + 2);
    EXPECT_TRUE(holdsMedia(ownFolder)) << standalone.readAllStandardError().toStdString();
    EXPECT_EQ(first.state(), QProcess::Running);
    EXPECT_TRUE(std::filesystem::exists(mediaFolder() + "R0.jpg")) << "the running program's media stay";
}

// "printShellCall" with a results file: a start of its own prints it and ends; the same request
// handed to a running program prints it and leaves the program open. Without a display the
// printer writes the PDF file that ORVANDEL_PRINT_PDF names.
TEST_F(ExamProcesses, AResultsFileIsPrintedFromTheCommandLine)
{
    resultsfile::Content content;
    content.summaryRtf = rtf::write(resultsDocument({"<line>Printed from the command line</line><ovBold>"}), 1252);
    content.settingsText = "<showResultsSummary>1</showResultsSummary><allowPrinting>1</allowPrinting>";
    const std::string results = documents.path("printed.ovr");
    ASSERT_TRUE(saveOvFile(resultsfile::write(content), results));
    const auto printedText = [](const std::string& pdf) {
        QProcess pdftotext;
        pdftotext.start("pdftotext", {QString::fromStdString(pdf), "-"});
        pdftotext.waitForFinished();
        return pdftotext.readAllStandardOutput().toStdString();
    };

    const std::string alone = documents.path("alone.pdf");
    environment.insert("ORVANDEL_PRINT_PDF", QString::fromStdString(alone));
    EXPECT_EQ(runSecond({"printShellCall", QString::fromStdString(results)}), 0);
    EXPECT_NE(printedText(alone).find("Printed from the command line"), std::string::npos);

    const std::string handed = documents.path("handed.pdf");
    environment.insert("ORVANDEL_PRINT_PDF", QString::fromStdString(handed));
    ASSERT_TRUE(startListening(first, examProgram())) << first.readAllStandardError().toStdString();
    EXPECT_EQ(runSecond({"printShellCall", QString::fromStdString(results)}), 0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return printedText(handed).find("Printed from") != std::string::npos; }, 60000));
    EXPECT_EQ(first.state(), QProcess::Running);
}

} // namespace
