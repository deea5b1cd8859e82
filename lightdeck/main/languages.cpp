// The language of the run: the languages listed in the Options menu, the chosen one's texts,
// font and reading direction, and its caption lines on the forms.
#include "tmainform.h"

#include "applicationend.h"
#include "codepage.h"
#include "componenttext.h"
#include "languagechoice.h"
#include "languagefont.h"
#include "tovdlg.h"

#include <QAbstractItemView>
#include <QAction>
#include <QCheckBox>
#include <QMenu>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QToolBar>
#include <QTreeView>

#include <algorithm>
#include <limits>

namespace {

// The forms a "FormCaption" line may caption; the main window is not among them.
constexpr std::string_view captionedForms[] = {"AboutBox", "TemplateDialog", "ovFind", "ovSpell", "ovPWord",
                                               "ovDlg",    "Simple",         "Character", "ovPref"};

// What a caption line may change of a component, by its kind.
enum class Reach {
    Nothing,        // plain and speed buttons, lists, grids, tab bars, tool bars
    HintAndCaption, // check boxes, unless marked flat ("vclKind" "flatcheckbox")
    AnyKey,         // every other kind: what a key does is componenttext's
};

Reach reachOf(const QObject* component)
{
    const auto* widget = qobject_cast<const QWidget*>(component);
    if (!widget || componenttext::isColourButton(widget))
        return Reach::AnyKey;
    if (qobject_cast<const QCheckBox*>(widget))
        return widget->property("vclKind").toString() == QLatin1String("flatcheckbox") ? Reach::AnyKey
                                                                                      : Reach::HintAndCaption;
    const bool otherButton = qobject_cast<const QAbstractButton*>(widget) && !qobject_cast<const QRadioButton*>(widget);
    const bool notATree = qobject_cast<const QAbstractItemView*>(widget) && !qobject_cast<const QTreeView*>(widget);
    if (otherButton || notATree || qobject_cast<const QTabBar*>(widget) || qobject_cast<const QToolBar*>(widget))
        return Reach::Nothing;
    return Reach::AnyKey;
}

// A page of a page control; its hint shows over the page.
bool isTabSheet(const QWidget* widget)
{
    return qobject_cast<const QStackedWidget*>(widget->parentWidget()) != nullptr;
}

void applyByKind(QObject* component, const std::string& key, std::string_view text)
{
    auto* widget = qobject_cast<QWidget*>(component);
    if (widget && key == "Hint" && isTabSheet(widget)) {
        widget->setToolTip(codepage::toQString(text));
        return;
    }
    const Reach reach = reachOf(component);
    if (reach == Reach::Nothing || (reach == Reach::HintAndCaption && key != "Hint" && key != "Caption"))
        return;
    componenttext::setComponentProperty(component, key, text);
}

} // namespace

void TMainForm::listLanguages()
{
    const std::vector<std::string> names = model.listLanguages();
    if (names.empty()) {
        showMessage(languagechoice::noLanguageMessage);
        applicationend::request();
    }
    fillLanguageMenu(names);
    loadLanguage();
}

void TMainForm::fillLanguageMenu(const std::vector<std::string>& names)
{
    if (names.size() < 2)
        return;
    LangChoices->clear();
    LangChoices->menuAction()->setVisible(true);
    for (const std::string& name : names) {
        // The caption is the name as it stands: an "&" in it is no accelerator.
        QAction* item = LangChoices->addAction(codepage::toQString(name).replace(QLatin1Char('&'), QLatin1String("&&")));
        item->setData(QByteArray::fromStdString(name));
        item->setCheckable(true);
        item->setChecked(name == model.languageName);
        connect(item, &QAction::triggered, this, [this, item] { LanguageSelection(item); });
    }
}

void TMainForm::LanguageSelection(QAction* item)
{
    const std::string name = item->data().toByteArray().toStdString();
    // A store that cannot be written still switches the language for this run.
    languagechoice::storeChoice(model.registry, name);
    for (QAction* choice : LangChoices->actions())
        choice->setChecked(choice == item);
    model.languageName = name;
    loadLanguage();
}

void TMainForm::loadLanguage()
{
    const auto captions = model.readLanguage();
    if (!captions)
        return;
    std::vector<QWidget*> windows{this};
    for (QWidget* form : forms.all())
        windows.push_back(form);
    languagefont::applyFontAndDirection(model.fontName, model.fontSize, model.readingDirection, windows);
    if (forms.ovDlg) {
        // Messages read 2 points larger than the forms (at the default size when these have none).
        const int size = model.fontSize >= 1 ? std::min(model.fontSize, std::numeric_limits<int>::max() - 2) + 2 : 0;
        forms.ovDlg->ovMessage->setFont(languagefont::font(model.fontName, size));
    }
    for (const languagefile::ComponentLine& line : *captions)
        applyLanguage(line);
    placeControls();
}

void TMainForm::applyLanguage(const languagefile::ComponentLine& line)
{
    if (line.property == "FormCaption") {
        if (std::find(std::begin(captionedForms), std::end(captionedForms), line.component) != std::end(captionedForms))
            componenttext::setWindowCaption(forms.form(line.component), line.text);
        return;
    }
    std::vector<QWidget*> windows{this};
    for (QWidget* form : forms.named({"AboutBox", "ovFind", "ovSpell", "ovPWord", "TemplateDialog", "ovDlg", "Simple",
                                      "Character", "ovPref"}))
        windows.push_back(form);
    if (QObject* component = componenttext::findInWindows(windows, line.component))
        applyByKind(component, line.property, line.text);
}
