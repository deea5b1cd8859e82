// What the running program opens of the requests later starts queued: only existing sets named
// by "openShellCall", in the order of the requests' numbers.
#include "sethandover.h"

#include "shellrequests.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

std::string request(int n, const std::string& call, const std::string& path)
{
    const std::string tag = "file" + std::to_string(n);
    return "<" + tag + "><call>" + call + "</call><path>" + path + "</path></" + tag + ">";
}

class LightdeckSetHandOver : public testing::Test {
protected:
    std::string set(const char* name)
    {
        const std::string path = folder.path().toStdString() + "/" + name;
        QFile file(QString::fromStdString(path));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        return path;
    }

    QTemporaryDir folder;
};

TEST_F(LightdeckSetHandOver, OnlyExistingSetsNamedToBeOpenedAreOpenedInNumberOrder)
{
    const std::string a = set("a.ovl"), b = set("b.ovl"), c = set("c.ovs"), printed = set("printed.ovl");
    const std::string queue = request(2, "openShellCall", c) + request(0, "openShellCall", a)
                            + request(3, "printShellCall", printed) + request(1, "openShellCall", folder.path().toStdString() + "/gone.ovl")
                            + request(4, "OpenShellCall", b) + request(5, "openShellCall", folder.path().toStdString())
                            + request(6, "openShellCall", b);
    // a and c in their numbers' order; the printed set, the missing one, a call in another case
    // and a folder are passed over.
    EXPECT_EQ(sethandover::setsToOpen(queue), (std::vector<std::string>{a, c, b}));
}

TEST_F(LightdeckSetHandOver, ARequestBeyondFortyIsWrittenAsThirtyNineAndNeverOpened)
{
    const std::string first = set("first.ovl"), last = set("last.ovl"), extra = set("extra.ovl");
    std::string queue;
    for (int n = 0; n < shellrequests::capacity; ++n)
        queue = shellrequests::appended(queue, {"openShellCall", n == 0 ? first : n == 39 ? last : "/nowhere.ovl"});
    queue = shellrequests::appended(queue, {"openShellCall", extra});
    EXPECT_NE(queue.find(request(39, "openShellCall", extra)), std::string::npos);
    EXPECT_EQ(sethandover::setsToOpen(queue), (std::vector<std::string>{first, last}));
}

TEST_F(LightdeckSetHandOver, BrokenQueuesOpenNothingTheyDoNotName)
{
    const std::string a = set("a.ovl");
    const struct Case {
        const char* shows;
        std::string queue;
        std::vector<std::string> opened;
    } cases[] = {
        {"an empty queue", "", {}},
        {"an element cut off", request(0, "openShellCall", a).substr(0, 40), {}},
        {"an empty call", request(0, "", a), {}},
        {"an empty path", request(0, "openShellCall", ""), {}},
        {"a number beyond 39", request(40, "openShellCall", a), {}},
        {"the path of the first element of the number", request(0, "openShellCall", "/gone") + request(0, "openShellCall", a), {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(sethandover::setsToOpen(c.queue), c.opened) << c.shows;
}

} // namespace
