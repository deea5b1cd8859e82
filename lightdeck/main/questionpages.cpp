// Loading the page to edit, with its version, the editor's claim on it and its password, and
// writing it back when it has changed.
#include "tmainform.h"

#include "pageeditors.h"
#include "pagetexts.h"
#include "paths.h"
#include "settexts.h"
#include "tdatreeview.h"
#include "textoperations.h"
#include "tovpword.h"

// The result does not tell success from failure. True means that the page was refused, or that it
// opened and has a password; false means that it opened without one, or that nothing was done
// because q is out of range, no set is current or the page is already being edited.
bool TMainForm::loadQuestion(int q, bool messages)
{
    if (q < 0 || q >= MainFormModel::pageLimit || model.currentSet < 0 || model.isPageBeingEdited(q))
        return false;
    // The old page is left before the new one is tried, so a refusal below does not bring it back.
    leavePage();
    using Outcome = MainFormModel::PageOpening::Outcome;
    const MainFormModel::PageOpening opening = model.openPage(q);
    if (opening.outcome != Outcome::Opened) {
        refusePage();
        if (messages)
            showMessage(refusalMessage(opening));
        return true;
    }
    const bool isProtected = !opening.password.empty();
    if (isProtected && !confirmPagePassword(opening.password, opening.path)) {
        // By now the model has opened the page, so a refused password must end it again; the
        // refusals above have no opened page to end.
        model.endPage();
        refusePage();
        return true;
    }
    model.setFileStatus("", model.pageFile);
    return isProtected;
}

// InEditor takes the last return. Opened would end there too, but loadQuestion asks only about
// refusals.
std::string TMainForm::refusalMessage(const MainFormModel::PageOpening& opening) const
{
    using Outcome = MainFormModel::PageOpening::Outcome;
    switch (opening.outcome) {
    case Outcome::NewerVersion:
        return messageText(settexts::newerVersion) + crLf + opening.path;
    case Outcome::Missing:
        return messageText(pagetexts::pageMissing) + crLf + opening.path;
    case Outcome::Unreadable:
        return messageText(pagetexts::pageUnreadable) + crLf + opening.path;
    case Outcome::Damaged:
        return messageText(pagetexts::pageDamaged) + crLf + opening.path;
    case Outcome::Opened:
    case Outcome::InEditor:
        break;
    }
    return messageText(settexts::openInEditor) + crLf + opening.path;
}

void TMainForm::refusePage()
{
    pageEditors->clear();
    TestTree->setDragDropEnabled(false);
}

bool TMainForm::confirmPagePassword(const std::string& stored, const std::string& path)
{
    if (model.pagePasswordRemembered(stored))
        return true;
    // The window puts an accepted password in front of this run's list itself; it names the
    // question by its file name.
    const std::string name = paths::fileName(paths::changeExtension(path, ""));
    // A missing password window counts as a refusal, so a protected page stays shut.
    if (!forms.ovPWord || forms.ovPWord->askPagePassword(stored, name) != TovPWord::mrOk)
        return false;
    model.pagePasswords.rememberOpening(stored, forms.ovPWord->enteredPassword());
    return true;
}

void TMainForm::saveQuestion()
{
    if (!model.pageChanges() || model.pageReadOnly)
        return;
    // Edits still held in the controls must reach the model first, since savePage writes what the
    // model holds.
    pageEditors->commitPendingEdits();
    const MainFormModel::PageSave saved = model.savePage();
    if (saved.outcome == MainFormModel::PageSave::Outcome::Failed)
        showMessage(messageText(pagetexts::pageNotWritten) + crLf + model.pageFile + crLf + saved.error);
}
