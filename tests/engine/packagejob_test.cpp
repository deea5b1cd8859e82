// The package jobs (zip and version 4), run by the engine's main form on real test lists: the
// package's name, the one question for its place per run, names that collide within a run, the
// page limit, and what the preparation's findings and a failed write lead to.
#include "bankjobfixture.h"
#include "enginefixture.h"
#include "engineprogram.h"
#include "packagejob.h"
#include "version4decoder.h"

#include "dialogcomponent.h"
#include "filebytes.h"
#include "paths.h"
#include "testlistfile.h"

#include <filesystem>

namespace {

using bankjobtest::folderOf;
namespace fs = std::filesystem;

constexpr const char* version4Job = "<CreateChoice>8</CreateChoice>";

TEST(PackageName, KeepsBlanksDropsMarksAndReplacesTheTextAfterTheLastDot)
{
    struct Row {
        const char* name;
        const char* extension;
        const char* expected;
    } rows[] = {
        {"Unit 1, part 2", ".zip", "Unit 1 part 2.zip"},
        {"Unit 1.2", ".zip", "Unit 1.zip"}, // the extension replaces what follows the dot
        {"Unit 1.1", ".ov4", "Unit 1.ov4"},
        {"Ann's \"best\" test", ".ov4", "Anns best test.ov4"},
        {"Chosen.zip", ".zip", "Chosen.zip"},
        {"Chosen", ".zip", "Chosen.zip"},
        {"a/b\\c", ".zip", "abc.zip"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(packageName(row.name, row.extension), row.expected) << row.name;
}

class PackageJob : public EngineFixture {
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        answerFromAnswers();
        DialogComponent::setExecuteHook([this](DialogComponent& dialog) {
            proposed.push_back(dialog.objectName().toStdString() + " " + dialog.initialDir.toStdString() + ": "
                               + dialog.fileName.toStdString());
            if (cancel)
                return false;
            dialog.fileName = QString::fromStdString(saveAs.empty() ? out() + dialog.fileName.toStdString() : saveAs);
            return true;
        });
    }
    std::vector<std::string> outputFiles() const { return namesIn(out()); }

    std::string text(int n) const { return form->messageText(n); }
    std::string out() const { return folderOf(output); }

    QTemporaryDir output;
    bool cancel = false;
};

// Three queued lists ask for the place once; the later ones go into the folder chosen first, and
// "Unit 1.1" and "Unit 1.2", which both give "Unit 1", never overwrite each other.
TEST_F(PackageJob, ThePlaceIsAskedOnceAndCollidingNamesGetANumber)
{
    const bankjobtest::TestFixture fixture(9000, version4Job);
    const QTemporaryDir previous;
    writeValue("lastScormOutputDir", previous.path().toStdString());
    saveAs = out() + "First, try.ov4";
    runLists({fixture.listNamed("Unit 1, part 2.ovl"), fixture.listNamed("Unit 1.1.ovl"),
             fixture.listNamed("Unit 1.2.ovl")});

    EXPECT_EQ(proposed,
              std::vector<std::string>{"SaveExportPackage " + previous.path().toStdString() + ": Unit 1 part 2.ov4"});
    EXPECT_EQ(outputFiles(), (std::vector<std::string>{"First try.ov4", "Unit 1.ov4", "Unit 1_2.ov4"}));
    EXPECT_TRUE(notes.empty()) << notes.front();
    EXPECT_EQ(readValue(enginekeys::engine, "lastScormOutputDir"), out());
    for (const std::string& name : outputFiles()) {
        const version4test::Decoded package = version4test::decodeFile(out() + name);
        EXPECT_TRUE(package.base64) << name;
        EXPECT_EQ(package.screens.size(), 3u) << name;
    }
}

// Only the first 1000 references of a longer list are packed.
TEST_F(PackageJob, ALongListPacksItsFirstThousandPages)
{
    const bankjobtest::TestFixture fixture(9000, version4Job);
    testlistfile::List list;
    list.settingsText = std::string(version4Job) + " <version>2</version> <TestName>Long</TestName>";
    for (int k = 0; k < 1200; ++k)
        list.references.push_back(testlistfile::newReference(fixture.folder() + "page" + std::to_string(k % 3 + 1) + ".ovq"));
    ASSERT_TRUE(testlistfile::save(list, fixture.folder() + "Long.ovl", ""));
    runLists({fixture.folder() + "Long.ovl"});

    EXPECT_EQ(form->questionCount, 1000);
    EXPECT_EQ(version4test::decodeFile(out() + "Long.ov4").screens.size(), 1000u);
}

// No to going on without missing files writes nothing for that list; a list without pages says
// so; the run goes on with the next list either way.
TEST_F(PackageJob, ListsThatGiveNoPackageLeaveTheRunGoingOn)
{
    const bankjobtest::TestFixture broken(9000, version4Job), whole(9000, version4Job);
    fs::remove(broken.folder() + "media/sound.wav");
    testlistfile::List empty;
    empty.settingsText = std::string(version4Job) + " <version>2</version>";
    ASSERT_TRUE(testlistfile::save(empty, whole.folder() + "Empty.ovl", ""));
    answers = {false};
    runLists({broken.listNamed("Broken.ovl"), whole.folder() + "Empty.ovl", whole.listNamed("Whole.ovl")});

    ASSERT_EQ(notes.size(), 2u);
    EXPECT_TRUE(notes[0].starts_with(text(1149))) << notes[0];
    EXPECT_NE(notes[0].find("sound.wav"), std::string::npos) << notes[0];
    EXPECT_EQ(notes[1], text(1148));
    EXPECT_EQ(outputFiles(), std::vector<std::string>{"Whole.ov4"});
}

// A package that cannot be written is said with its place and reason, and the next list is made.
TEST_F(PackageJob, AFailedWriteIsReported)
{
    const bankjobtest::TestFixture fixture(9000, version4Job);
    saveAs = out() + "missing folder/Package.ov4";
    runLists({fixture.listPath(), fixture.listNamed("Second.ovl")});

    ASSERT_EQ(notes.size(), 2u);
    EXPECT_TRUE(notes[0].starts_with(text(1191))) << notes[0];
    EXPECT_NE(notes[0].find(out() + "missing folder/Package.ov4"), std::string::npos) << notes[0];
    EXPECT_TRUE(notes[1].starts_with(text(1191))) << "the second goes beside the first: " << notes[1];
}

TEST_F(PackageJob, ACancelledSaveDialogEndsTheRun)
{
    const bankjobtest::TestFixture fixture(9000, version4Job);
    cancel = true;
    runLists({fixture.listPath(), fixture.listNamed("Second.ovl")});
    EXPECT_EQ(proposed.size(), 1u) << "the queued list is not run";
    EXPECT_TRUE(outputFiles().empty());
    EXPECT_TRUE(notes.empty());
}

} // namespace
