// Damaged copies of real pages are judged alike by the editor's File > Open, the test list
// window's Pages > Add pages and the engine (runengine), and an intact page is taken by all three
// (the simple set editor runs the same rows in its own tests). Before, a page damaged inside its
// objects was refused by the editor but added to a list without a word and made into a bank as
// if whole ("The question bank has been made", exit 0), and a page of a newer version cut short
// went into a bank as a blank page.
#include "editorfixture.h"

#include "answeredfiledialogs.h"
#include "damagedpagecopies.h"
#include "enginetool.h"
#include "filebytes.h"
#include "testlistfile.h"
#include "tmainform.h"
#include "ttest.h"

#include <QTemporaryDir>

#include <filesystem>

namespace {

namespace fs = std::filesystem;

struct CopyFile {
    damagedcopies::PageCopy copy;
    std::string path;
};

class DamagedCopies : public EditorFixture {
protected:
    void SetUp() override
    {
        EditorFixture::SetUp();
        // The samples with their media, so an intact page goes into a bank whole.
        fs::copy(testenv::programFolder() + "Samples", folder, fs::copy_options::recursive);
        for (const char* page : {"Planets", "Welcome"}) {
            int n = 0;
            for (damagedcopies::PageCopy& copy : damagedcopies::copiesOf(folder + "/" + page + ".ovq")) {
                const std::string path = folder + "/" + page + " copy " + std::to_string(++n) + ".ovq";
                EXPECT_TRUE(filebytes::write(path, copy.bytes).ok);
                files.push_back({std::move(copy), path});
            }
        }
    }

    std::string listOf(const std::string& name, bool wholeOnly) const
    {
        testlistfile::List list;
        list.settingsText = "<version>2</version> <TestName>" + name + "</TestName> <CreateChoice>0</CreateChoice> "
                                                                      "<TestStyle>1</TestStyle>";
        for (const CopyFile& file : files)
            if (file.copy.whole || !wholeOnly)
                list.references.push_back(testlistfile::newReference(file.path));
        const std::string path = folder + "/" + name + ".ovl";
        EXPECT_TRUE(testlistfile::save(list, path, ""));
        return path;
    }

    const std::string folder = documents.path().toStdString() + "/pages";
    std::vector<CopyFile> files;
};

// Whether text names path as a line of its own.
bool namesLine(const std::string& text, const std::string& path)
{
    for (std::size_t at = text.find(path); at != std::string::npos; at = text.find(path, at + 1)) {
        const std::size_t end = at + path.size();
        if ((at == 0 || text[at - 1] == '\n') && (end == text.size() || text[end] == '\r' || text[end] == '\n'))
            return true;
    }
    return false;
}

TEST_F(DamagedCopies, TheEditorTheTestListAndTheEngineTakeTheIntactPageAndRefuseEveryCopy)
{
    AnsweredDialogs dialogs;
    AnsweredFileDialogs fileDialogs;
    TMainForm form;
    TTest* lists = installTestListWindow(form);
    form.show();

    for (const CopyFile& file : files) {
        SCOPED_TRACE(file.copy.shows + ": " + file.path);
        boxes.shown.clear();
        const int windowsBefore = form.pageWindows().count();
        dialogs.saveAs = file.path;
        form.FileOpen1Execute();
        if (file.copy.whole) {
            EXPECT_TRUE(boxes.shown.empty()) << boxes.shown.front();
            EXPECT_EQ(form.pageWindows().count(), windowsBefore + 1);
        } else {
            // Refused, or opened with what could be read to be saved under a new name: either
            // way one message names the file.
            ASSERT_EQ(boxes.shown.size(), 1u);
            EXPECT_TRUE(boxes.shown[0].ends_with(file.path)) << boxes.shown[0];
        }
        EXPECT_EQ(filebytes::read(file.path), file.copy.bytes);
    }

    lists->NewFile();
    std::vector<std::string> chosen;
    std::vector<std::string> refusals;
    std::vector<std::string> added;
    for (const CopyFile& file : files) {
        chosen.push_back(file.path);
        if (file.copy.whole)
            added.push_back(file.path);
        else
            refusals.push_back(form.messageText(597) + "\r\n" + file.path);
    }
    fileDialogs.answers.push_back(chosen);
    boxes.shown.clear();
    lists->AddQuestions();
    EXPECT_EQ(boxes.shown, refusals);
    std::vector<std::string> listed;
    for (const std::string& reference : lists->lists()[0].list.references)
        listed.push_back(getTag(reference, "ovFileAbs"));
    EXPECT_EQ(listed, added);

    const QTemporaryDir output;
    const enginetool::Run withCopies = enginetool::run(programPath(""), output.path().toStdString(), listOf("Copies", false));
    EXPECT_EQ(withCopies.status, 5) << withCopies.output;
    for (const CopyFile& file : files)
        EXPECT_EQ(namesLine(withCopies.output, file.path), !file.copy.whole)
            << file.copy.shows << ": " << file.path << "\n" << withCopies.output;
    const enginetool::Run intact = enginetool::run(programPath(""), output.path().toStdString(), listOf("Intact", true));
    EXPECT_EQ(intact.status, 0) << intact.output;
}

} // namespace
