// What the connection window keeps beyond a run: the recent server addresses in the settings
// store, and the folders of received tests and pending results in the user's own data folder.
#include "commsrig.h"
#include "folders.h"
#include "recentaddresses.h"
#include "registry.h"
#include "reporter.h"
#include "unprivileged.h"

#include <QComboBox>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using Strings = std::vector<std::string>;

Strings listed(const TovComms& comms)
{
    Strings addresses;
    for (int i = 0; i < comms.cAddressF->count(); ++i)
        addresses.push_back(comms.cAddressF->itemText(i).toStdString());
    return addresses;
}

// An environment variable pointed at a folder of the test's own for its lifetime.
class FolderVariable {
public:
    FolderVariable(const char* name, const std::string& value) : name(name)
    {
        if (const char* old = std::getenv(name))
            saved = old;
        setenv(name, value.c_str(), 1);
    }
    ~FolderVariable() { setenv(name, saved.c_str(), 1); }

private:
    const char* name;
    std::string saved;
};

class RecentAddresses : public testing::Test {
protected:
    // The values as the store holds them, recentCall0 onwards while they exist.
    Strings stored()
    {
        platform::Registry registry;
        Strings values;
        if (!registry.openKey(recentaddresses::key, false))
            return values;
        for (int n = 0; registry.valueExists("recentCall" + std::to_string(n)); ++n)
            values.push_back(registry.readString("recentCall" + std::to_string(n), "?"));
        return values;
    }

    void store(const std::vector<std::pair<std::string, platform::Registry::Value>>& values)
    {
        platform::Registry registry;
        ASSERT_TRUE(registry.openKey(recentaddresses::key, true));
        ASSERT_TRUE(registry.writeValues(values));
    }

    QTemporaryDir config;
    FolderVariable configFolder{"ORVANDEL_CONFIG_DIR", config.path().toStdString()};
};

TEST_F(RecentAddresses, ATwentyFirstIsWrittenButNotReadBack)
{
    std::vector<std::pair<std::string, platform::Registry::Value>> values;
    for (int n = 0; n < 20; ++n)
        values.emplace_back("recentCall" + std::to_string(n), "host" + std::to_string(n));
    store(values);
    {
        CommsRig rig;
        rig.useChunks();
        ASSERT_EQ(listed(rig.comms).size(), 20u);
        EXPECT_EQ(rig.comms.cAddressF->currentText(), "host0");
        rig.comms.cAddressF->setEditText(QStringLiteral("new.example.org"));
        rig.comms.ConnectionCall();
    }
    const Strings written = stored();
    ASSERT_EQ(written.size(), 21u);
    EXPECT_EQ(written.front(), "new.example.org");
    EXPECT_EQ(written.back(), "host19");
    CommsRig next;
    const Strings read = listed(next.comms);
    ASSERT_EQ(read.size(), 20u);
    EXPECT_EQ(read.front(), "new.example.org");
    EXPECT_EQ(read.back(), "host18");
}

TEST_F(RecentAddresses, ATypedAddressMovesToTheTopOnce)
{
    store({{"recentCall0", "a.example.org"}, {"recentCall1", "b.example.org"}, {"recentCall2", "c.example.org"}});
    {
        CommsRig rig;
        rig.useChunks();
        rig.comms.cAddressF->setEditText(QStringLiteral("  b.example.org "));
        rig.comms.ConnectionCall();
        EXPECT_EQ(listed(rig.comms), (Strings{"b.example.org", "a.example.org", "c.example.org"}));
    }
    EXPECT_EQ(stored(), (Strings{"b.example.org", "a.example.org", "c.example.org"}));
}

// Whatever the store holds is listed as it stands; only strings that are not empty are read.
TEST_F(RecentAddresses, StoredValuesAreListedAsTheyStand)
{
    const std::string longAddress(5000, 'x');
    store({{"recentCall0", longAddress},
           {"recentCall1", "<b>exams</b>.example.org/</ovMessage>"},
           {"recentCall2", ""},
           {"recentCall3", 7},
           {"recentCall4", "last.example.org"}});
    CommsRig rig;
    EXPECT_EQ(listed(rig.comms), (Strings{longAddress, "<b>exams</b>.example.org/</ovMessage>", "last.example.org"}));
}

// Received tests and pending results lie in the user's data folder, closed to other users, also
// for a user who cannot write the program folder; a folder of theirs that others may enter is
// closed.
TEST(ServerFolders, LieInTheUsersDataFolderClosedToOthers)
{
    namespace fs = std::filesystem;
    QTemporaryDir home;
    const std::string data = home.path().toStdString() + "/data";
    const std::string config = home.path().toStdString() + "/config";
    const std::string program = home.path().toStdString() + "/program";
    fs::create_directories(data + "/orvandel/NetResults");
    fs::create_directories(config);
    fs::create_directories(program);
    chmod(home.path().toLocal8Bit().constData(), 0755);
    chmod((data + "/orvandel/NetResults").c_str(), 0755);
    chmod(program.c_str(), 0555);
    if (getuid() == 0) {
        for (const std::string& folder : {data, data + "/orvandel", data + "/orvandel/NetResults", config})
            ASSERT_EQ(chown(folder.c_str(), 65534, 65534), 0) << folder;
    }
    FolderVariable dataFolder("XDG_DATA_HOME", data);
    FolderVariable configFolder("ORVANDEL_CONFIG_DIR", config);

    const int failed = testenv::runUnprivileged([&] {
        CommsRig rig;
        int faults = 0;
        if (rig.session.commonContentFolder != data + "/orvandel/Brastel/")
            faults |= 1;
        if (rig.session.userContentFolder != rig.session.commonContentFolder)
            faults |= 2;
        if (rig.session.resultsFolder != data + "/orvandel/NetResults/")
            faults |= 4;
        for (const std::string& folder : {rig.session.commonContentFolder, rig.session.resultsFolder}) {
            struct stat info {};
            if (::stat(folder.c_str(), &info) != 0 || (info.st_mode & 0777) != 0700)
                faults |= 8;
        }
        if (!fs::is_empty(program))
            faults |= 16;
        return faults;
    });
    chmod(program.c_str(), 0700);
    EXPECT_EQ(failed, 0) << "1, 2, 4: a folder elsewhere; 8: open to others; 16: the program folder written";
}

// A link in a folder's place (to a folder another user could have made) is not used, and says so.
TEST(ServerFolders, ALinkInTheirPlaceIsNotUsed)
{
    QTemporaryDir data, elsewhere;
    FolderVariable dataFolder("XDG_DATA_HOME", data.path().toStdString());
    std::filesystem::create_directories(data.path().toStdString() + "/orvandel");
    std::filesystem::create_directory_symlink(elsewhere.path().toStdString(), data.path().toStdString() + "/orvandel/Brastel");
    std::vector<std::string> reports;
    platform::setReporter([&reports](std::string_view message) { reports.emplace_back(message); });
    {
        CommsRig rig;
        EXPECT_EQ(rig.session.commonContentFolder, "");
        EXPECT_EQ(rig.session.userContentFolder, "");
        EXPECT_EQ(rig.session.resultsFolder, data.path().toStdString() + "/orvandel/NetResults/");
    }
    platform::setReporter({});
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_NE(reports[0].find("Brastel"), std::string::npos);
}

} // namespace
