// The exam window's language: the language files, the Language menu, and the chosen language's
// texts, caption lines and font applied to the program's forms.
#include "tmainform.h"

#include "codepage.h"
#include "componenttext.h"
#include "examlanguage.h"
#include "languagechoice.h"
#include "languagefile.h"
#include "ovfile.h"
#include "thelp.h"
#include "paths.h"
#include "programfolder.h"
#include "tovcomms.h"
#include "tovdlg.h"
#include "tovpicdisplay.h"
#include "tovtransmit.h"
#include "tovverification.h"
#include "tovvideocap.h"
#include "tpassword.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>

namespace {

// Names past the first hundred are dropped before the choice is made, so they can be neither
// listed nor chosen.
constexpr std::size_t languageLimit = 100;

} // namespace

// Returns false just when the program is ending because it has no language file and is not
// standalone. One name is taken as it is; with two or more, the stored choice is weighed and the
// menu, hidden by buildForm, is shown.
bool TMainForm::listLanguages()
{
    std::vector<std::string> names = languagechoice::languageNames(platform::programFolder());
    if (names.size() > languageLimit)
        names.resize(languageLimit);
    // Set before the names are looked at, so a standalone program without language files still has
    // a language name.
    session.chooseLanguage(languagechoice::standardLanguage);
    if (names.empty() && !state.standaloneProgram) {
        ovDlg->showMessageBox(languagechoice::noLanguageMessage, TovDlg::modeOk, TovDlg::defaultYes);
        endProgram();
        return false;
    }
    if (names.size() == 1)
        session.chooseLanguage(names.front());
    if (names.size() >= 2) {
        session.chooseLanguage(languagechoice::choose(names, languagechoice::storedChoice(registry)));
        LangChoices->clear();
        LangChoices->menuAction()->setVisible(true);
        for (const std::string& name : names) {
            QAction* choice = LangChoices->addAction(codepage::toQString(name));
            choice->setCheckable(true);
            // Compares with the name chosen above, so the choice has to be made before the menu is
            // filled.
            choice->setChecked(name == state.languageName);
            connect(choice, &QAction::triggered, this, [this, choice] { LanguageSelection(choice); });
        }
    }
    loadLanguage();
    return true;
}

// Takes the section from the program's own file when standalone, otherwise from the chosen
// language's file. When neither yields text, nothing is applied and the texts and captions in
// place stay.
void TMainForm::loadLanguage()
{
    std::string section;
    if (state.standaloneProgram) {
        const std::optional<filebytes::InputFile> own = filebytes::InputFile::open(programFile);
        if (own && payload)
            section = standaloneprogram::readLanguageSection(*own, *payload).value_or("");
    } else {
        const std::string path = languagechoice::languageFile(platform::programFolder(), state.languageName);
        if (paths::isExistingFile(path))
            section = languagefile::section(ovOpen(path), "exam");
    }
    if (!section.empty())
        applyLanguageSection(section);
    // Runs with or without a section, and passes false during an exam, as enterExamMode does.
    enableWebJumps(state.phase != RunPhase::exam);
}

void TMainForm::applyLanguageSection(const std::string& section)
{
    const ExamSection read = readExamSection(section);
    // The code page is switched first, because the font name and captions below are converted to
    // Qt strings.
    if (read.characterSet) {
        session.setLanguageCharset(*read.characterSet);
        codepage::setCurrent(codepage::fromCharacterSet(state.languageCharset));
    }
    // 0 is left to right; 1, 2 and 3 all give right to left.
    if (read.direction)
        QApplication::setLayoutDirection(*read.direction == 0 ? Qt::LeftToRight : Qt::RightToLeft);
    session.setFont(read.fontName, read.fontSize);
    applyFonts();
    for (const auto& [n, text] : read.texts)
        session.keepLanguageText(n, text);
    for (const std::string& line : read.captionLines)
        applyLanguage(line);
}

// Sets the session's font on each form by name, since Qt does not hand a widget's font down to
// child windows. The forms are used without a null check, so they must exist before a language is
// loaded.
void TMainForm::applyFonts()
{
    const QFont font(codepage::toQString(state.fontName), state.fontSize);
    for (QWidget* form :
         std::initializer_list<QWidget*>{this, ovDlg, ovVideoCap, ovPicDisplay, ovComms, ovComms->ovVerification, ovTransmit, Password})
        form->setFont(font);
    QFont dialogText = font;
    // The message text is two points larger than the forms: 8 becomes 10.
    dialogText.setPointSize(state.fontSize + 2);
    ovDlg->ovMessage->setFont(dialogText);
}

void TMainForm::applyLanguage(const std::string& line)
{
    const std::optional<CaptionLine> fields = captionLine(line);
    if (!fields)
        return;
    if (fields->property == "FormCaption") {
        // The forms the exam program has of those a caption line may name.
        const std::pair<const char*, QWidget*> forms[] = {
            {"ovComms", ovComms}, {"ovVerification", ovComms->ovVerification}, {"ovDlg", ovDlg},
            {"ovVideoCap", ovVideoCap}, {"ovPicDisplay", ovPicDisplay}, {"Help", Help}};
        for (const auto& [name, form] : forms)
            if (fields->component == name)
                componenttext::setWindowCaption(form, fields->value);
        // A form name outside the list is ignored, and a FormCaption line never reaches the
        // component search below.
        return;
    }
    // Keeping the hint does not end the work: the line goes on to set the component's "Hint"
    // property as well.
    if (fields->hintNumber)
        session.keepHintText(*fields->hintNumber, fields->value);
    QObject* component =
        componenttext::findInWindows(
        {this, ovComms, ovComms->ovVerification, ovDlg, ovVideoCap, ovPicDisplay, Password, Help}, fields->component);
    componenttext::setComponentProperty(component, fields->property, fields->value);
}

void TMainForm::LanguageSelection(QAction* choice)
{
    const std::string chosen = codepage::fromQString(choice->text());
    languagechoice::storeChoice(registry, chosen);
    // Qt toggles a checkable action when it is clicked, so clicking the current language would
    // uncheck it; the loop leaves exactly the chosen one checked.
    for (QAction* other : LangChoices->actions())
        other->setChecked(other == choice);
    // loadLanguage finds its file by state.languageName, so the name is changed first.
    session.chooseLanguage(chosen);
    loadLanguage();
}
