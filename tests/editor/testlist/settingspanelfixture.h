#pragma once
// The test list window with the editor's language applied and a new list to show settings in:
// the fixture of the settings tabs' tests.

#include "exportchoicecalls.h"
#include "testlistfixture.h"

#include "codepage.h"
#include "colourlist.h"
#include "colourtext.h"
#include "languagefile.h"
#include "languagewindows.h"
#include "radiogroup.h"

#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScrollArea>
#include <QTableWidget>

// The state a control shows, as one text: a box's text, "x" or "-" for a tick, the entry
// number of a list, the colour text of a colour list.
inline std::string stateOf(const QWidget* control)
{
    if (const auto* colours = qobject_cast<const ColourList*>(control))
        return colourText(colours->colour());
    if (const auto* list = qobject_cast<const QComboBox*>(control))
        return std::to_string(list->currentIndex());
    if (const auto* group = qobject_cast<const RadioGroup*>(control))
        return std::to_string(group->itemIndex());
    if (const auto* edit = qobject_cast<const QLineEdit*>(control))
        return codepage::fromQString(edit->text());
    if (const auto* memo = qobject_cast<const QPlainTextEdit*>(control))
        return codepage::fromQString(memo->toPlainText());
    if (const auto* box = qobject_cast<const QAbstractButton*>(control))
        return box->isChecked() ? "x" : "-";
    return "?";
}

// Enters text in the open editor of a grid's cell as the author does, typed or pasted from the
// clipboard, and commits it with Enter. The commit follows the key as an event, and a refusal
// is told after the commit as another.
inline void enterInEditor(const QAbstractItemView& grid, const QModelIndex& cell, const QString& text, bool paste)
{
    auto* editor = qobject_cast<QLineEdit*>(grid.indexWidget(cell));
    ASSERT_NE(editor, nullptr);
    editor->selectAll();
    if (paste) {
        QGuiApplication::clipboard()->setText(text);
        editor->paste();
    } else {
        QTest::keyClicks(editor, text);
    }
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents(); // the commit
    QCoreApplication::processEvents(); // its refusal
}

class SettingsPanel : public TestListWindow {
protected:
    void SetUp() override
    {
        TestListWindow::SetUp();
        host->styleNames = {"Alpha", "Beta"};
        window->languageChanged();
        const std::string file = ovOpen(programPath("Languages/English (UK).txt"));
        const languagefile::EditorSection section = languagefile::readEditorSection(languagefile::section(file, "editor"));
        languagewindows::applyLanguageToForm(window.get(), section.components);
    }

    QWidget* control(const std::string& name) const
    {
        auto* found = window->findChild<QWidget*>(QString::fromStdString(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    std::string state(const std::string& name) const { return stateOf(control(name)); }

    ListSlot& current() { return window->lists()[static_cast<std::size_t>(window->currentList)]; }
    std::string stored(const char* tag) { return getTag(current().list.settingsText, tag); }

    // A new list holding these settings (and nothing else), shown.
    void show(const std::string& settings, std::vector<std::string> categories = {})
    {
        if (window->currentList < 0)
            window->NewFile();
        current().list.settingsText = settings;
        current().list.categories = std::move(categories);
        window->ShowSettings();
    }

    void type(const char* box, const std::string& text)
    {
        auto* edit = qobject_cast<QLineEdit*>(control(box));
        edit->setText(codepage::toQString(text));
    }

    // A control style folder under the program folder's cbuttons/ holding these pictures.
    void styleFolder(const std::string& name, const std::vector<std::string>& pictures)
    {
        const std::string folder = programPath("cbuttons") + "/" + name;
        std::filesystem::create_directories(folder);
        for (const std::string& picture : pictures)
            std::ofstream(folder + "/" + picture) << "GIF89a";
    }
};
