// The links to the project's pages: only a plain relative path from a language file joins the
// address, so no language file can send the author's browser elsewhere or run a script.
#include "projectaddress.h"
#include "projectlinks.h"

#include <gtest/gtest.h>

namespace {

struct LinkRow {
    const char* path;
    std::optional<std::string> opened;
};

TEST(ProjectLinks, OnlyPlainRelativePathsJoinTheAddress)
{
    const std::string address = "https://example.org/";
    const LinkRow rows[] = {
        {"help/", "https://example.org/help/"},
        {"", "https://example.org/"},
        {"how_to/page-2.html~%20", "https://example.org/how_to/page-2.html~%20"},
        {"x y", std::nullopt},
        {"javascript:alert(1)", std::nullopt},
        {"../x", std::nullopt},
        {"a/../../x", std::nullopt},
        {"//evil.example", std::nullopt},
        {"/root", std::nullopt},
        {"help?x=1", std::nullopt},
        {"www.orvandel.example/support/", "https://example.org/www.orvandel.example/support/"},
        {"a\\b", std::nullopt},
        {"caf\xe9", std::nullopt},
    };
    for (const LinkRow& row : rows) {
        EXPECT_EQ(projectlinks::linkTo(address, row.path), row.opened) << row.path;
        EXPECT_EQ(projectlinks::linkTo("", row.path), std::nullopt) << "no address: " << row.path;
    }
}

TEST(ProjectLinks, TheBuiltProgramsCarryNoAddress)
{
    EXPECT_TRUE(projectWebAddress.empty());
}

} // namespace
