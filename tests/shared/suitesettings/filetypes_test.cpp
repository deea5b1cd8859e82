// The suite's file types as the programs read and change them: the exam program's lookup through
// the bank type, the once-only check of a program's own type, and the test list opener's switch
// between the editor and the simple set editor.
#include "examprogram.h"
#include "filetypecheck.h"
#include "filetypes.h"
#include "listopener.h"
#include "recordinglauncher.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <set>

namespace {

class FileTypes : public testing::Test {
protected:
    // Creates an empty file, which is enough for the lookups here, since they only need the name
    // to exist. The check is an EXPECT because ASSERT cannot be used in a function that returns a
    // value.
    std::string make(const char* name)
    {
        const QString path = folder.path() + "/" + name;
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        return path.toStdString();
    }
    std::string programFolder() const { return folder.path().toStdString() + "/"; }

    // Writes the default value of a key, which is the value with the empty name. The root is set
    // back to CurrentUser at the end, so the tests go on from the same root after each call.
    void writeClasses(const std::string& key, const std::string& value)
    {
        registry.setRoot(platform::RegistryRoot::ClassesRoot);
        ASSERT_TRUE(registry.openKey(key, true));
        registry.writeString("", value);
        registry.setRoot(platform::RegistryRoot::CurrentUser);
    }
    // An optional, so that a missing command (nullopt) can be told from one that is present but
    // empty.
    std::optional<std::string> listCommand()
    {
        return filetypes::readClassesDefault(registry, filetypes::openCommandKey(filetypes::testList));
    }

    // Has to be declared before the registry, whose file path is built from it. Members are
    // destroyed in reverse order, so the registry is gone before its folder is removed.
    QTemporaryDir folder;
    platform::Registry registry{folder.path().toStdString() + "/registry.db"};
};

TEST_F(FileTypes, AQuotedExamProgramOfTheBankCommandIsTaken)
{
    // The blank in the name shows that the path runs to the closing quote and is not cut at the
    // first blank.
    const std::string exam = make("exam program");
    writeClasses("Orvandel.bank\\Shell\\open\\command", "\"" + exam + "\" openShellCall \"%1\"");
    const auto found = filetypes::findExamProgram(registry, programFolder());
    EXPECT_EQ(found.path, exam);
    EXPECT_TRUE(found.registered);
}

TEST_F(FileTypes, TheExamProgramBesideIsTheFallback)
{
    const std::string beside = make("OVX");
    // This file lies in the program folder, but the command "abc" is a relative path and is looked
    // up in the current directory, so it still names no file.
    make("abc");
    struct Row {
        std::optional<std::string> command;
        const char* why;
    };
    const Row rows[] = {
        {std::nullopt, "no bank type"},
        {programFolder() + "OVX openShellCall %1", "a command without quotes is cut to nothing"},
        {"\"" + programFolder() + "OVX", "a path without its closing quote is cut to nothing"},
        {"abc", "three characters are used unchanged and name no file here"},
        {"\"/no/such/program\" \"%1\"", "the named program does not exist"},
        {"\"\"", "an empty quoted path"},
    };
    for (const Row& row : rows) {
        const auto found = filetypes::findExamProgram(row.command, programFolder());
        EXPECT_EQ(found.path, beside) << row.why;
        // The path alone would not prove the fallback: the unquoted command and the one without
        // its closing quote both name the very file that is expected. Only the false flag shows
        // that it was found beside the program and not through the command.
        EXPECT_FALSE(found.registered) << row.why;
    }
}

TEST_F(FileTypes, AShortCommandIsUsedUnchanged)
{
    // A command of three characters or fewer is not cut: here it names an existing file.
    const QString before = QDir::currentPath();
    // The relative name "ovx" resolves against the current directory, so that is moved to the
    // folder holding the file. The program folder passed below does not exist and cannot supply a
    // fallback.
    ASSERT_TRUE(QDir::setCurrent(folder.path()));
    make("ovx");
    const auto found = filetypes::findExamProgram(std::string("ovx"), "/no/such/folder/");
    // Restored before the check, since the current directory belongs to the whole process and this
    // one is deleted with the fixture.
    QDir::setCurrent(before);
    EXPECT_EQ(found.path, "ovx");
}

TEST_F(FileTypes, NoExamProgramAnywhere)
{
    const auto found = filetypes::findExamProgram(std::string("\"/no/such/program\""), programFolder());
    EXPECT_EQ(found.path, "");
}

// The check warns for anything but the exact type name, and only at the first start.
TEST_F(FileTypes, TheOwnTypeIsCheckedOncePerUser)
{
    struct Row {
        std::optional<std::string> registered;
        bool warns;
    };
    // The type names compare with their case: "Orvandel.DataFile" warns. A missing key and an
    // empty value warn as well.
    const Row rows[] = {
        {"Orvandel.datafile", false}, {"Orvandel.DataFile", true}, {"Other.type", true},
        {std::nullopt, true},         {"", true},
    };
    const char* const userKey = "Software\\Orvandel\\Editor";
    for (const Row& row : rows) {
        // The rows share one registry, so the type of the row before is removed first. Without
        // this the row with no registered type would still find "Other.type".
        registry.setRoot(platform::RegistryRoot::ClassesRoot);
        registry.deleteKey(".ovq");
        registry.setRoot(platform::RegistryRoot::CurrentUser);
        if (row.registered)
            writeClasses(".ovq", *row.registered);
        int warnings = 0;
        const auto warn = [&warnings] { ++warnings; };
        // The flag passed as true stands for a first start, and the result tells whether the
        // warning was given.
        EXPECT_EQ(filetypes::checkOwnTypeOnce(registry, filetypes::page, userKey, true, warn), row.warns);
        ASSERT_TRUE(registry.openKey(userKey, false));
        // The flag is written as 0 for a matching type too, so a type that changes later brings no
        // warning at another start.
        EXPECT_EQ(registry.readInteger("registryWarningNeeded"), 0);
        registry.closeKey();
        // The next start has read the flag as false.
        EXPECT_FALSE(filetypes::checkOwnTypeOnce(registry, filetypes::page, userKey, false, warn));
        EXPECT_EQ(warnings, row.warns ? 1 : 0) << row.registered.value_or("(none)");
    }
}

TEST(ListOpener, SwitchesOnlyWholeProgramFileNames)
{
    struct Row {
        const char* command;
        bool toLightdeck;
        const char* expected;
    };
    // A name is switched where "/OVE" is followed by a quote or by the end of the command. So
    // "/OVEN", "/OVE/" and "/OVE.bin" stay, "LOVE" stays for lack of the slash, and a bare "OVE"
    // stays too. Each match in the command is switched, the argument's as well as the program's.
    const Row rows[] = {
        {"\"/opt/ov/OVE\" openShellCall \"%1\"", true, "\"/opt/ov/OVS\" openShellCall \"%1\""},
        {"\"/opt/ov/OVS\" openShellCall \"%1\"", false, "\"/opt/ov/OVE\" openShellCall \"%1\""},
        {"\"/a/OVE\" openShellCall \"/b/OVE\"", true, "\"/a/OVS\" openShellCall \"/b/OVS\""},
        {"\"/home/LOVE/OVE\" \"%1\"", true, "\"/home/LOVE/OVS\" \"%1\""},
        {"\"/opt/OVEN/OVE\" \"%1\"", true, "\"/opt/OVEN/OVS\" \"%1\""},
        {"\"/opt/OVE/ove\" \"%1\"", true, "\"/opt/OVE/ove\" \"%1\""},
        {"\"/opt/ov/OVE.bin\" \"%1\"", true, "\"/opt/ov/OVE.bin\" \"%1\""},
        {"\"/opt/ov/OVS\" \"%1\"", true, "\"/opt/ov/OVS\" \"%1\""},
        {"OVE", true, "OVE"},
        {"/OVE", true, "/OVS"},
        {"", true, ""},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(listopener::switchProgram(row.command, row.toLightdeck), row.expected) << row.command;
        // A plain search for "/OVS" can serve as the measure here because no expected command
        // holds it as part of a longer name.
        EXPECT_EQ(listopener::namesLightdeck(row.expected), std::string(row.expected).find("/OVS") != std::string::npos)
            << row.expected;
    }
}

TEST_F(FileTypes, OpenChangeRewritesTheCommandAndTheDesktopDefault)
{
    testenv::RecordingLauncher launcher;
    EXPECT_FALSE(listopener::opensWithLightdeck(registry));

    // Without a command an empty one is written.
    ASSERT_TRUE(listopener::OpenChange(registry, true));
    // The empty string differs from nullopt here, so this shows that the command's key was
    // created.
    EXPECT_EQ(listCommand(), "");

    writeClasses("Orvandel.testList\\Shell\\open\\command", "\"/opt/ov/OVE\" openShellCall \"%1\"");
    ASSERT_TRUE(listopener::OpenChange(registry, true));
    EXPECT_EQ(listCommand(), "\"/opt/ov/OVS\" openShellCall \"%1\"");
    EXPECT_TRUE(listopener::opensWithLightdeck(registry));
    ASSERT_TRUE(listopener::OpenChange(registry, false));
    EXPECT_FALSE(listopener::opensWithLightdeck(registry));

    // One run for each of the three changes, including the first, which had no command to switch.
    // Run 1 therefore belongs to the change to the set editor and run 2 to the change back.
    ASSERT_EQ(launcher.runs.size(), 3u);
    EXPECT_EQ(launcher.runs[1].program, "xdg-mime");
    EXPECT_EQ(launcher.runs[1].arguments,
              (std::vector<std::string>{"default", "orvandel-ovs.desktop", "application/x-orvandel-testlist"}));
    EXPECT_EQ(launcher.runs[2].arguments[1], "orvandel-ove.desktop");
}

// Damaged commands (every cut, and every quote, slash and blank put in at every place) go through
// the lookup and the switch without a crash; the switch never changes the length.
TEST_F(FileTypes, DamagedCommandsAreHandled)
{
    const std::string base = "\"/opt/ov/OVE\" openShellCall \"%1\"";
    std::set<std::string> commands;
    // The index goes up to the size itself: substr accepts that position and returns an empty
    // string, so insertion at the very end is covered. The set drops repeats such as the whole
    // command, which is both the longest start and the longest rest.
    for (std::size_t i = 0; i <= base.size(); ++i) {
        commands.insert(base.substr(0, i));
        commands.insert(base.substr(i));
        for (const char inserted : {'"', '/', ' ', '\0'})
            commands.insert(base.substr(0, i) + inserted + base.substr(i));
    }
    for (const std::string& command : commands) {
        const auto found = filetypes::findExamProgram(command, programFolder());
        // The folder holds no OVX in this test, so there is no fallback and a command that names
        // no existing program gives an empty path.
        EXPECT_EQ(found.path, "") << command;
        const std::string switched = listopener::switchProgram(command, true);
        EXPECT_EQ(switched.size(), command.size()) << command;
        // The way back restores the command exactly only because the base holds no "/OVS" of its
        // own; one that did would come back as "/OVE".
        EXPECT_EQ(listopener::switchProgram(switched, false), command) << command;
    }
}

} // namespace
