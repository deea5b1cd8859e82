// The Linux start program, run for real from a folder whose name has blanks, with a stand-in for
// xdg-open first on PATH that writes down what it was asked to open and from which folder.
#include "filebytes.h"
#include "testenvironment.h"

#include <QDeadlineTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

class StartProgram : public testing::Test {
protected:
    void SetUp() override
    {
        fs::create_directories(cd);
        fs::copy_file(testenv::programFolder() + "start", cd / "start");
        fs::create_directories(fakeBin);
        const fs::path opener = fakeBin / "xdg-open";
        ASSERT_TRUE(filebytes::write(opener.string(),
                                     "#!/bin/sh\n{ printf 'folder %s\\n' \"$PWD\"; for a in \"$@\"; do printf 'open [%s]\\n' \"$a\"; done; } >> \""
                                         + record.string() + "\"\n")
                        .ok);
        fs::permissions(opener, fs::perms::owner_all);
    }

    // Runs start with arguments from another folder; its exit code.
    int runStart(const QStringList& arguments) { return runStartIn(cd, arguments); }

    // The same with the copy of start in another folder.
    int runStartIn(const fs::path& folder, const QStringList& arguments)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("PATH", QString::fromStdString(fakeBin.string()) + ":" + environment.value("PATH"));
        QProcess start;
        start.setProcessEnvironment(environment);
        start.setWorkingDirectory(base.path());
        start.start(QString::fromStdString((folder / "start").string()), arguments);
        if (!start.waitForFinished(60000) || start.exitStatus() != QProcess::NormalExit)
            return -1;
        return start.exitCode();
    }

    // What the opener wrote down once it has written lines lines (it runs on after start ends).
    std::string recorded(std::size_t lines)
    {
        const QDeadlineTimer deadline(30000);
        for (;;) {
            const std::string text = filebytes::read(record.string()).value_or("");
            if (static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) >= lines || deadline.hasExpired())
                return text;
            QThread::msleep(10);
        }
    }

    QTemporaryDir base;
    const fs::path cd = base.path().toStdString() + "/My CD folder";
    const fs::path fakeBin = base.path().toStdString() + "/bin";
    const fs::path record = base.path().toStdString() + "/opened.txt";
};

TEST_F(StartProgram, OpensItsDocumentFromItsOwnFolder)
{
    EXPECT_EQ(runStart({"index.htm"}), 0);
    EXPECT_EQ(recorded(2), "folder " + cd.string() + "\nopen [index.htm]\n");
}

TEST_F(StartProgram, ADocumentInQuotesArrivesWithoutThem)
{
    EXPECT_EQ(runStart({"\"My Test.htm\""}), 0);
    EXPECT_EQ(recorded(2), "folder " + cd.string() + "\nopen [My Test.htm]\n");
}

// A name in any script reaches the opener as it was given, not turned into the code page's
// question marks.
TEST_F(StartProgram, NamesInEveryScriptPassThroughUnchanged)
{
    const char* const names[] = {"\xce\x94\xce\xbf\xce\xba\xce\xb9\xce\xbc\xce\xae.html", // Greek
                                 "\xd0\xa2\xd0\xb5\xd1\x81\xd1\x82.html",                 // Cyrillic
                                 "\xe6\xb5\x8b\xe8\xaf\x95 \xe9\xa2\x98.html"};            // Chinese, with a blank
    std::string expected;
    for (const char* name : names) {
        EXPECT_EQ(runStart({QString::fromUtf8(name)}), 0) << name;
        expected += "folder " + cd.string() + "\nopen [" + name + "]\n";
        // One opener at a time, so that the record keeps their order.
        EXPECT_EQ(recorded(static_cast<std::size_t>(std::count(expected.begin(), expected.end(), '\n'))), expected);
    }
}

// A CD copied deep into folders: start opens the document beside itself, not the one in the
// folder where the first 260 bytes of its path end (Windows' limit, which Linux does not have).
TEST_F(StartProgram, OpensTheDocumentBesideItselfFromAnyDepth)
{
    std::string cyrillic;
    for (int i = 0; i < 60; ++i)
        cyrillic += "\xd0\x9f"; // П
    const struct {
        const char* name;
        std::string folderName;
    } depths[] = {{"ASCII", std::string(80, 'a')}, {"Cyrillic", cyrillic}};
    std::string expected;
    for (const auto& depth : depths) {
        SCOPED_TRACE(depth.name);
        fs::path deep = cd;
        for (int level = 0; level < 4; ++level) {
            deep /= depth.folderName;
            fs::create_directories(deep);
            // Each folder on the way holds a document of the same name that must not open.
            std::ofstream(deep / "Contents.html") << "<html>level</html>";
            ASSERT_TRUE(fs::exists(deep / "Contents.html"));
        }
        ASSERT_GT(deep.string().size(), 300u);
        fs::copy_file(cd / "start", deep / "start");
        EXPECT_EQ(runStartIn(deep, {"Contents.html"}), 0);
        expected += "folder " + deep.string() + "\nopen [Contents.html]\n";
        EXPECT_EQ(recorded(static_cast<std::size_t>(std::count(expected.begin(), expected.end(), '\n'))), expected);
    }
}

TEST_F(StartProgram, AnEmptyTailOpensNothing)
{
    EXPECT_EQ(runStart({}), 0);
    // A later start's document is the only one the opener ever saw.
    EXPECT_EQ(runStart({"later.htm"}), 0);
    EXPECT_EQ(recorded(2), "folder " + cd.string() + "\nopen [later.htm]\n");
}

TEST_F(StartProgram, EndsWithZeroWhenTheOpenerCannotBeStarted)
{
    std::filesystem::remove(fakeBin / "xdg-open");
    QProcess start;
    QProcessEnvironment environment;
    environment.insert("PATH", QString::fromStdString(fakeBin.string()));
    start.setProcessEnvironment(environment);
    start.start(QString::fromStdString((cd / "start").string()), {"index.htm"});
    ASSERT_TRUE(start.waitForFinished(60000));
    EXPECT_EQ(start.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(start.exitCode(), 0);
}

} // namespace
