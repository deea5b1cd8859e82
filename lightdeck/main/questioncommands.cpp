// The commands that change a set's list of pages: a new page from a template, existing pages
// added, a page removed. They change the set in memory (its file is written when the set is
// saved); only a new page is written at once.
#include "tmainform.h"

#include "codepage.h"
#include "dialogcomponent.h"
#include "modaldialogs.h"
#include "ovfile.h"
#include "pagetexts.h"
#include "paths.h"
#include "questionlist.h"
#include "questiontexts.h"
#include "tagtext.h"
#include "tdatreeview.h"
#include "textoperations.h"
#include "tovdlg.h"
#include "ttemplatedialog.h"

#include <QTreeWidgetItem>

#include <utility>

namespace {

// A page node's label: the file name without its extension.
std::string pageLabel(const std::string& path)
{
    return paths::changeExtension(paths::fileName(path), "");
}

} // namespace

void TMainForm::NewQMICall()
{
    const int slot = model.currentSet;
    if (slot < 0 || !forms.TemplateDialog)
        return;
    std::vector<std::string>& references = model.pageRefs[slot];
    const int entry = questionlist::firstEmpty(references);
    if (entry < 0) {
        showMessage(messageText(questiontexts::cannotAdd));
        return;
    }
    TTemplateDialog& chooser = *forms.TemplateDialog;
    chooser.fillTemplateTree();
    if (modalDialogs().showModal(chooser) == QDialog::Rejected)
        return;
    const std::string templatePath = chooser.chosenTemplate;
    // A template deleted since the tree was built, or damaged, would make an empty page.
    const envelope::Read read = envelope::openFile(templatePath);
    if (read.status != envelope::Status::Ok) {
        // Why a damaged file does not read is no help to a teacher.
        const std::string why = read.status == envelope::Status::Damaged ? std::string() : crLf + read.message;
        showMessage(messageText(questiontexts::templateUnreadable) + crLf + templatePath + why);
        return;
    }
    saveQuestion();
    const std::string& setPath = model.setPaths[slot];
    const std::string folder = paths::folderOf(setPath);
    std::string pagePath;
    if (model.autoNameQuestionFiles) {
        pagePath = questionlist::freeQuestionName(folder, questionlist::nameBase(templatePath), 1) + ".ovq";
    } else {
        SaveQDialog->initialDir = codepage::toQString(folder);
        SaveQDialog->fileName.clear();
        if (!SaveQDialog->execute(this))
            return;
        const std::string chosen = codepage::fromQString(SaveQDialog->fileName);
        pagePath = paths::changeExtension(chosen, ".ovq");
        // The dialog asked about the name typed, not about the page made of it.
        if (pagePath != chosen && paths::isExistingFile(pagePath) &&
            !askYesNo(messageText(questiontexts::replaceQuestion) + crLf + pagePath, TovDlg::defaultNo))
            return;
    }
    const filebytes::WriteResult written = envelope::saveFile(read.text, pagePath);
    if (!written.ok) {
        showMessage(messageText(pagetexts::pageNotWritten) + crLf + pagePath + crLf + written.error);
        return;
    }
    references[entry] = questionlist::newPageReference(pagePath, setPath);
    selectQuietly(addPageNode(slot, pageLabel(pagePath)));
    loadQuestion(entry, true);
    showQuestion();
    // The page is written as every later save writes it, as the panel shows it, not as the
    // template lay.
    model.countPageChange();
    saveQuestion();
    updateListControls();
    ++model.setModified[slot];
}

void TMainForm::AddQuestionCall()
{
    const int slot = model.currentSet;
    if (slot < 0)
        return;
    OpenQDialog->multiSelect = true;
    OpenQDialog->initialDir = codepage::toQString(model.lastSetFolder);
    OpenQDialog->fileName.clear();
    OpenQDialog->fileNames.clear();
    if (!OpenQDialog->execute(this))
        return;
    std::vector<std::string> files;
    for (const QString& file : OpenQDialog->fileNames)
        files.push_back(codepage::fromQString(file));
    if (files.empty())
        files.push_back(codepage::fromQString(OpenQDialog->fileName));
    model.lastSetFolder = paths::folderOf(files.front());
    std::vector<std::string>& references = model.pageRefs[slot];
    const std::string& setPath = model.setPaths[slot];
    int lastAdded = -1;
    QTreeWidgetItem* lastNode = setRoots[slot];
    for (const std::string& file : files) {
        if (questionlist::entryOf(references, file) >= 0 &&
            !askYesNo(messageText(questiontexts::alreadyInSet) + ": " + file + crLf + messageText(questiontexts::addAgain),
                      TovDlg::defaultYes))
            continue;
        const int entry = questionlist::firstEmpty(references);
        if (entry < 0) {
            showMessage(messageText(questiontexts::cannotAdd));
            break;
        }
        references[entry] = questionlist::addedPageReference(file, setPath);
        lastNode = addPageNode(slot, pageLabel(file));
        lastAdded = entry;
    }
    ++model.setModified[slot];
    if (setRoots[slot])
        setRoots[slot]->setExpanded(true);
    selectQuietly(lastNode);
    if (lastAdded >= 0 && paths::isExistingFile(getTag(references[lastAdded], "ovFileAbs"))) {
        loadQuestion(lastAdded, true);
        showQuestion();
    }
    updateListControls();
}

void TMainForm::DeleteQuestion()
{
    const int slot = model.currentSet;
    if (slot < 0 || model.currentQuestion < 0 || model.pageSet != slot)
        return;
    if (!askYesNo(messageText(questiontexts::removeQuestion), TovDlg::defaultYes))
        return;
    const int q = model.currentQuestion;
    model.updatingControls = true;
    // Its edits are written first: the file stays on disk, only its reference leaves the set.
    leavePage();
    model.removePage(slot, q);
    refreshSetQuestions();
    updateListControls();
    showListSettings();
    ++model.setModified[slot];
    model.updatingControls = false;
}

QTreeWidgetItem* TMainForm::addPageNode(int slot, const std::string& label)
{
    if (!setRoots[slot])
        return nullptr;
    auto* node = new QTreeWidgetItem(setRoots[slot], QStringList(codepage::toQString(label)));
    TestTree->setNodeImages(node, 2, 3);
    return node;
}

void TMainForm::selectQuietly(QTreeWidgetItem* node)
{
    if (!node)
        return;
    const bool updating = std::exchange(model.updatingControls, true);
    TestTree->setCurrentItem(node);
    model.updatingControls = updating;
}
