// Pages whose every path and text holds "<7B>", "</b>", "a<b" or "&", saved by the editor where
// they lie in folders so named, are read back whole and as written by the editor, the test list
// window (of those whose own path holds no marker, which a list refuses) and the engine (the
// simple set editor runs the same pages in its own tests); and a page an earlier version of the
// editor wrote in "Quiz <7B>" opens whole. Before, any marker in a value counted as damage: the
// editor said its own save had parts left out and asked for a new name, the test list window
// marked the page damaged and the engine left it out (exit 5).
#include "editorfixture.h"

#include "answeredfiledialogs.h"
#include "codepage.h"
#include "enginetool.h"
#include "filebytes.h"
#include "markedfolders.h"
#include "ovfile.h"
#include "tagescape.h"
#include "tagtext.h"
#include "testlistfile.h"
#include "tmainform.h"
#include "tmdichild.h"
#include "ttest.h"

#include <QImage>
#include <QTemporaryDir>
#include <QTreeWidgetItem>

#include <filesystem>

namespace {

namespace fs = std::filesystem;

class MarkedFolders : public EditorFixture {
protected:
    // The page at path opened with File > Open, then saved; the text the save wrote.
    std::string openAndSave(TMainForm& form, const std::string& path)
    {
        dialogs.saveAs = path;
        form.FileOpen1Execute();
        TMDIChild* page = form.pageWindows().activePage();
        EXPECT_NE(page, nullptr);
        if (!page)
            return {};
        EXPECT_EQ(page->document().filePath, path);
        EXPECT_FALSE(page->modified()) << "a page read whole has nothing to save";
        EXPECT_TRUE(page->pageFile().SaveQuestion());
        page->parentWidget()->close();
        return ovOpen(path);
    }

    AnsweredDialogs dialogs;
    const std::string root = documents.path().toStdString();
};

// The value of tag in the first element of kind of a page text ("qSettings" for the page's own).
std::string valueIn(const std::string& pageText, const char* kind, const char* tag)
{
    return getTag(getTag(pageText, kind), tag);
}

TEST_F(MarkedFolders, APageSavedInAFolderNamedWithMarkersReadsBackWholeEverywhere)
{
    AnsweredFileDialogs fileDialogs;
    TMainForm form;
    TTest* lists = installTestListWindow(form);
    form.show();

    // Each page in a folder named with its piece, and the same page in a plain folder: a test list
    // refuses a page file whose own path holds a marker, as it would hold it in its references.
    std::vector<std::string> pages;
    std::vector<std::string> refused;
    for (const std::string& piece : markedfolders::pieces) {
        const std::string plain = root + "/plain " + std::to_string(pages.size());
        for (const std::string& folder : {markedfolders::markedFolder(root, piece), plain}) {
            SCOPED_TRACE(folder);
            const std::string path = markedfolders::layOut(folder, piece, [](const std::string& text, const std::string& file) {
                ASSERT_TRUE(saveOvFile(text, file));
            });
            pages.push_back(path);
            if (holdsTagMarker(path))
                refused.push_back(form.messageText(336) + "\r\n" + path);
            const std::string saved = openAndSave(form, path);
            for (const markedfolders::PathTags& file : markedfolders::pathTags) {
                EXPECT_EQ(valueIn(saved, file.element, file.absolute), markedfolders::pathValue(folder, piece, file, true));
                EXPECT_EQ(valueIn(saved, file.element, file.relative), markedfolders::pathValue(folder, piece, file, false));
            }
            for (const markedfolders::TextTag& text : markedfolders::textTags)
                EXPECT_EQ(valueIn(saved, text.element, text.tag), markedfolders::textHolding(piece)) << text.tag;
            EXPECT_EQ(getTag(valueIn(saved, "ovField", "fAnswers"), "fa0"), piece);

            // Opened again: whole, nothing to save, and a save writes the same bytes.
            EXPECT_EQ(openAndSave(form, path), saved);
            EXPECT_TRUE(boxes.shown.empty()) << boxes.shown.front();
        }
    }
    ASSERT_EQ(refused.size(), 2u) << "the folders named \"Quiz <7B>\" and \"Quiz </b>\"";

    // The test list window takes every other page with Pages > Add pages and marks none in its tree.
    lists->NewFile();
    fileDialogs.answers.push_back(pages);
    lists->AddQuestions();
    EXPECT_EQ(boxes.shown, refused);
    const std::vector<std::string> references = lists->lists()[0].list.references;
    ASSERT_EQ(references.size(), pages.size() - refused.size());
    testlistfile::List list;
    list.settingsText = "<version>2</version> <TestName>Marked</TestName> <CreateChoice>0</CreateChoice> <TestStyle>1</TestStyle>";
    list.references = references;
    const std::string listPath = root + "/Marked.ovl";
    ASSERT_TRUE(testlistfile::save(list, listPath, ""));
    lists->openTestList(listPath, "x");
    const QTreeWidgetItem* node = lists->TestTree->topLevelItem(lists->currentList);
    ASSERT_EQ(node->childCount(), static_cast<int>(references.size()));
    for (int i = 0; i < node->childCount(); ++i)
        EXPECT_EQ(codepage::fromQString(node->child(i)->text(0)), testlistfile::shownName(getTag(references[static_cast<std::size_t>(i)], "ovFileAbs")));

    // The engine makes the bank with every page and its media.
    const QTemporaryDir output;
    const enginetool::Run bank = enginetool::run(programPath(""), output.path().toStdString(), listPath);
    EXPECT_EQ(bank.status, 0) << bank.output;
}

// A page the editor of an earlier version saved in "Quiz <7B>", its picture, background and
// sounds in folders below named "x</b>" and "a<b & c", and its texts holding "a<b" and "&":
// opened where it lies it is whole, and it holds what that editor wrote (its background goes
// with the master style, as any page's).
TEST_F(MarkedFolders, APageAnEarlierEditorSavedInSuchAFolderOpensWhole)
{
    const std::string fixture = testenv::testsFolder() + "/editor/fixtures/marked folders/page.ovq";
    const std::string folder = root + "/Quiz <7B>";
    for (const char* media : {"x</b>", "a<b & c"})
        fs::create_directories(folder + "/" + media);
    const std::string page = folder + "/page.ovq";
    ASSERT_TRUE(filebytes::write(page, filebytes::read(fixture).value()).ok);
    for (const auto& [file, colour] : {std::pair{"x</b>/planet.jpg", Qt::blue}, {"x</b>/sand.jpg", Qt::yellow}}) {
        QImage picture(60, 40, QImage::Format_RGB32);
        picture.fill(colour);
        ASSERT_TRUE(picture.save(QString::fromStdString(folder + "/" + file), "JPG"));
    }
    ASSERT_TRUE(filebytes::write(folder + "/a<b & c/ding.wav", std::string("RIFF\x24\0\0\0WAVEfmt ", 16)).ok);
    const std::string written = ovOpen(fixture);

    TMainForm form;
    form.show();
    dialogs.saveAs = page;
    form.FileOpen1Execute();
    EXPECT_TRUE(boxes.shown.empty()) << boxes.shown.front();
    TMDIChild* opened = form.pageWindows().activePage();
    ASSERT_NE(opened, nullptr);
    ASSERT_TRUE(opened->pageFile().SaveQuestion());
    const std::string saved = opened->pageFile().pageText();
    const struct {
        const char* kind;
        const char* tag;
    } values[] = {{"ovPicture", "picFilePathRel"}, {"ovPicture", "picAudioRel"}, {"qSettings", "questionAudioRel"}, {"ovText", "ovString"}, {"ovText", "textName"},
                  {"ovField", "FieldName"}, {"ovField", "fAnswers"}, {"ovPicture", "PictureName"}};
    for (const auto& value : values)
        EXPECT_EQ(valueIn(saved, value.kind, value.tag), valueIn(written, value.kind, value.tag)) << value.tag;
    EXPECT_NE(valueIn(saved, "ovPicture", "picFilePathAbs").find("/Quiz <7B>/x</b>/planet.jpg"), std::string::npos);
}

} // namespace
