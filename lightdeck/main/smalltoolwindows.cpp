#include "smalltoolwindows.h"

#include "suiteprograms.h"
#include "tcharacter.h"
#include "tmainform.h"
#include "tovpref.h"
#include "tsimple.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>

#include <memory>

namespace lightdeck {

namespace {

constexpr char autoNameBox[] = "AutoNameQFiles";

void keepOnTop(QWidget& window)
{
    window.setWindowFlag(Qt::WindowStaysOnTopHint);
}

// The pasteboard on the simple set editor's main form: the carried text is the form's, and there
// are no named texts to offer.
class LightdeckPasteboard final : public PasteboardHost {
public:
    explicit LightdeckPasteboard(TMainForm& mainForm) : form(mainForm) {}

    void setPendingText(const std::string& text) override { form.model.pendingInsertText = text; }
    std::string pendingText() const override { return form.model.pendingInsertText; }
    std::optional<std::vector<std::string>> namedTexts() override { return std::nullopt; }
    void replaceNamedTexts(const std::string&, const std::string&) override {}
    std::string messageText(int n) const override { return form.messageText(n); }

private:
    TMainForm& form;
};

// A click of the picker: the character on the clipboard is pasted at the caret of the main form's
// active memo or one-line edit (where the memo's own check and storing take it), then the main
// form comes to the front; another kind of control takes nothing.
void pasteIntoActiveControl(TMainForm& form)
{
    QWidget* active = form.focusWidget();
    if (auto* memo = qobject_cast<QPlainTextEdit*>(active))
        memo->paste();
    else if (auto* edit = qobject_cast<QLineEdit*>(active))
        edit->paste();
    form.raise();
    form.activateWindow();
}

} // namespace

TovPref* makePreferencesWindow(TMainForm& mainForm)
{
    MainFormModel& model = mainForm.model;
    platform::Registry& registry = model.registry;
    if (registry.openKey(suiteprograms::lightdeck.key, false)) {
        model.autoNameQuestionFiles = registry.readInteger(autoNameBox).value_or(1) != 0;
        registry.closeKey();
    }
    auto* window = new TovPref(&mainForm, std::string(suiteprograms::lightdeck.key), {{autoNameBox, autoNameBox}},
                               [&model](std::string_view box, bool on) {
                                   if (box == autoNameBox)
                                       model.autoNameQuestionFiles = on;
                               });
    window->box(autoNameBox)->setChecked(model.autoNameQuestionFiles);
    keepOnTop(*window);
    return window;
}

TSimple* makePasteboard(TMainForm& mainForm)
{
    auto* window = new TSimple(&mainForm, std::make_unique<LightdeckPasteboard>(mainForm), TSimple::Variant::Lightdeck);
    keepOnTop(*window);
    return window;
}

TCharacter* makeCharacterPicker(TMainForm& mainForm)
{
    auto* window = new TCharacter(&mainForm, [&mainForm] { pasteIntoActiveControl(mainForm); }, mainForm.model.fontCharset);
    keepOnTop(*window);
    return window;
}

} // namespace lightdeck
