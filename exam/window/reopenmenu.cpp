// The exam window's recent files: the two lists, their copy in the settings store and the
// Reopen menu that offers them.
#include "tmainform.h"

#include "codepage.h"
#include "examkeys.h"
#include "paths.h"
#include "recentfiles.h"
#include "recentlist.h"
#include "tovcomms.h"

#include <QAction>
#include <QMenu>

namespace {

// A caption's "&" is shown, not taken as the item's key.
QString reopenMenuCaption(const std::string& caption)
{
    // Qt reads a single "&" in a menu text as the mark of a shortcut key and "&&" as the
    // character: "Q&A" goes in as "Q&&A".
    return codepage::toQString(caption).replace(QLatin1Char('&'), QStringLiteral("&&"));
}

} // namespace

// Nothing is remembered during a server session, nor for a path that contains the name of the
// standalone work copy anywhere, folders included.
void TMainForm::addRecentFile(const std::string& path)
{
    if (ovComms->sessionActive || path.find(standaloneWorkCopyName) != std::string::npos)
        return;
    // Lower case lets "TEST.OVB" count as a bank. Another extension leaves both lists as they are.
    const std::string extension = codepage::lowerCase(paths::extension(path));
    if (extension == ".ovb")
        session.addRecentBank(path);
    else if (extension == ".ovr")
        session.addRecentResults(path);
    rebuildReopenMenu();
    saveRecentFiles();
}

void TMainForm::rebuildReopenMenu()
{
    Reopen->clear();
    const auto addEntries = [this](const recentfiles::List& list, void (TMainForm::*click)(int)) {
        for (std::size_t n = 0; n < list.size(); ++n) {
            const std::optional<std::string> caption = recentfiles::menuCaption(list[n]);
            if (!caption)
                continue;
            QAction* entry = Reopen->addAction(reopenMenuCaption(*caption));
            // The tag is the place in the list, not in the menu. If entry 1 has no caption, entry
            // 2 is the second item shown but still carries tag 2, so the click finds the right
            // path.
            const int tag = static_cast<int>(n);
            entry->setData(tag);
            connect(entry, &QAction::triggered, this, [this, click, tag] { (this->*click)(tag); });
        }
    };
    addEntries(state.recentBanks, &TMainForm::reopenBankClick);
    Reopen->addSeparator();
    addEntries(state.recentResults, &TMainForm::reopenResultsClick);
}

void TMainForm::saveRecentFiles()
{
    // Without the key the lists are not stored, but the menu already rebuilt stays usable.
    if (!registry.openKey(examkeys::recentFiles, true))
        return;
    // In one step: only the entries that changed reach the disk, and together.
    std::vector<std::pair<std::string, platform::Registry::Value>> entries;
    entries.reserve(2 * state.recentBanks.size());
    // One index runs through both lists, counted by the banks, so recentResults must be at least
    // as long as recentBanks.
    for (std::size_t n = 0; n < state.recentBanks.size(); ++n) {
        entries.emplace_back("lastQBank" + std::to_string(n), state.recentBanks[n]);
        entries.emplace_back("lastQResult" + std::to_string(n), state.recentResults[n]);
    }
    registry.writeValues(entries);
    registry.closeKey();
}

void TMainForm::reopenBankClick(int tag)
{
    // The at call throws for a tag outside the list, so the menu has to be rebuilt whenever the
    // lists change.
    openBank(state.recentBanks.at(static_cast<std::size_t>(tag)));
}

void TMainForm::reopenResultsClick(int tag)
{
    viewResults(state.recentResults.at(static_cast<std::size_t>(tag)));
}
