// The names the copy question lists, as the file system gives them, each shown so that no two
// read alike. Before, every byte that is no part of UTF-8 became the same replacement character:
// "caf\xe8" and "caf\xe9", two files of a folder written in Latin-1, read alike in the list of
// what goes.
#include "copiedoutputquestion.h"

#include <gtest/gtest.h>

namespace {

TEST(CopiedOutputQuestion, EachNameIsShownSoThatNoTwoReadAlike)
{
    const struct {
        const char* shows;
        std::string name;
        QString shown;
    } rows[] = {
        {"UTF-8 as it reads", "Caf\xC3\xA9 \xC5\x81\xC3\xB3" "d\xC5\xBA \xF0\x9F\x98\x80.htm",
         QString::fromUtf8("Café Łódź 😀.htm")},
        {"a byte of Latin-1", "caf\xE8", "caf\\xE8"},
        {"another byte of Latin-1", "caf\xE9", "caf\\xE9"},
        {"a sequence cut short", "caf\xC3", "caf\\xC3"},
        {"a sequence broken inside", "a\xE2\x82z", "a\\xE2\\x82z"},
        {"an overlong form of /", "a\xC0\xAF", "a\\xC0\\xAF"},
        {"a surrogate", "\xED\xA0\x80", "\\xED\\xA0\\x80"},
        {"past the last code point", "\xF4\x90\x80\x80", "\\xF4\\x90\\x80\\x80"},
        {"a line break, which would split the name in the list", "two\nlines", "two\\x0Alines"},
        {"a tab and a delete", std::string("a\tb\x7F", 4), "a\\x09b\\x7F"},
    };
    for (const auto& row : rows)
        EXPECT_EQ(copiedoutputquestion::shownName(row.name), row.shown) << row.shows;
}

} // namespace
