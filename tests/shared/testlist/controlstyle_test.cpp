// The control style of a page preview, which has no list of its own: the master style's name
// chooses among the style folders in their sorted order, and the colour comes from the folder of
// whatever style the search leaves, also when it found none.
#include "controlstyle.h"

#include "filebytes.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <filesystem>

namespace {

TEST(PreviewControlStyle, TheMasterStyleNameChoosesAmongTheSortedFolders)
{
    const QTemporaryDir program;
    const std::string folder = program.path().toStdString() + "/";
    // "Ocean" sorts before "Oceanic", so it is met first; "Sun" names no colour; "Zz" is too short
    // a name to be listed.
    for (const auto& [style, colour] : {std::pair{"Oceanic", "clTeal"}, {"Ocean", "clNavy"}, {"Forest", "$00228B22"},
                                        {"Sunny", ""}, {"Zz", "clRed"}}) {
        std::filesystem::create_directories(folder + "cbuttons/" + style);
        if (*colour)
            filebytes::write(folder + "cbuttons/" + style + "/color.txt", std::string(colour) + "\r\n");
    }
    const std::vector<std::string> folders = controlstyle::styleFolders(folder);
    ASSERT_EQ(folders, (std::vector<std::string>{"Forest", "Ocean", "Oceanic", "Sunny"}));

    struct Row {
        const char* what;
        const char* listStyle;
        const char* masterStyle;
        const char* actual;
        const char* colour;
    };
    const Row rows[] = {
        {"the first folder the name begins with", "0", "Oceanic blue", "Ocean", "clNavy"},
        {"a folder found wins over the list's style", "Forest", "Sunny days", "Sunny", "clWhite"},
        {"no folder found: the list's style gives the colour", "Forest", "Desert", "", "$00228B22"},
        {"no folder found and no style of the list", "0", "Desert", "", "clWhite"},
        {"a short folder name is never a match", "0", "Zz top", "", "clWhite"},
        {"no master style", "0", "", "", "clWhite"},
    };
    for (const Row& row : rows) {
        const controlstyle::Choice choice =
            controlstyle::chooseForPreview(row.listStyle, row.masterStyle, folders, folder);
        EXPECT_EQ(choice.actual, row.actual) << row.what;
        EXPECT_EQ(choice.colour, row.colour) << row.what;
    }
}

} // namespace
