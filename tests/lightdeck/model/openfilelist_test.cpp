// This program's open-file list, which the editor reads, and the editor's, which keeps this
// program off the files the editor has open.
#include "lightdeckfolders.h"

#include "instancelock.h"
#include "mainformmodel.h"

namespace {

// The tests drive MainFormModel and rely on the registry value filestatus, which holds the paths
// run together with no separator. The fixture reads that value back, and a running editor is
// imitated by writing its key and holding its named lock.
class LightdeckOpenFileList : public LightdeckFolders {
protected:
    std::string stored(const char* key)
    {
        platform::Registry registry;
        return registry.openKey(key, false) ? registry.readString("filestatus", "(none)") : "(no key)";
    }
};

TEST_F(LightdeckOpenFileList, AddingAPathTwiceListsItTwiceAndDroppingItRemovesBoth)
{
    MainFormModel model;
    // The first argument names the path to drop, the second the path to add; an empty one skips
    // that half.
    model.setFileStatus("", "/sets/a.ovl");
    model.setFileStatus("", "/sets/q1.ovq");
    model.setFileStatus("", "/sets/a.ovl");
    EXPECT_EQ(stored("Software\\Orvandel\\Lightdeck"), "/sets/a.ovl/sets/q1.ovq/sets/a.ovl");
    model.setFileStatus("/sets/a.ovl", "");
    EXPECT_EQ(model.fileStatus.text(), "/sets/q1.ovq");
    EXPECT_EQ(stored("Software\\Orvandel\\Lightdeck"), "/sets/q1.ovq");
}

TEST_F(LightdeckOpenFileList, AFileIsFreeUnlessTheRunningEditorListsItOrAPathItBegins)
{
    {
        platform::Registry registry;
        ASSERT_TRUE(registry.openKey("Software\\Orvandel\\Editor", true));
        // Only q1.ovq.bak is listed, so the checks of q1.ovq and q1 below can match just as
        // beginnings.
        registry.writeString("filestatus", "/sets/q1.ovq.bak/sets/a.ovl");
    }
    MainFormModel model;
    // Held throughout, to show that this program's own lock is not taken for the editor's.
    platform::InstanceLock ownLock("ovLightdeckv1Running");
    EXPECT_TRUE(model.isFreeOfEditor("/sets/a.ovl")) << "the list of an editor that is not running counts for nothing";
    {
        platform::InstanceLock editor("ovEditorv1Running");
        ASSERT_EQ(editor.status(), platform::InstanceLock::Status::Owned);
        EXPECT_FALSE(model.isFreeOfEditor("/sets/a.ovl"));
        EXPECT_FALSE(model.isFreeOfEditor("/sets/q1.ovq")) << "the beginning of a listed path counts as listed";
        EXPECT_FALSE(model.isFreeOfEditor("/sets/q1")) << "the beginning of a listed path counts as listed";
        EXPECT_TRUE(model.isFreeOfEditor("/sets/b.ovl"));
        EXPECT_TRUE(model.isFreeOfEditor("/Sets/a.ovl")) << "paths compare with their case";
    }
    // The editor's lock ended with its block; its list is still stored but no longer counts.
    EXPECT_TRUE(model.isFreeOfEditor("/sets/a.ovl"));
}

} // namespace
