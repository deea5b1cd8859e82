// Every caption the author can meet in the editor's windows is a word of the language file:
// walking the main window, a page window, the test list window and the tool windows in English
// finds no caption that is a component's or an action's own name (a control the language file
// forgot) and no colour shown as a colour text ("$00B4F0B4").
#include "editorfixture.h"

#include "codepage.h"
#include "languagefile.h"
#include "ovfile.h"
#include "tmainform.h"
#include "tmdichild.h"
#include "ttest.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

#include <algorithm>
#include <set>

namespace {

struct Caption {
    std::string where; // the control that shows it
    std::string text;
};

class CaptionWalk {
public:
    void walk(QObject& window)
    {
        collectNames(window);
        collectCaptions(window);
    }

    std::set<std::string> names;
    std::vector<Caption> captions;

private:
    void collectNames(QObject& object)
    {
        if (!object.objectName().isEmpty())
            names.insert(object.objectName().toStdString());
        for (QObject* child : object.children())
            collectNames(*child);
    }

    void add(const QObject& control, const QString& text)
    {
        QString shown = text;
        shown.remove(QLatin1Char('&'));
        if (!shown.trimmed().isEmpty())
            captions.push_back({control.objectName().toStdString() + " (" + control.metaObject()->className() + ")",
                                shown.toStdString()});
    }

    void collectCaptions(QObject& object)
    {
        if (auto* action = qobject_cast<QAction*>(&object))
            add(*action, action->text());
        if (auto* menu = qobject_cast<QMenu*>(&object))
            add(*menu, menu->title());
        if (auto* widget = qobject_cast<QWidget*>(&object)) {
            for (QAction* action : widget->actions())
                add(*action, action->text());
            if (widget->isWindow() || widget->property("vclKind").toString() == QLatin1String("tabsheet"))
                add(*widget, widget->windowTitle());
        }
        if (auto* button = qobject_cast<QAbstractButton*>(&object))
            add(*button, button->text());
        if (auto* label = qobject_cast<QLabel*>(&object))
            add(*label, label->text());
        if (auto* group = qobject_cast<QGroupBox*>(&object))
            add(*group, group->title());
        if (auto* combo = qobject_cast<QComboBox*>(&object))
            for (int i = 0; i < combo->count(); ++i)
                add(*combo, combo->itemText(i));
        if (auto* tabs = qobject_cast<QTabBar*>(&object))
            for (int i = 0; i < tabs->count(); ++i)
                add(*tabs, tabs->tabText(i));
        if (auto* tabs = qobject_cast<QTabWidget*>(&object))
            for (int i = 0; i < tabs->count(); ++i)
                add(*tabs, tabs->tabText(i));
        if (auto* grid = qobject_cast<QTableWidget*>(&object))
            for (int column = 0; column < grid->columnCount(); ++column)
                if (const QTableWidgetItem* header = grid->horizontalHeaderItem(column))
                    add(*grid, header->text());
        for (QObject* child : object.children())
            collectCaptions(*child);
    }
};

// The texts the English language file gives the editor: a caption equal to a component's name is
// right when the file itself says so ("Help" captions the action Help).
std::set<std::string> languageTexts(const std::string& programFolder)
{
    QFile file(QString::fromStdString(programFolder + "/Languages/English (UK).txt"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    const languagefile::EditorSection section =
        languagefile::readEditorSection(languagefile::section(file.readAll().toStdString(), "editor"));
    std::set<std::string> texts;
    for (const auto& [number, text] : section.texts)
        texts.insert(codepage::toUtf8(text));
    for (const languagefile::ComponentLine& line : section.components) {
        QString text = QString::fromStdString(codepage::toUtf8(line.text));
        texts.insert(text.remove(QLatin1Char('&')).toStdString());
    }
    return texts;
}

class Captions : public EditorFixture {};

TEST_F(Captions, EveryMenuToolBarAndPanelSpeaksTheLanguageFileInEnglish)
{
    TMainForm form;
    TTest* lists = installTestListWindow(form);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    lists->NewFile(); // a list fills the settings panels
    TMDIChild* page = form.pageWindows().activePage();
    ASSERT_NE(page, nullptr);
    page->switchToState(3); // the preview shows its own buttons

    CaptionWalk walk;
    walk.walk(form);
    for (QWidget* window : form.forms.named({"Inspector", "Test", "OutputOptions", "History", "TemplateDialog",
                                             "OKBottomDlg", "ovDlg", "ovProg", "ovFind"}))
        if (window)
            walk.walk(*window);
    // The walk reached the windows: the test list window's menu, the inspector and the preview.
    for (const char* seen : {"Test list", "Properties", "Mark"})
        ASSERT_TRUE(std::any_of(walk.captions.begin(), walk.captions.end(),
                                [seen](const Caption& caption) { return caption.text == seen; }))
            << seen;

    const std::set<std::string> given = languageTexts(programPath(""));
    for (const Caption& caption : walk.captions) {
        EXPECT_FALSE(walk.names.count(caption.text) && !given.count(caption.text))
            << caption.where << " shows its internal name \"" << caption.text << "\"";
        EXPECT_EQ(caption.text.find("$00"), std::string::npos)
            << caption.where << " shows a colour as a colour text: " << caption.text;
    }
}

} // namespace
