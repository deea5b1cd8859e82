// File dialogs answered through their seam: the hook sees what the caller prepared and its
// answer is what the caller gets, so no test waits for a window.
#include "dialogcomponent.h"

#include <gtest/gtest.h>

namespace {

TEST(DialogComponentSeam, TheHookChoosesOrCancels)
{
    QObject form;
    DialogComponent dialog(DialogComponent::Kind::Save, "SaveBankDialog", &form);
    dialog.title = "Save the bank";
    dialog.initialDir = "/banks";
    dialog.fileName = "unit.ovb";
    QString seenTitle, seenFolder;
    DialogComponent::setExecuteHook([&](DialogComponent& shown) {
        seenTitle = shown.title;
        seenFolder = shown.initialDir;
        shown.fileName = shown.initialDir + "/chosen.ovb";
        return true;
    });
    EXPECT_TRUE(dialog.execute(nullptr));
    EXPECT_EQ(dialog.fileName, "/banks/chosen.ovb");
    EXPECT_EQ(seenTitle, "Save the bank");
    EXPECT_EQ(seenFolder, "/banks");

    DialogComponent::setExecuteHook([](DialogComponent&) { return false; });
    EXPECT_FALSE(dialog.execute(nullptr));
    DialogComponent::setExecuteHook({});
}

} // namespace
