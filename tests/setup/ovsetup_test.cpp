// The set-up program run as a user would run it, with that user's folders and settings store made
// for the test: afterwards the desktop's own tool knows the suite's types and their programs, the
// editor's lookup finds the exam program, the test list opener's switch moves the desktop's default
// too, and a second run changes nothing at all.
#include "examprogram.h"
#include "filetypes.h"
#include "listopener.h"
#include "registry.h"
#include "testenvironment.h"
#include "toolrun.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>

namespace {

class SuiteSetUp : public testing::Test {
protected:
    void SetUp() override
    {
        // xdg-mime asks the generic desktop's files, not those of a desktop the tests run under.
        for (const char* variable : {"XDG_CURRENT_DESKTOP", "DESKTOP_SESSION", "KDE_FULL_SESSION", "GNOME_DESKTOP_SESSION_ID"})
            unsetenv(variable);
        setenv("HOME", home.path().toLocal8Bit().constData(), 1);
        setenv("XDG_DATA_HOME", (home.path() + "/data").toLocal8Bit().constData(), 1);
        setenv("XDG_CONFIG_HOME", (home.path() + "/config").toLocal8Bit().constData(), 1);
        setenv("ORVANDEL_CONFIG_DIR", (home.path() + "/store").toLocal8Bit().constData(), 1);
        // A program folder of its own: the set-up program beside stand-ins for the programs, which
        // the desktop's tool asks to exist before it names their .desktop files.
        const QString built = QString::fromStdString(testenv::programFolder()) + "/ovSetup";
        ASSERT_TRUE(QFile::copy(built, programFolder() + "/ovSetup"));
        for (const char* program : {"OVE", "OVS", "OVX"}) {
            QFile file(programFolder() + "/" + program);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write("#!/bin/sh\n");
            file.setPermissions(file.permissions() | QFileDevice::ExeOwner);
        }
    }

    QString programFolder() const { return programs.path(); }

    ToolRun setUp() const { return runTool(programFolder() + "/ovSetup", {}); }

    static std::string xdgMime(const QStringList& arguments)
    {
        const ToolRun run = runTool("xdg-mime", arguments);
        EXPECT_EQ(run.exitCode, 0) << run.output;
        return QString::fromStdString(run.output).trimmed().toStdString();
    }

    std::string fixture(const char* name)
    {
        const QString path = home.path() + "/documents/" + name;
        QDir().mkpath(home.path() + "/documents");
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("<ovTag>data</ovTag>");
        return path.toStdString();
    }

    // Every file below the user's folders and every value of the settings store.
    std::map<std::string, std::string> everything()
    {
        std::map<std::string, std::string> found;
        for (QDirIterator it(home.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories); it.hasNext();) {
            const QString path = it.next();
            if (path.contains("/store/"))
                continue; // the store's own files change with every use; its values are listed below
            QFile file(path);
            EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
            found[path.toStdString()] = file.readAll().toStdString();
        }
        platform::Registry registry;
        registry.setRoot(platform::RegistryRoot::ClassesRoot);
        listValues(registry, "", found);
        return found;
    }

    static void listValues(platform::Registry& registry, const std::string& key, std::map<std::string, std::string>& found)
    {
        if (!registry.openKey(key, false))
            return;
        for (const std::string& value : registry.valueNames())
            found["HKCR\\" + key + "\\" + value] = registry.readString(value, "(not a string)");
        const std::vector<std::string> keys = registry.keyNames();
        for (const std::string& sub : keys)
            listValues(registry, key.empty() ? sub : key + "\\" + sub, found);
    }

    QTemporaryDir home, programs;
};

TEST_F(SuiteSetUp, TheDesktopKnowsTheTypesAndTheirPrograms)
{
    const ToolRun run = setUp();
    ASSERT_EQ(run.exitCode, 0) << run.output;

    const std::pair<const char*, const char*> types[] = {
        {"page.ovq", "application/x-orvandel-page"},
        {"list.ovl", "application/x-orvandel-testlist"},
        {"bank.ovb", "application/x-orvandel-bank"},
        {"set.ovs", "application/x-orvandel-lightdeck"},
    };
    for (const auto& [file, type] : types)
        EXPECT_EQ(xdgMime({"query", "filetype", QString::fromStdString(fixture(file))}), type) << file;
    const std::pair<const char*, const char*> defaults[] = {
        {"application/x-orvandel-page", "orvandel-ove.desktop"},
        {"application/x-orvandel-testlist", "orvandel-ove.desktop"},
        {"application/x-orvandel-bank", "orvandel-ovx.desktop"},
        {"application/x-orvandel-lightdeck", "orvandel-ovs.desktop"},
    };
    for (const auto& [type, desktopFile] : defaults)
        EXPECT_EQ(xdgMime({"query", "default", type}), desktopFile) << type;

    platform::Registry registry;
    const filetypes::ExamProgram exam = filetypes::findExamProgram(registry, "/no/such/folder/");
    EXPECT_EQ(exam.path, (programFolder() + "/OVX").toStdString());
    EXPECT_TRUE(exam.registered);
}

TEST_F(SuiteSetUp, TheListOpenerSwitchMovesTheDesktopDefaultAndASecondRunKeepsIt)
{
    ASSERT_EQ(setUp().exitCode, 0);
    platform::Registry registry;
    ASSERT_TRUE(listopener::OpenChange(registry, true));
    EXPECT_EQ(xdgMime({"query", "default", "application/x-orvandel-testlist"}), "orvandel-ovs.desktop");
    EXPECT_EQ(filetypes::readClassesDefault(registry, "Orvandel.testList\\Shell\\open\\command"),
              "\"" + (programFolder() + "/OVS").toStdString() + "\" openShellCall \"%1\"");

    const std::map<std::string, std::string> before = everything();
    const ToolRun again = setUp();
    ASSERT_EQ(again.exitCode, 0) << again.output;
    EXPECT_EQ(everything(), before);
    EXPECT_EQ(xdgMime({"query", "default", "application/x-orvandel-testlist"}), "orvandel-ovs.desktop");
}

} // namespace
