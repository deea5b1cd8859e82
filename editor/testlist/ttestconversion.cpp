// The conversion of old simple sets as the test list window runs it: its questions through the
// message boxes, its progress in the editor's progress window, the finished list opened here.
#include "dialogcomponent.h"
#include "filedialogs.h"
#include "messageboxes.h"
#include "paths.h"
#include "setconversion.h"
#include "tdatreeview.h"
#include "testlisthost.h"
#include "tovprog.h"
#include "ttest.h"

#include <QTreeWidgetItem>

namespace {

// Adapter that lets a conversion ask, report and fetch settings without knowing any window. It
// keeps only references, so the window and the host must outlive it; convertLegacySet makes one on
// its stack for each file.
class TestListConversion final : public setconversion::ConversionSide {
public:
    TestListConversion(TTest& window, TestListHost& host) : window(window), host(host) {}

    std::string text(int n) const override { return host.messageText(n); }
    bool askYesNo(const std::string& question, bool yesIsDefault) override
    {
        // The third argument is the number of the preselected button, 1 for yes and 2 for no. A
        // result other than resultYes counts as no.
        return messageBoxes().showMessageBox(question, MessageBoxes::modeYesNo, yesIsDefault ? 1 : 2) ==
               MessageBoxes::resultYes;
    }
    void tell(const std::string& message) override
    {
        messageBoxes().showMessageBox(message, MessageBoxes::modeOk, 1);
    }
    void initProgress(int position, int maximum) override
    {
        // The progress window is fetched again on each call and may be null; the conversion then
        // runs on without a display.
        if (TovProg* progress = host.progressWindow())
            progress->initProgress(position, maximum);
    }
    void showProgress(int position, const std::string& caption, const std::string& label) override
    {
        if (TovProg* progress = host.progressWindow())
            progress->showProgress(position, caption, label);
    }
    void setProgressCount(int position) override
    {
        if (TovProg* progress = host.progressWindow())
            progress->setProgressCount(position);
    }
    void hideProgress() override
    {
        if (TovProg* progress = host.progressWindow())
            progress->hide();
    }
    std::string newListSettings() override
    {
        // The defaults are built only while they are still empty, so later files of the same run
        // reuse them.
        if (window.defaultSettings.empty())
            window.DefaultListSettings();
        return window.defaultSettings;
    }
    void openConvertedList(const std::string& path) override { window.showConvertedList(path); }

private:
    TTest& window;
    TestListHost& host;
};

} // namespace

void TTest::ConvertLightdeckFile()
{
    const std::vector<std::string> chosen =
        fileDialogs().openFiles({*OpenLightdeckDialog, host->lastPageFolder(), ""}, true);
    if (chosen.empty())
        return;
    // Remembered before the first conversion starts, so the folder is kept however the conversions
    // end. A cancelled dialog leaves the old folder in place.
    host->setLastPageFolder(paths::folderOf(chosen.front()));
    for (const std::string& path : chosen)
        convertLegacySet(path);
}

void TTest::convertLegacySet(const std::string& path)
{
    // The window is passed in so that the finished list can come back through openConvertedList to
    // showConvertedList.
    TestListConversion side(*this, *host);
    setconversion::convertLegacySet(path, setconversion::programTemplateFolder(), setconversion::editorNumbers, side);
}

void TTest::showConvertedList(const std::string& path)
{
    LoadTestList(path);
    // Relies on LoadTestList making the loaded list the current one; without a node there is
    // nothing to expand.
    if (QTreeWidgetItem* node = listNode(currentList))
        node->setExpanded(true);
}
