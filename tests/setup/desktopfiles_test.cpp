// The .desktop files run the program of a folder whatever characters its path holds: the Exec
// line's quoting keeps a blank, a quote or a dollar inside the one argument, and a percent sign
// never becomes a field code.
#include "desktopfiles.h"

#include <gtest/gtest.h>

namespace {

std::string execLine(const std::string& entry)
{
    const auto start = entry.find("\nExec=") + 6;
    return entry.substr(start, entry.find('\n', start) - start);
}

TEST(DesktopFiles, TheProgramPathIsOneQuotedArgument)
{
    const desktopfiles::Program& editor = desktopfiles::programs().front();
    struct Row {
        const char* folder;
        const char* exec;
    };
    const Row rows[] = {
        {"/opt/orvandel", R"(/opt/orvandel/OVE openShellCall %f)"},
        {"/home/a b/suite", R"("/home/a b/suite/OVE" openShellCall %f)"},
        {"/home/\"x\"/$HOME", R"("/home/\\"x\\"/\\$HOME/OVE" openShellCall %f)"},
        {"/data/100%/`id`", R"("/data/100%%/\\`id\\`/OVE" openShellCall %f)"},
        {"/data/100%", R"(/data/100%%/OVE openShellCall %f)"},
        {"/home/o'brien", R"("/home/o'brien/OVE" openShellCall %f)"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(execLine(desktopfiles::desktopEntry(editor, row.folder)), row.exec) << row.folder;
}

TEST(DesktopFiles, EachProgramPrintsAsItOpens)
{
    for (const desktopfiles::Program& program : desktopfiles::programs()) {
        const std::string entry = desktopfiles::desktopEntry(program, "/opt/ov");
        EXPECT_NE(entry.find(std::string("Exec=/opt/ov/") + program.file + " printShellCall %f"), std::string::npos)
            << program.file;
        EXPECT_NE(entry.find("[Desktop Action print]"), std::string::npos);
    }
}

} // namespace
