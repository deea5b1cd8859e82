// The open-file list keeps the editor and the simple set editor off each other's documents:
// its changes and the "listed" test follow the stored format exactly.
#include "openfiles.h"

#include "instancelock.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

struct ChangeCase {
    const char* shows;
    const char* list;
    const char* oldText;
    const char* newText;
    const char* expected;
};

TEST(OpenFilesTest, ChangesToTheList)
{
    const ChangeCase cases[] = {
        {"an empty old text appends", "/a.ovq", "", "/b.ovl", "/a.ovq/b.ovl"},
        {"an empty new text removes every occurrence", "/a.ovq/b.ovl/a.ovq", "/a.ovq", "", "/b.ovl"},
        {"a rename replaces", "/a.ovq/b.ovl", "/a.ovq", "/c.ovq", "/c.ovq/b.ovl"},
        {"an old text not listed appends the new", "/a.ovq", "/x.ovq", "/c.ovq", "/a.ovq/c.ovq"},
    };
    for (const ChangeCase& c : cases)
        EXPECT_EQ(openfiles::changed(c.list, c.oldText, c.newText), c.expected) << c.shows;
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
