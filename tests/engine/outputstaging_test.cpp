// Every kind of job in the engine's list, made first into a folder that holds nothing of it and
// then again into a copy of that folder (cp -r), by the engine's main form with every dialog
// answered, and watched at every point of its writing (writepoints). Until the author's answer
// (the copy question, or for one file the save dialog) nothing in the place changes but the job's
// hidden work folder; what the question lists is what changes; after No every entry is as it was.
// A kill is a look at the disk at a point: early, in the middle, with the output whole but not
// placed, and among the moves into place. Such a place holds no half-made test (each file as
// before or after the run, each test's folder with all its files of one or the other), a contents
// page lists none, and the next run there by another user (whose list of output folders is empty)
// is made and removes the killed run's work folders, and no author's hidden folder named like one,
// nor another output's. A new kind in the job list has no row here and fails until it gets one.
#include "bankjobfixture.h"
#include "webtestjobfixture.h"

#include "dialogcomponent.h"
#include "filebytes.h"
#include "foldersnapshot.h"
#include "jobdriver.h"
#include "outputfolder.h"
#include "ovexport.h"
#include "paths.h"
#include "tovdlg.h"
#include "workfolder.h"
#include "writepoints.h"

#include <QUrl>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>

namespace {

namespace fs = std::filesystem;
using bankjobtest::folderOf;

// How a job of a kind starts: from a test list with its settings, or from a job text of its own
// naming a page (the built-in contents page, an author's copy of it, a question page).
enum class JobStart { list, contents, authorsContents, page };

struct JobKindRow {
    int createChoice;
    const char* name;
    JobStart start;
    std::string settings = {}; // of the list, after its CreateChoice
    // Writes a folder that a copy of it may hold, so that a remake into a copy asks what goes;
    // else the save dialog is the author's only answer.
    bool folderOutput = false;
    bool intoPlace = true; // writes into the chosen place at all
    int sameRoadAs = 0;    // made by the road of another kind's row, which stands for it here
};

const JobKindRow jobKindRows[] = {
    {0, "bank", JobStart::list},
    {1, "web test", JobStart::list, "", true},
    {2, "server scripts", JobStart::list,
     "<usersLogOn>1</usersLogOn><loadUserList>1</loadUserList><phpResults>1</phpResults>"
     "<usrList><u><un>ann</un><pw>secret</pw><fn>Ann</fn><sn>Lee</sn></u></usrList>",
     true},
    {3, "SCORM", JobStart::list, "", true},
    {4, "site file", JobStart::list},
    {5, "own site file", JobStart::list, "", false, true, 4},
    {6, "standalone program", JobStart::list},
    {7, "zip", JobStart::list},
    {8, "version 4", JobStart::list},
    {101, "contents page", JobStart::contents, "", true},
    {102, "contents program", JobStart::contents},
    {103, "author's contents page", JobStart::authorsContents, "", true},
    {104, "author's contents program", JobStart::authorsContents},
    {500, "question preview", JobStart::page, "", false, false},
    {600, "page preview", JobStart::page, "", true},
};

// Hidden entries of the place that are no output's of this run: an author's folder named like a
// work folder and the work folder another output's killed run left.
const std::map<std::string, std::string> othersHiddenEntries{
    {".photos.orvandel-2019ab/beach.jpg", "the author's photo"},
    {".Other test.htm.orvandel-Zz99Yy/new/Other test.htm", "half"},
};

bool isHiddenInPlace(const std::string& name)
{
    return name.starts_with(".");
}

testenv::FolderSnapshot visibleEntries(const testenv::FolderSnapshot& all)
{
    testenv::FolderSnapshot shown;
    for (const auto& [name, seen] : all)
        if (!isHiddenInPlace(name))
            shown.emplace(name, seen);
    return shown;
}

// A look at the place at one point of a run, as a kill there leaves it.
struct KilledPlace {
    std::string moment;
    std::string place;
};

// The points of one run and the looks taken at the chosen ones.
struct WritingWatch {
    std::string place;               // with "/" at its end
    std::string looks;               // where the looks go; none are taken without
    int points = 0;                  // points in the place so far
    bool placing = false;            // a point of the moves into place has passed
    bool stagedAfterPlacing = false; // a staged point after that
    std::vector<KilledPlace> kills;
};

// The folders of tests in a place: those holding a start, control or manifest page, and the
// media folders of contents pages.
std::set<std::string> testFoldersIn(const testenv::FolderSnapshot& place)
{
    std::set<std::string> folders;
    const std::regex testPage(R"(^(.*/)?(index\.html|control\.htm|imsmanifest\.xml)$)");
    std::smatch match;
    for (const auto& [name, seen] : place) {
        if (std::regex_match(name, match, testPage) && match[1].length() > 0)
            folders.insert(match[1].str());
        if (name.ends_with("ovresources/"))
            folders.insert(name);
    }
    return folders;
}

std::set<std::string> entriesBelow(const testenv::FolderSnapshot& place, const std::string& folder)
{
    std::set<std::string> names;
    for (const auto& [name, seen] : place)
        if (name.starts_with(folder))
            names.insert(name);
    return names;
}

// A place as a kill left it holds no half-made test: every entry is as it was before the run or
// after it, and every test's folder holds the files of one or the other; a contents page made
// there lists none but such tests.
void expectNothingHalfMade(const KilledPlace& kill, const testenv::FolderSnapshot& before,
                           const testenv::FolderSnapshot& after)
{
    SCOPED_TRACE("killed at the point: " + kill.moment);
    const testenv::FolderSnapshot killed = visibleEntries(testenv::snapshotOf(kill.place));
    for (const auto& [name, seen] : killed) {
        const bool asBefore = before.contains(name) && before.at(name).bytes == seen.bytes;
        const bool asAfter = after.contains(name) && after.at(name).bytes == seen.bytes;
        EXPECT_TRUE(asBefore || asAfter) << name << " is half-made";
    }
    const auto isWhole = [&](const std::string& folder) {
        const std::set<std::string> left = entriesBelow(killed, folder);
        return left == entriesBelow(before, folder) || left == entriesBelow(after, folder);
    };
    for (const std::string& folder : testFoldersIn(killed))
        EXPECT_TRUE(isWhole(folder)) << folder << " is a half-made test";

    const QTemporaryDir scratch;
    ovExport exporter;
    int rewritten = 0;
    exporter.course.writtenAt = [&](const std::string&) { return folderOf(scratch) + std::to_string(++rewritten); };
    const std::string list = exporter.listCourseTests(kill.place, "\\", "", "Contents.html");
    const std::regex listed("href=\"([^\"]+)/index\\.html\"");
    for (auto match = std::sregex_iterator(list.begin(), list.end(), listed); match != std::sregex_iterator(); ++match) {
        const std::string folder = QUrl::fromPercentEncoding(QByteArray::fromStdString((*match)[1].str())).toStdString() + "/";
        EXPECT_TRUE(isWhole(folder)) << "a contents page lists the half-made " << folder;
    }
}

class OutputStaging : public WebTestJobFixture {
protected:
    void SetUp() override
    {
        WebTestJobFixture::SetUp();
        // The build's program folder with a small stand-in for the exam program, which programs
        // carry: the outputs are copied and compared many times over.
        for (const auto& entry : fs::directory_iterator(testenv::programFolder()))
            if (entry.path().filename() != "OVX")
                fs::create_symlink(entry.path(), fs::path(program.path().toStdString()) / entry.path().filename());
        filebytes::write(folderOf(program) + "OVX", "\x7F" "ELF stand-in for the exam program");
        platform::setProgramFolder(folderOf(program));
        environment.set("XDG_DATA_HOME", folderOf(userData) + "first user");
        writeValue("", "1.0.0.0", enginekeys::examVersion);
        DialogComponent::setExecuteHook([this](DialogComponent& dialog) {
            chosen = paths::join(watch.place, dialog.fileName.toStdString());
            confirmsOverwrite = dialog.confirmOverwrite;
            if (cancelDialog)
                return false;
            dialog.fileName = QString::fromStdString(chosen);
            return true;
        });
        TovDlg::setModalHook([this](TovDlg& dialog) { answer(dialog); });
        // zip writes an archive of its own; the exam program is not started.
        launcher.onRun = [](const testenv::RecordingLauncher::Start& run) {
            std::ofstream(run.arguments.at(1)) << "archive";
            return platform::RunResult{true, 0, {}};
        };
        writepoints::setObserver([this](std::string_view path) { passed(std::string(path)); });
    }

    void TearDown() override
    {
        writepoints::setObserver({});
        WebTestJobFixture::TearDown();
    }

    // The copy question is answered as the test says, after a look at the place: nothing but the
    // job's hidden work folder has changed. Every other question is answered No (open it now?),
    // every message OK.
    void answer(TovDlg& dialog)
    {
        const std::string shown = dialog.shownText().toStdString();
        notes.push_back(shown);
        const bool copyQuestion = shown.starts_with(text(outputfolder::replaceCopyText));
        if (copyQuestion) {
            asked = listedIn(shown);
            EXPECT_EQ(changedInPlace(), std::vector<std::string>{}) << "written in the place before the author's answer";
        }
        dialog.ModalCall(!dialog.DlgYes->isVisible() ? dialog.DlgOK : copyQuestion && yes ? dialog.DlgYes : dialog.DlgNo);
    }

    // What differs in the place, outside the hidden folders, from what it held before the run.
    std::vector<std::string> changedInPlace() const
    {
        return testenv::differing(visibleEntries(before), visibleEntries(testenv::snapshotOf(watch.place)));
    }

    // A point in the place: looks are taken at the first, the 25th, the one where the output is
    // whole in its work folder, and the first outside the work folders (the first move into place).
    void passed(const std::string& path)
    {
        if (!paths::withTrailingSeparator(path).starts_with(watch.place))
            return; // the runtime folder, the fixtures
        ++watch.points;
        if (watch.points == 1 || watch.points == 25)
            look(watch.points == 1 ? "first file" : "25th file");
        if (paths::withTrailingSeparator(path) == watch.place) {
            EXPECT_EQ(changedInPlace(), std::vector<std::string>{}) << "written in the place before the output was whole";
            look("whole, not placed");
        } else if (isHiddenInPlace(path.substr(watch.place.size()))) {
            watch.stagedAfterPlacing |= watch.placing;
        } else {
            if (!watch.placing)
                look("placing");
            watch.placing = true;
        }
    }

    void look(const std::string& moment)
    {
        if (watch.looks.empty())
            return;
        const std::string copy = watch.looks + std::to_string(watch.kills.size());
        fs::create_directories(copy);
        // Linked, not copied: the engine replaces files by renaming, never writes into one it made.
        fs::copy(watch.place, copy,
                 fs::copy_options::recursive | fs::copy_options::copy_symlinks | fs::copy_options::create_hard_links);
        watch.kills.push_back({moment, copy + "/"});
    }

    // Runs a job of the row's kind into place; looks go to looks (none without).
    void make(const JobKindRow& row, const std::string& place, const std::string& looks, bool yesToCopy, bool cancel = false)
    {
        watch = WritingWatch{paths::withTrailingSeparator(place), looks, 0, false, false, {}};
        before = testenv::snapshotOf(place);
        asked.reset();
        chosen.clear();
        notes.clear();
        yes = yesToCopy;
        cancelDialog = cancel;
        form.reset();
        runLists({jobOf(row)});
        EXPECT_FALSE(watch.stagedAfterPlacing) << "written in the work folder after the moves into place began";
    }

    std::string jobOf(const JobKindRow& row)
    {
        const std::string job = "<CreateChoice>" + std::to_string(row.createChoice) + "</CreateChoice>";
        switch (row.start) {
        case JobStart::list:
            if (!lists.contains(row.createChoice))
                lists.emplace(row.createChoice, std::make_unique<bankjobtest::TestFixture>(9000, job + row.settings));
            return lists.at(row.createChoice)->listPath();
        case JobStart::contents: return job + "<qfile3758></qfile3758>";
        case JobStart::authorsContents: {
            const std::string page = pagesFixture.folder() + "My contents.ovq";
            fs::copy_file(testenv::programFolder() + "Settings/Contents.ovq", page, fs::copy_options::skip_existing);
            return job + "<qfile3758>" + page + "</qfile3758>";
        }
        case JobStart::page: return job + "<qfile3758>" + pagesFixture.folder() + "page1.ovq</qfile3758>";
        }
        return {};
    }

    // A web test made once, for the courses the contents jobs list.
    const std::string& courseTest()
    {
        if (madeTest.empty()) {
            const std::string place = folderOf(root) + "course test/";
            fs::create_directories(place);
            make(jobKindRows[1], place, "", true);
            madeTest = place + "Fixturetestres";
            EXPECT_TRUE(fs::exists(madeTest)) << testing::PrintToString(notes);
        }
        return madeTest;
    }

    // The place of a first output: the others' hidden entries, and for a contents job a course
    // with a web test.
    std::string firstPlace(const JobKindRow& row)
    {
        const std::string place = folderOf(root) + row.name + "/first/";
        for (const auto& [name, bytes] : othersHiddenEntries) {
            fs::create_directories(fs::path(place + name).parent_path());
            std::ofstream(place + name) << bytes;
        }
        if (row.start == JobStart::contents || row.start == JobStart::authorsContents) {
            fs::create_directories(place + "Maths");
            fs::copy(courseTest(), place + "Maths/Fixturetestres", fs::copy_options::recursive);
        }
        return place;
    }

    // The places as kills left them hold nothing half-made and list nothing half-made; the next
    // run into the last by another user is made and removes the killed run's work folders alone.
    void expectKillsLeaveNothingHalfMade(const JobKindRow& row, const std::vector<KilledPlace>& kills,
                                         const testenv::FolderSnapshot& runBefore, const testenv::FolderSnapshot& runAfter)
    {
        for (const KilledPlace& kill : kills)
            expectNothingHalfMade(kill, runBefore, runAfter);
        if (kills.empty())
            return; // refused before anything was written
        const KilledPlace& last = kills.back();
        SCOPED_TRACE("the next run after a kill at the point: " + last.moment);
        testenv::ScopedEnvironment anotherUser;
        anotherUser.set("XDG_DATA_HOME", folderOf(userData) + "another user " + row.name);
        make(row, last.place, "", true);
        std::set<std::string> namesMade, namesAfter;
        for (const auto& entry : fs::directory_iterator(last.place))
            namesMade.insert(entry.path().filename().string());
        for (const auto& [name, seen] : runAfter)
            if (name.find('/') == std::string::npos || name.find('/') == name.size() - 1)
                namesAfter.insert(name.substr(0, name.find('/')));
        for (const auto& [name, bytes] : othersHiddenEntries) {
            EXPECT_EQ(filebytes::read(last.place + name), bytes) << name << " is kept";
            namesAfter.insert(name.substr(0, name.find('/')));
        }
        EXPECT_EQ(namesMade, namesAfter) << testing::PrintToString(notes);
    }

    // A copy of place beside it, named name.
    std::string copyOf(const std::string& place, const std::string& name) const
    {
        const std::string copy = fs::path(place).parent_path().parent_path().string() + "/" + name + "/";
        fs::copy(place, copy, fs::copy_options::recursive | fs::copy_options::copy_symlinks);
        return copy;
    }

    QTemporaryDir program, root, userData;
    std::map<int, std::unique_ptr<bankjobtest::TestFixture>> lists;
    bankjobtest::TestFixture pagesFixture{9000, ""};
    std::string madeTest;
    WritingWatch watch;
    testenv::FolderSnapshot before;
    std::optional<std::vector<std::string>> asked;
    std::string chosen;
    bool yes = true, cancelDialog = false;
};

const JobKindRow* jobKindRow(int createChoice)
{
    const auto found = std::find_if(std::begin(jobKindRows), std::end(jobKindRows),
                                    [createChoice](const JobKindRow& row) { return row.createChoice == createChoice; });
    return found == std::end(jobKindRows) ? nullptr : found;
}

TEST_F(OutputStaging, EveryJobWritesInItsWorkFolderUntilTheAnswerAndAKillLeavesNothingHalfMade)
{
    for (const JobKind& kind : jobKinds()) {
        const JobKindRow* found = jobKindRow(kind.createChoice);
        ASSERT_NE(found, nullptr) << "job kind " << kind.createChoice << " has no row: how it starts, what it writes";
        const JobKindRow& row = *found;
        SCOPED_TRACE(row.name);
        if (row.sameRoadAs != 0) {
            EXPECT_NE(jobKindRow(row.sameRoadAs), nullptr);
            continue;
        }

        // A first output.
        const std::string first = firstPlace(row);
        const testenv::FolderSnapshot empty = testenv::snapshotOf(first);
        make(row, first, folderOf(root) + row.name + "/killed first ", true);
        const testenv::FolderSnapshot made = testenv::snapshotOf(first);
        const std::vector<KilledPlace> killedFirst = watch.kills;
        if (!row.intoPlace) {
            EXPECT_EQ(testenv::differing(empty, made), std::vector<std::string>{});
            continue;
        }
        EXPECT_FALSE(asked) << "a first output asks nothing";
        EXPECT_GT(visibleEntries(made).size(), visibleEntries(empty).size()) << testing::PrintToString(notes);
        for (const auto& [name, bytes] : othersHiddenEntries)
            EXPECT_EQ(filebytes::read(first + name), bytes) << name;
        for (const auto& [name, seen] : made)
            EXPECT_TRUE(!isHiddenInPlace(name) || empty.contains(name)) << name << " is left";

        // No to the copy question (or the save dialog) leaves every entry as it was. A course's
        // copy has one more test, whose control page the contents page leads back from.
        const std::string remade = copyOf(first, "copy");
        if (fs::exists(remade + "Maths")) {
            fs::create_directories(remade + "Science");
            fs::copy(courseTest(), remade + "Science/Fixturetestres", fs::copy_options::recursive);
        }
        const testenv::FolderSnapshot copy = testenv::snapshotOf(remade);
        make(row, remade, "", false, !row.folderOutput);
        EXPECT_EQ(testenv::differing(copy, testenv::snapshotOf(remade)), std::vector<std::string>{}) << "after No";
        if (fs::exists(remade + "Science") && row.folderOutput) {
            ASSERT_TRUE(asked) << testing::PrintToString(notes);
            for (const char* rewritten : {"Science/Fixturetestres/control.htm", "Science/Fixturetestres/control.htm.js"})
                EXPECT_NE(std::find(asked->begin(), asked->end(), rewritten), asked->end()) << rewritten << " unasked";
        }

        // Yes: what the question listed is what changes; without a question the save dialog named it.
        make(row, remade, folderOf(root) + row.name + "/killed remake ", true);
        const testenv::FolderSnapshot again = testenv::snapshotOf(remade);
        const std::vector<std::string> gone = testenv::replacedOrRemoved(visibleEntries(copy), visibleEntries(again));
        if (asked) {
            EXPECT_EQ(*asked, gone);
        } else {
            EXPECT_FALSE(row.folderOutput && gone.size() > 0) << testing::PrintToString(gone);
            for (const std::string& name : gone)
                EXPECT_EQ(remade + name, chosen) << "replaced unasked";
            EXPECT_TRUE(gone.empty() || confirmsOverwrite);
        }
        const std::vector<KilledPlace> killedRemake = watch.kills;

        EXPECT_GE(killedFirst.size(), 2u);
        expectKillsLeaveNothingHalfMade(row, killedFirst, visibleEntries(empty), visibleEntries(made));
        expectKillsLeaveNothingHalfMade(row, killedRemake, visibleEntries(copy), visibleEntries(again));
    }
}

} // namespace
