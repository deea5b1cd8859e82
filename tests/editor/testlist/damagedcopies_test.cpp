// Damaged copies of real pages are judged alike by the editor's File > Open, the test list
// window's Pages > Add pages and the engine (runengine), and an intact page is taken by all three
// (the simple set editor runs the same rows in its own tests); File > Open opens a copy that reads
// around its damage with what could be read, and refuses the others. Before, a page damaged inside its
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
#include "tmdichild.h"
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
        } else if (file.copy.partsLeftOut) {
            // Opened with what could be read, saying so; saved only under a new name, never over
            // the damaged file.
            EXPECT_EQ(boxes.shown, std::vector<std::string>{form.messageText(598) + "\r\n\r\n" + file.path});
            ASSERT_EQ(form.pageWindows().count(), windowsBefore + 1);
            boxes.shown.clear();
            EXPECT_FALSE(form.pageWindows().activePage()->pageFile().SaveQuestion());
            EXPECT_EQ(boxes.shown, std::vector<std::string>{form.messageText(599) + "\r\n\r\n" + file.path});
        } else {
            // Refused with one message naming the file and what is wrong.
            ASSERT_EQ(boxes.shown.size(), 1u);
            EXPECT_TRUE(boxes.shown[0].ends_with(file.path)) << boxes.shown[0];
            EXPECT_EQ(form.pageWindows().count(), windowsBefore);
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
        EXPECT_EQ(withCopies.output.find(file.path + ",") != std::string::npos, !file.copy.whole)
            << file.copy.shows << ": " << file.path << "\n" << withCopies.output;
    const enginetool::Run intact = enginetool::run(programPath(""), output.path().toStdString(), listOf("Intact", true));
    EXPECT_EQ(intact.status, 0) << intact.output;
}

} // namespace
