// The open-file list keeps the editor and the simple set editor off each other's documents:
// its changes and the "listed" test follow the stored format exactly.
#include "openfiles.h"

#include "instancelock.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

namespace {

struct ChangeCase {
    const char* shows;
    std::vector<const char*> opened; // added one after the other
    const char* oldPath;
    const char* newPath;
    const char* expected;
};

// The stored text has no separators, so a path is also a part of longer paths beside it: a
// change must touch only whole entries, never cut into "/a/b.ovq.bak" or "/x/a/b.ovq".
TEST(OpenFilesTest, ChangesTouchOnlyWholeEntries)
{
    const ChangeCase cases[] = {
        {"an empty old path appends", {"/a.ovq"}, "", "/b.ovl", "/a.ovq/b.ovl"},
        {"an empty new path removes every entry of the path", {"/a.ovq", "/b.ovl", "/a.ovq"}, "/a.ovq", "", "/b.ovl"},
        {"a rename replaces in place", {"/a.ovq", "/b.ovl"}, "/a.ovq", "/c.ovq", "/c.ovq/b.ovl"},
        {"an old path not listed appends the new", {"/a.ovq"}, "/x.ovq", "/c.ovq", "/a.ovq/c.ovq"},
        {"a longer name beginning with the path stays", {"/a/b.ovq.bak", "/a/b.ovq"}, "/a/b.ovq", "",
         "/a/b.ovq.bak"},
        {"a deeper path ending with the path stays", {"/x/a/b.ovq", "/a/b.ovq", "/y.ovl"}, "/a/b.ovq", "",
         "/x/a/b.ovq/y.ovl"},
        {"only a longer path listed: nothing goes", {"/x/a/b.ovq"}, "/a/b.ovq", "", "/x/a/b.ovq"},
        {"two paths that run together into the removed one stay", {"/a/b", ".ovq"}, "/a/b.ovq", "", "/a/b.ovq"},
        {"a rename leaves the longer paths", {"/a/b.ovq.bak", "/a/b.ovq", "/x/a/b.ovq"}, "/a/b.ovq", "/a/c.ovq",
         "/a/b.ovq.bak/a/c.ovq/x/a/b.ovq"},
    };
    for (const ChangeCase& c : cases) {
        openfiles::List list;
        for (const char* path : c.opened)
            list.change("", path);
        list.change(c.oldPath, c.newPath);
        EXPECT_EQ(list.text(), c.expected) << c.shows;
    }
}

TEST(OpenFilesTest, AListCountsOnlyWhileItsProgramRuns)
{
    QTemporaryDir runtime;
    setenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit().constData(), 1);
    QTemporaryDir folder;
    platform::Registry registry(folder.path().toStdString() + "/registry.db");
    const char* key = "Software\\Orvandel\\Lightdeck";
    ASSERT_TRUE(openfiles::publish(registry, key, "/t/q1.ovq.bak/t/list.ovl"));
    EXPECT_FALSE(openfiles::listedByOther(registry, "ovLightdeckv1Running", key, "/t/list.ovl"));
    platform::InstanceLock running("ovLightdeckv1Running");
    ASSERT_EQ(running.status(), platform::InstanceLock::Status::Owned);
    EXPECT_TRUE(openfiles::listedByOther(registry, "ovLightdeckv1Running", key, "/t/list.ovl"));
    EXPECT_TRUE(openfiles::listedByOther(registry, "ovLightdeckv1Running", key, "/t/q1.ovq")); // a part counts
    EXPECT_FALSE(openfiles::listedByOther(registry, "ovLightdeckv1Running", key, "/T/list.ovl"));
}

} // namespace
