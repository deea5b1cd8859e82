// Every caption the author can meet in the editor's windows is a word of the language file:
// walking the main window, a page window, the test list window and the tool windows in English
// finds no caption that is a component's or an action's own name (a control the language file
// forgot) and no colour shown as a colour text ("$00B4F0B4").
#include "editorfixture.h"

#include "captionwalk.h"
#include "codepage.h"
#include "editorwindows.h"
#include "languagefile.h"
#include "ovfile.h"
#include "tmainform.h"
#include "tmdichild.h"
#include "ttest.h"

#include <QFile>
#include <QTest>

#include <algorithm>
#include <regex>
#include <set>

namespace {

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
    installEditorWindows(form);
    auto* lists = qobject_cast<TTest*>(form.forms.Test);
    ASSERT_NE(lists, nullptr);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    lists->NewFile(); // a list fills the settings panels
    TMDIChild* page = form.pageWindows().activePage();
    ASSERT_NE(page, nullptr);
    page->switchToState(3); // the preview shows its own buttons

    CaptionWalk walk;
    walk.walk(form);
    for (QWidget* window : form.forms.named({"Inspector", "Test", "OutputOptions", "History", "TemplateDialog",
                                             "OKBottomDlg", "ovDlg", "ovProg", "ovFind", "ovPWord",
                                             "ovPageOptions", "ExportChoice", "ovSpell", "ovPref",
                                             "Simple", "Character", "ColourWin"}))
        if (window)
            walk.walk(*window);
    // The walk reached the windows: the test list window's menu, the inspector and the preview.
    for (const char* seen : {"Test list", "Properties", "Mark", "Every open page", "Show drag targets",
                             "Select all"})
        ASSERT_TRUE(std::any_of(walk.captions.begin(), walk.captions.end(),
                                [seen](const CaptionWalk::Caption& caption) { return caption.text == seen; }))
            << seen;

    const std::set<std::string> given = languageTexts(programPath(""));
    for (const CaptionWalk::Caption& caption : walk.captions) {
        EXPECT_FALSE(walk.names.count(caption.text) && !given.count(caption.text))
            << caption.where << " shows its internal name \"" << caption.text << "\"";
        EXPECT_EQ(caption.text.find("$00"), std::string::npos)
            << caption.where << " shows a colour as a colour text: " << caption.text;
    }
}

// A text or hint numbered past the editor's tables is dropped when the file is read, and the
// window that asks for it shows nothing: every number the file gives must fit.
TEST_F(Captions, EveryTextAndHintNumberOfTheLanguageFileFitsTheEditorsTables)
{
    QFile file(QString::fromStdString(programPath("") + "/Languages/English (UK).txt"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const std::regex textLine(R"(^(\d+)\t\t)"), hintLine(R"(\tHint(\d+)\t)");
    for (const std::string& line :
         languagefile::lines(languagefile::section(file.readAll().toStdString(), "editor"))) {
        const std::string kept = languagefile::withoutComment(line);
        std::smatch number;
        if (std::regex_search(kept, number, textLine)) {
            EXPECT_LT(std::stoi(number[1]), languagefile::editorTextCount) << kept;
        }
        if (std::regex_search(kept, number, hintLine)) {
            EXPECT_LT(std::stoi(number[1]), languagefile::editorHintCount) << kept;
        }
    }
}

} // namespace
