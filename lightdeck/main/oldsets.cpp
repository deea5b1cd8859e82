// Old simple sets (".ovs") converted by the editor's conversion, with this program's texts, its
// message dialog and progress window; the list it makes is opened as a set.
#include "tmainform.h"

#include "setconversion.h"
#include "tovdlg.h"
#include "tovprog.h"

namespace {

// The conversion's texts in this program's section of the language file.
constexpr setconversion::MessageNumbers lightdeckNumbers{
    .confirm = 48,
    .folderExists = 49,
    .folderExistsTail = 50,
    .noTemplateFolder = 51,
    .startLabel = 52,
    .caption = 53,
    .templateMissing = 54,
    .templateTooNew = 55,
    .noTestName = 18,
    .questionsLabel = 56,
    .fieldWord = 57,
    .pageWord = 46,
    .setMissing = 142,
    .setUnreadable = 143,
    .setDamaged = 144,
    .setUnnamed = 145,
    .unusablePath = 146,
    .folderNotMade = 147,
    .notSaved = 148,
};

// Passes the conversion's questions, messages and progress on to the main form, so the conversion
// itself needs to know nothing of this program's windows. It holds the form by reference and keeps
// no state of its own.
class LightdeckConversion final : public setconversion::ConversionSide {
public:
    explicit LightdeckConversion(TMainForm& form) : form(form) {}

    // The numbers handed over in lightdeckNumbers are looked up here, in the same texts as the
    // form's own messages.
    std::string text(int n) const override { return form.messageText(n); }
    bool askYesNo(const std::string& question, bool yesIsDefault) override
    {
        return form.askYesNo(question, yesIsDefault ? TovDlg::defaultYes : TovDlg::defaultNo);
    }
    void tell(const std::string& message) override { form.showMessage(message); }
    void initProgress(int position, int maximum) override
    {
        // The progress window may not exist. Each progress call checks for it again, and without
        // it the conversion runs on with no progress shown.
        if (TovProg* progress = form.forms.ovProg)
            progress->initProgress(position, maximum);
    }
    void showProgress(int position, const std::string& caption, const std::string& label) override
    {
        if (TovProg* progress = form.forms.ovProg)
            progress->showProgress(position, caption, label);
    }
    void setProgressCount(int position) override
    {
        if (TovProg* progress = form.forms.ovProg)
            progress->setProgressCount(position);
    }
    void hideProgress() override
    {
        if (TovProg* progress = form.forms.ovProg)
            progress->hide();
    }
    std::string newListSettings() override { return form.messageText(MainFormModel::newSetSettingsSlot); }
    void openConvertedList(const std::string& path) override { form.openList(path); }

private:
    TMainForm& form;
};

} // namespace

// The member has the same name as the conversion's function and hides it, so the call below needs
// its namespace. The side object is local: it serves this one conversion and must not be kept by
// reference beyond it.
void TMainForm::convertLegacySet(const std::string& path)
{
    LightdeckConversion side(*this);
    setconversion::convertLegacySet(path, setconversion::programTemplateFolder(), lightdeckNumbers, side);
}
