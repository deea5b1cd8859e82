// The suite's main job on an installation its user cannot write to, as when the programs belong to
// root: the engine builds the sample test into a bank and starts the exam program, which opens it
// through the launch file in the user's private runtime folder. The programs write only to the
// user's own folders.
#include "filebytes.h"
#include "testenvironment.h"

#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <filesystem>
#include <grp.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// The user the programs run as: "nobody" when the test runs as root (to whom every folder is
// writable), else the test's own user.
const bool asNobody = ::geteuid() == 0;
constexpr uid_t nobody = 65534;

void giveToUser(const fs::path& path)
{
    if (asNobody && ::chown(path.c_str(), nobody, nobody) != 0)
        ADD_FAILURE() << "cannot hand " << path << " to nobody";
}

fs::path makeUserFolder(const fs::path& path)
{
    fs::create_directories(path);
    fs::permissions(path, fs::perms::owner_all);
    giveToUser(path);
    return path;
}

void setWritable(const fs::path& root, bool writable)
{
    const auto change = [writable](const fs::path& path) {
        std::error_code ignored;
        fs::permissions(path, fs::perms::owner_write,
                        writable ? fs::perm_options::add : fs::perm_options::remove, ignored);
    };
    change(root);
    for (const auto& entry : fs::recursive_directory_iterator(root))
        if (!entry.is_symlink())
            change(entry.path());
}

// Every entry below root, for comparing what a run left.
std::vector<std::string> entriesBelow(const fs::path& root)
{
    std::vector<std::string> entries;
    for (const auto& entry : fs::recursive_directory_iterator(root))
        entries.push_back(fs::relative(entry.path(), root).string());
    std::sort(entries.begin(), entries.end());
    return entries;
}

// The messages the programs printed, one a line.
std::vector<std::string> messagesIn(const std::string& printed)
{
    std::vector<std::string> messages;
    const std::string marker = "Message: ";
    for (std::size_t at = printed.find(marker); at != std::string::npos; at = printed.find(marker, at + 1))
        messages.push_back(printed.substr(at + marker.size(), printed.find('\n', at) - at - marker.size()));
    return messages;
}

class ReadOnlyInstallation : public testing::Test {
protected:
    void SetUp() override
    {
        fs::permissions(base.path().toStdString(), fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
        const fs::path built = testenv::programFolder();
        fs::create_directories(tools);
        fs::copy(built, bin, fs::copy_options::recursive);
        for (const char* editorAndEngine : {"OVE", "ovEngine"})
            fs::remove(bin / editorAndEngine);
        for (const char* tool : {"runengine", "openbank"})
            fs::copy_file(built / "../tools" / tool, tools / tool);
        setWritable(installation, false);
        for (const char* folder : {"home", "config", "data", "runtime", "temporary", "output"})
            makeUserFolder(user / folder);
    }

    void TearDown() override { setWritable(installation, true); }

    // Runs the main job as the user; what it printed.
    std::string runMainJob(bool& ended)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        environment.insert("HOME", QString::fromStdString((user / "home").string()));
        environment.insert("ORVANDEL_CONFIG_DIR", QString::fromStdString((user / "config").string()));
        environment.insert("XDG_DATA_HOME", QString::fromStdString((user / "data").string()));
        environment.insert("XDG_RUNTIME_DIR", QString::fromStdString((user / "runtime").string()));
        environment.insert("TMPDIR", QString::fromStdString((user / "temporary").string()));
        // The exam program speaks its first message through the sound system's client, which keeps
        // its context to the end of the process.
        const std::string suppressions = base.path().toStdString() + "/lsan.supp";
        filebytes::write(suppressions, "leak:libpulse.so\n");
        environment.insert("LSAN_OPTIONS", QString::fromStdString("suppressions=" + suppressions));
        QProcess engine;
        engine.setProcessEnvironment(environment);
        engine.setProcessChannelMode(QProcess::MergedChannels);
        if (asNobody)
            engine.setChildProcessModifier([] {
                if (::setgroups(0, nullptr) != 0 || ::setresgid(nobody, nobody, nobody) != 0
                    || ::setresuid(nobody, nobody, nobody) != 0)
                    ::_exit(125);
            });
        engine.start(QString::fromStdString((tools / "runengine").string()),
                     {"--list", QString::fromStdString((bin / "Samples/Sample test.ovl").string()), "--output",
                      QString::fromStdString((user / "output").string()), "--exam",
                      QString::fromStdString((tools / "openbank").string())});
        const bool finished = engine.waitForFinished(300000);
        ended = finished && engine.exitStatus() == QProcess::NormalExit && engine.exitCode() == 0;
        return engine.readAll().toStdString();
    }

    QTemporaryDir base;
    const fs::path installation = base.path().toStdString() + "/installation";
    const fs::path bin = installation / "bin";
    const fs::path tools = installation / "tools";
    const fs::path user = base.path().toStdString() + "/user";
};

TEST_F(ReadOnlyInstallation, TheEngineBuildsTheSampleBankAndTheExamProgramOpensIt)
{
    const std::vector<std::string> installed = entriesBelow(installation);
    bool ended = false;
    const std::string printed = runMainJob(ended);
    EXPECT_TRUE(ended) << printed;

    const fs::path bank = user / "output/Sample test.ovb";
    EXPECT_TRUE(fs::is_regular_file(bank)) << printed;
    EXPECT_NE(printed.find("The exam program opened " + bank.string()), std::string::npos) << printed;
    EXPECT_NE(printed.find("Question pages: 3"), std::string::npos) << printed;
    // The offer to open the bank, and the exam program's first start for a user whose bank file
    // type is not registered yet; nothing else.
    const std::vector<std::string> messages = messagesIn(printed);
    ASSERT_EQ(messages.size(), 2u) << printed;
    EXPECT_TRUE(messages[0].starts_with("The question bank has been made.")) << messages[0];
    EXPECT_TRUE(messages[1].starts_with("Question banks do not yet open")) << messages[1];
    EXPECT_FALSE(fs::exists(user / "runtime/orvandel/OVX.txt")) << "the exam program took the launch file";
    EXPECT_EQ(entriesBelow(installation), installed) << "nothing was written into the installation";
}

} // namespace
