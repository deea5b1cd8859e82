// While a page opens, answers about files are remembered; outside that work every question must
// reach the file system, or a file saved a moment ago would stay missing for the program's life.
#include "lookupmemo.h"
#include "paths.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fstream>

namespace {

TEST(LookupMemo, RemembersOnlyWhileItLives)
{
    QTemporaryDir folder;
    const std::string late = folder.filePath(QStringLiteral("late.gif")).toStdString();
    const std::string early = folder.filePath(QStringLiteral("early.gif")).toStdString();
    std::ofstream(early) << "x";
    {
        const paths::LookupMemo outer;
        EXPECT_FALSE(paths::isExistingFile(late));
        {
            const paths::LookupMemo inner;
            EXPECT_TRUE(paths::isExistingFile(early));
            std::ofstream(late) << "x";
            EXPECT_TRUE(paths::isExistingFile(late)) << "the inner memo asks for itself";
        }
        EXPECT_FALSE(paths::isExistingFile(late)) << "the outer memo keeps its first answer";
    }
    EXPECT_TRUE(paths::isExistingFile(late)) << "without a memo the file system is asked again";
}

TEST(LookupMemo, AQuestionMayAskOthersOfTheSameMemo)
{
    // An answer that asks further questions first (relative paths ask about existence) must find
    // the memo unchanged around it.
    const paths::LookupMemo lookups;
    int asked = 0;
    const auto outer = [&] {
        ++asked;
        return paths::remembered<std::string>("inner", [&] { ++asked; return std::string("in"); }) + "+out";
    };
    EXPECT_EQ(paths::remembered<std::string>("outer", outer), "in+out");
    EXPECT_EQ(paths::remembered<std::string>("outer", outer), "in+out");
    EXPECT_EQ(paths::remembered<std::string>("inner", [] { return std::string("other"); }), "in");
    EXPECT_EQ(asked, 2);
}

TEST(LookupMemo, KeepsAKeyAsAskedThoughItsBufferIsReusedByTheQuestion)
{
    // Keys are built in a buffer the thread reuses. A question that builds its own key there
    // before its answer is kept must not move that answer under its own key.
    const paths::LookupMemo lookups;
    std::string buffer = "outer";
    const auto outer = [&] {
        buffer = "inner";
        return paths::remembered<int>(buffer, [] { return 1; }) + 1;
    };
    EXPECT_EQ(paths::remembered<int>(buffer, outer), 2);
    EXPECT_EQ(paths::remembered<int>("outer", [] { return 0; }), 2);
    EXPECT_EQ(paths::remembered<int>("inner", [] { return 0; }), 1);
}

} // namespace
