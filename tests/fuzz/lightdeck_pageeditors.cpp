// A page file taken through the simple set editor's page panel: opened as the page of a set,
// its editors built as the panel's generator asks for them, an edit typed into the first memo
// and the first grid, a choice clicked, and the page saved. The first byte chooses whether the
// text after it is stored in the page's envelope (odd) or as it is; then come the typed edit, a
// NUL, and the file's text. Only a whole page is edited, and a page refused is never written; a
// text holding a tag marker is never stored; what a save writes opens again.
#include "fuzzinput.h"
#include "lightdeckpanel.h"

#include "codepage.h"
#include "filebytes.h"
#include "ovfile.h"
#include "pagefilestate.h"
#include "pagememo.h"
#include "tagescape.h"
#include "tagtext.h"
#include "textoperations.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QRadioButton>
#include <QTableWidget>

#include <string>

namespace {

using Panel = fuzzing::LightdeckPanel;

Panel& panel()
{
    static Panel* made = [] {
        Panel* made = fuzzing::makeLightdeckPanel();
        made->area.widget()->resize(600, 4000);
        made->model.messageText[26] = "Type here";
        made->model.pagePasswords = pagepasswords::Remembered(pagepasswords::fewestRounds);
        return made;
    }();
    return *made;
}

// The editors the generator places, in its order, for the names a page of the simple set editor
// uses; then the first objects of any other name.
void buildEditors(PageEditors& editors, const std::string& pageText)
{
    int top = 0;
    editors.addTextEditor(top, "Title", 70, 576, 0);
    for (int n = 1; n <= 20; ++n) {
        const std::string number = std::to_string(n);
        int below = top;
        editors.addTextEditor(below, "Choice " + number, 100, 356, 0);
        if (!editors.addButtonEditor(top, "Button " + number, 100, 200, 376) &&
            !editors.addMenuEditor(top, "Menu " + number, 100, 200, 376))
            editors.addFieldEditor(top, "Field " + number, 100, 200, 376);
        top = below + 10;
    }
    editors.addFieldEditor(top, "Essay", 300, 576, 0);
    for (int i = 0; i < 9 && editors.addPictureEditor(top, 0, 200, 576); ++i)
        top += 210;
    std::string rest = pageText;
    std::string content;
    for (int i = 0; i < 5 && cutNextTag(rest, "ovText", content); ++i)
        editors.addTextEditor(top, getTag(content, "textName"), 100, 576, 0);
    for (int i = 0; i < 5 && cutNextTag(rest, "ovMenu", content); ++i)
        editors.addMenuEditor(top, getTag(content, "MenuName"), 100, 576, 0);
    for (int i = 0; i < 5 && cutNextTag(rest, "ovField", content); ++i)
        editors.addFieldEditor(top, getTag(content, "FieldName"), 100, 576, 0);
}

// The typed text into the first memo and the first grid's first cells; a click on the other
// choice of the first button; the next entry type of the first field.
void takeEdits(Panel& panel, const QString& typed)
{
    QWidget* surface = panel.area.widget();
    if (auto* memo = surface->findChild<PageMemo*>()) {
        memo->selectAll();
        memo->insertPlainText(typed);
        panel.editors->textExit(memo);
    }
    for (auto* grid : surface->findChildren<QTableWidget*>()) {
        grid->item(0, 0)->setText(typed);
        grid->item(199, 1)->setText(typed);
        grid->setCurrentIndex(QModelIndex());
    }
    if (auto* group = surface->findChild<QGroupBox*>()) {
        const QList<QRadioButton*> choices = group->findChildren<QRadioButton*>();
        for (QRadioButton* choice : choices)
            if (!choice->isChecked()) {
                choice->click();
                break;
            }
    }
    if (auto* entryType = surface->findChild<QComboBox*>())
        entryType->setCurrentIndex((entryType->currentIndex() + 1) % entryType->count());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzzing::Input input(data, size);
    const bool wrapped = input.byte() % 2 == 1;
    const std::string typed(input.part());
    const std::string text(input.rest());
    const std::string folder = fuzzing::freshFolder("set");
    const std::string path = fuzzing::scratchFile("set/p.ovq", wrapped ? envelope::wrap(text, 0) : text);
    const std::string bytes = filebytes::read(path).value_or("");

    Panel& shown = panel();
    MainFormModel& model = shown.model;
    shown.editors->clear();
    model.setPaths[0] = folder + "/set.ovl";
    model.setSettings[0] = "<version>2</version>";
    model.pageRefs[0][0] = "<ovFileAbs>" + path + "</ovFileAbs><ovFileRel>p.ovq</ovFileRel>";
    model.pageModified[0][0] = 0;
    model.currentSet = 0;
    model.rememberedPasswords.clear();
    if (model.openPage(0).outcome != MainFormModel::PageOpening::Outcome::Opened) {
        model.countPageChange();
        fuzzing::require(model.savePage().outcome == MainFormModel::PageSave::Outcome::Nothing
                             && filebytes::read(path).value_or("") == bytes,
                         "a page refused is never written");
        return 0;
    }
    fuzzing::require(questionpage::readPageFile(path).state == questionpage::PageFileState::Whole, "only a whole page is edited");

    model.pageText = replaceAll(getTag(model.pageText, "ovQuestion"), "<dsplyed>1</dsplyed>", "");
    buildEditors(*shown.editors, model.pageText);
    const std::string built = model.pageText;
    const QString edit = QString::fromLatin1(typed.data(), static_cast<qsizetype>(typed.size()));
    takeEdits(shown, edit);
    shown.editors->commitPendingEdits();
    const std::string typedText = codepage::fromQString(edit);
    if (holdsTagMarker(typedText) && typedText.find_first_of("\r\n") == std::string::npos &&
        built.find(typedText) == std::string::npos)
        fuzzing::require(model.pageText.find(typedText) == std::string::npos, "a text holding a tag marker is not stored");

    const MainFormModel::PageSave saved = model.savePage();
    if (saved.outcome == MainFormModel::PageSave::Outcome::Saved)
        fuzzing::require(envelope::openFile(path).status == envelope::Status::Ok, "what a save writes opens again");
    return 0;
}
