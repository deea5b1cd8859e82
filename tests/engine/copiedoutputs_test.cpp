// Every kind of output made again into a copy of the folder it was made in (cp -r), by the
// engine's main form with every dialog answered: the copy holding only the output's own files, an
// edited start page, an empty folder of the author's, a file named outside the code page, and the
// work folder a killed run left behind. What the author is told goes is what goes, compared entry
// by entry by place on the disk; a No or a refusal leaves every byte as it was, and a refusal
// names what blocks it; the next output into a place, the first one too, removes the engine's
// leftover work folders, and no contents page lists a hidden folder. A zip package is one file,
// chosen in a save dialog that asks before it replaces one.
#include "bankjobfixture.h"
#include "engineprogram.h"
#include "webtestjobfixture.h"

#include "dialogcomponent.h"
#include "filebytes.h"
#include "foldersnapshot.h"
#include "outputfolder.h"
#include "workfolder.h"

#include <filesystem>
#include <fstream>
#include <regex>

namespace {

namespace fs = std::filesystem;
using bankjobtest::folderOf;

constexpr const char* leftoverName = "Ab12Cd"; // mkdtemp's part of a work folder's name

struct CopiedKind {
    const char* name;
    std::string settings;  // of the test list; a contents job when it starts with "<CreateChoice>101"
    std::string copied;    // the folder of the output that the copy holds; "" for a zip package
    std::string startPage; // the output's file beside it, which the author may edit
};

const CopiedKind copiedKinds[] = {
    {"web", "<CreateChoice>1</CreateChoice>", "Fixturetestres", "Fixturetest.htm"},
    {"server scripts",
     "<CreateChoice>2</CreateChoice><usersLogOn>1</usersLogOn><loadUserList>1</loadUserList><phpResults>1</phpResults>"
     "<usrList><u><un>ann</un><pw>secret</pw><fn>Ann</fn><sn>Lee</sn></u></usrList>",
     "Fixturetestres", "Fixturetest.htm"},
    {"SCORM", "<CreateChoice>3</CreateChoice>", "Fixturetest", "Fixturetest.zip"},
    {"zip", "<CreateChoice>7</CreateChoice>", "", "Fixture test.zip"},
    {"CD", "<CreateChoice>101</CreateChoice><qfile3758></qfile3758>", "ovresources", "Contents.html"},
};

enum class Change { none, editedStartPage, emptyFolder, nameOutsideCodePage, leftoverWorkFolder };

struct CopyCase {
    const char* name;
    Change change;
    bool answer;  // to the question whether the copy may go
    bool refused; // the copy keeps its place
};

const CopyCase copyCases[] = {
    {"only the output's own files", Change::none, true, false},
    {"an edited start page, and No", Change::editedStartPage, false, true},
    {"an empty folder of the author's", Change::emptyFolder, true, false},
    {"a name outside the code page", Change::nameOutsideCodePage, true, true},
    {"a leftover work folder of a killed run", Change::leftoverWorkFolder, true, false},
};

const std::string outsideCodePage = "q\xC5\x81.htm"; // qŁ.htm
constexpr const char* halfMadePage = "<html><head><meta name=\"generator\" content=\"Orvandel Engine\">"
                                     "<title>Fixture test</title></head></html>";

class CopiedOutputs : public WebTestJobFixture {
protected:
    void SetUp() override
    {
        WebTestJobFixture::SetUp();
        DialogComponent::setExecuteHook([this](DialogComponent& dialog) {
            confirmsOverwrite = dialog.confirmOverwrite;
            dialog.fileName = QString::fromStdString(place) + "/" + dialog.fileName;
            return true;
        });
        // zip writes an archive of its own.
        launcher.onRun = [](const testenv::RecordingLauncher::Start& run) {
            std::ofstream(run.arguments.at(1)) << "archive of " << run.workingFolder;
            return platform::RunResult{true, 0, {}};
        };
    }

    // Makes the kind's output (of list, unless it is a contents job) into folder; the answers to
    // the questions that come, then No to opening what was made.
    void make(const CopiedKind& kind, const std::string& list, const std::string& folder, std::deque<bool> given)
    {
        place = folder;
        notes.clear();
        answers = std::move(given);
        answers.push_back(false);
        form.reset();
        runLists({isContents(kind) ? kind.settings : list});
    }

    static bool isContents(const CopiedKind& kind) { return kind.settings.starts_with("<CreateChoice>101"); }

    // The copy's entries below the output's folder, or beside it for a zip package.
    static std::string inCopy(const CopiedKind& kind, const std::string& name)
    {
        return kind.copied.empty() ? name : kind.copied + "/" + name;
    }

    void change(const CopiedKind& kind, Change how) const
    {
        switch (how) {
        case Change::none: break;
        case Change::editedStartPage: std::ofstream(place + "/" + kind.startPage) << "the author's own"; break;
        case Change::emptyFolder: fs::create_directories(place + "/" + inCopy(kind, "drafts/old")); break;
        case Change::nameOutsideCodePage: std::ofstream(place + "/" + inCopy(kind, outsideCodePage)) << "mine"; break;
        case Change::leftoverWorkFolder:
            // Half an output, without its control page; in a test of a CD's too, which the CD's
            // contents page would list.
            for (const std::string& own : {kind.copied.empty() ? kind.startPage : kind.copied, std::string("Maths/Fixturetestres")}) {
                const fs::path half = fs::path(place) / own;
                const fs::path leftover = half.parent_path() / ("." + half.filename().string() + ".orvandel-" + leftoverName);
                fs::create_directories(leftover / "new" / half.filename());
                std::ofstream(leftover / "new" / half.filename() / "index.html") << halfMadePage;
            }
            break;
        }
    }

    // What the question named as going, relative to the place; nothing when none was asked.
    std::vector<std::string> listed() const
    {
        const std::string question = text(outputfolder::replaceCopyText);
        for (const std::string& note : notes) {
            if (!note.starts_with(question))
                continue;
            const std::vector<std::string> lines = listedIn(note);
            EXPECT_NE(note.find(std::to_string(lines.size()) + " " + text(outputfolder::replacedCountText)), std::string::npos);
            return lines;
        }
        return {};
    }

    QTemporaryDir outputs;
    std::string place;
};

TEST_F(CopiedOutputs, WhatTheAuthorIsToldGoesIsWhatGoesForEveryKind)
{
    const std::string root = folderOf(outputs);
    for (const CopiedKind& kind : copiedKinds) {
        SCOPED_TRACE(kind.name);
        const bankjobtest::TestFixture fixture(9000, kind.settings);
        // The original; a CD's in a folder that holds a web test, which its contents page lists.
        const std::string original = root + kind.name;
        fs::create_directories(original + "/Maths");
        if (isContents(kind))
            fs::copy(root + "web/Fixturetestres", original + "/Maths/Fixturetestres", fs::copy_options::recursive);
        // The work folder of a first run killed there: the first output, which replaces nothing,
        // removes it as well.
        const fs::path killed =
            fs::path(original) / ("." + (kind.copied.empty() ? kind.startPage : kind.copied) + ".orvandel-" + leftoverName);
        fs::create_directories(killed / "new");
        make(kind, fixture.listPath(), original, {});
        ASSERT_TRUE(fs::exists(original + "/" + kind.startPage)) << testing::PrintToString(notes);
        EXPECT_FALSE(fs::exists(killed)) << "a killed first run's work folder is left";
        if (kind.settings.starts_with("<CreateChoice>2")) {
            // Its user list and results folder have names of their own in each output.
            int secret = 0;
            for (const auto& [name, seen] : testenv::snapshotOf(original))
                secret += std::regex_match(name, std::regex("Fixturetestres/(r[0-9]+ls\\.ovt\\.php|rf[0-9]+v/)"));
            EXPECT_EQ(secret, 2);
        }

        for (const CopyCase& copyCase : copyCases) {
            SCOPED_TRACE(copyCase.name);
            const std::string copy = root + kind.name + " copy " + std::to_string(&copyCase - copyCases);
            fs::copy(original, copy, fs::copy_options::recursive);
            place = copy;
            change(kind, copyCase.change);
            const testenv::FolderSnapshot before = testenv::snapshotOf(copy);
            make(kind, fixture.listPath(), copy, {copyCase.answer});
            const testenv::FolderSnapshot after = testenv::snapshotOf(copy);

            std::vector<std::string> gone;
            for (const std::string& name : testenv::replacedOrRemoved(before, after))
                if (!name.starts_with("."))
                    gone.push_back(name);
            for (const auto& [name, seen] : after)
                EXPECT_FALSE(workfolder::isWorkFolderName(name.substr(0, name.find('/')))) << name << " is left";
            if (kind.copied.empty()) {
                // The save dialog asked before the zip was replaced; nothing else went.
                EXPECT_TRUE(confirmsOverwrite);
                EXPECT_EQ(gone, std::vector<std::string>{kind.startPage});
                continue;
            }
            if (copyCase.refused) {
                EXPECT_EQ(testenv::differing(before, after), std::vector<std::string>{}) << "a refusal leaves every byte";
            } else {
                EXPECT_EQ(listed(), gone);
                EXPECT_GT(gone.size(), 2u);
            }
            if (copyCase.change == Change::editedStartPage) {
                const std::vector<std::string> named = listed();
                EXPECT_NE(std::find(named.begin(), named.end(), kind.startPage), named.end()) << "the start page is named";
                EXPECT_NE(std::find(notes.begin(), notes.end(), text(outputfolder::declinedText) + "\r\n\r\n" + copy),
                          notes.end())
                    << testing::PrintToString(notes);
            }
            if (copyCase.change == Change::nameOutsideCodePage) {
                EXPECT_EQ(listed(), std::vector<std::string>{}) << "not asked";
                ASSERT_FALSE(notes.empty());
                EXPECT_NE(notes.front().find(text(outputfolder::blockingText) + "\n" + kind.copied + "/" + outsideCodePage),
                          std::string::npos)
                    << notes.front();
            }
            if (isContents(kind) && !copyCase.refused) {
                const std::string contents = filebytes::read(copy + "/Contents.html").value_or("");
                EXPECT_NE(contents.find("Maths/Fixturetestres/index.html"), std::string::npos);
                EXPECT_EQ(contents.find(".orvandel-"), std::string::npos) << "a hidden folder is listed";
            }
        }
    }
}

} // namespace
