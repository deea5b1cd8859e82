// Commands of a list node's pop-up menu beyond save and close: the list's statistics, its extra
// settings file, and its settings copied into another list.
#include "ttest.h"

#include "codepage.h"
#include "launcher.h"
#include "paths.h"
#include "tagtext.h"
#include "textoperations.h"

#include <QAction>
#include <QTabWidget>

namespace {

// The categories up to the first empty one, each with the number of references that name it
// (once per reference, however often it is named there).
std::vector<std::pair<std::string, int>> categoryCounts(const testlistfile::List& list, std::size_t references)
{
    std::vector<std::pair<std::string, int>> counts;
    for (std::size_t c = 0; c < list.categories.size() && c < testlistfile::maxCategories; ++c) {
        const std::string& name = list.categories[c];
        if (name.empty())
            break;
        const std::string marker = "<cat>" + name + "</cat>";
        int count = 0;
        for (std::size_t r = 0; r < references; ++r)
            if (list.references[r].find(marker) != std::string::npos)
                ++count;
        counts.emplace_back(name, count);
    }
    return counts;
}

} // namespace

void TTest::ShowListStats()
{
    if (currentList < 0)
        return;
    const testlistfile::List& list = listSlots[static_cast<std::size_t>(currentList)].list;
    std::size_t references = 0;
    while (references < list.references.size() && references < testlistfile::maxReferences
           && !list.references[references].empty())
        ++references;
    std::string message = text(139) + ": " + std::to_string(references) + crLf + crLf
        + codepage::fromQString(TestPages->tabText(TestPages->indexOf(Categories))) + crLf + crLf;
    for (const auto& [name, count] : categoryCounts(list, references))
        message += name + ": " + std::to_string(count) + crLf;
    showMessage(message);
}

void TTest::ShowSettingsFile()
{
    if (currentList < 0)
        return;
    const std::string& path = listSlots[static_cast<std::size_t>(currentList)].listPath;
    if (path.empty())
        return;
    std::string candidate = paths::changeExtension(path, ".txt");
    if (!paths::isExistingFile(candidate))
        candidate = paths::join(paths::folderOf(path), "settingsFile.txt");
    if (paths::isExistingFile(candidate))
        platform::launcher().openDocument(candidate);
}

void TTest::CopyListSettings()
{
    if (currentList < 0)
        return;
    SaveTest();
    copiedSettings = listSlots[static_cast<std::size_t>(currentList)].list.settingsText;
    LIPpstSettingsMI->setEnabled(true);
}

void TTest::PasteListSettings()
{
    // Nothing copied yet: an empty text would wipe every setting.
    if (currentList < 0 || copiedSettings.empty())
        return;
    SaveTest();
    std::string& settings = listSlots[static_cast<std::size_t>(currentList)].list.settingsText;
    for (const char* own : {"TestName", "ExaminerName", "ovCategories"})
        copiedSettings = setTag(copiedSettings, own, getTag(settings, own));
    settings = copiedSettings;
    ShowSettings();
}
