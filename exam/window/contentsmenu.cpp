// The Contents menu of a course run as a standalone test program: one item per bank of the
// course, in submenus that follow its folders, and the contents page that leads back.
#include "tmainform.h"

#include "codepage.h"
#include "menucaption.h"
#include "paths.h"
#include "programfolder.h"
#include "tagtext.h"
#include "textoperations.h"
#include "tovcomms.h"

#include <QAction>
#include <QMenu>

#include <vector>

namespace {

// The bank path a contents item's name spells in words.
std::string spelledBankPath(const std::string& name)
{
    std::string path = replaceAll(name, "ovslash", "\\");
    path = replaceAll(path, "ovspace", " ");
    path = replaceAll(path, "ovdot", ".");
    return replaceAll(path, "ovdash", "-");
}

} // namespace

void TMainForm::buildContentsMenu(QMenu* parent, std::string_view text)
{
    item("ContentsPageMI")->setVisible(true);
    // The folders still open, innermost last: a list instead of the call stack, so that no
    // depth of folders can exhaust it.
    std::vector<QMenu*> open{parent};
    std::size_t at = 0;
    while (!open.empty()) {
        const std::optional<std::string_view> record = nextElement(text, "mItem", at);
        if (!record || record->empty())
            return;
        if (*record == "end") {
            open.pop_back();
            continue;
        }
        const QString name = codepage::toQString(getTag(*record, "nme"));
        const QString caption = plainMenuCaption(getTag(*record, "dsplynme"));
        if (!getTag(*record, "folder").empty()) {
            auto* folder = new QMenu(caption, open.back());
            folder->setObjectName(name);
            open.back()->addMenu(folder);
            open.push_back(folder);
            continue;
        }
        auto* bank = new QAction(caption, open.back());
        bank->setObjectName(name);
        connect(bank, &QAction::triggered, this, [this, bank] { ContentsSelection(bank); });
        open.back()->addAction(bank);
    }
}

void TMainForm::ContentsSelection(QAction* sender)
{
    if (sender != item("ContentsPageMI")) {
        openBank(paths::join(platform::programFolder(), spelledBankPath(codepage::fromQString(sender->objectName()))));
        return;
    }
    if (!ovComms->sessionActive) {
        openBank(state.mediaFolder + standaloneWorkCopy);
        return;
    }
    if (leaveRun(LeavingFor::serverPage) != LeaveStep::Outcome::leave)
        return;
    session.setServerBank(false);
    resetTest();
    showServerPage("");
}
