// Every page an output leaves out is named once, in one message, under its reason and by the path
// the author knows it by, for every kind of output made from a test list and for a CD's contents
// program made from the author's own page. Before, a page the list held twice was named twice,
// and a contents program whose page was newerVersion, cut, protected, damaged, garbage or missing named
// the engine's own prepared copy of it ("Contentstemp4453.ovq" in the output folder), and a
// missing sound of that page as if it lay in the output folder.
#include "bankjobfixture.h"
#include "webtestjobfixture.h"

#include "dialogcomponent.h"
#include "envelope.h"
#include "filebytes.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

namespace fs = std::filesystem;
using bankjobtest::folderOf;

// The headings the message names pages under.
enum LeftOutReason { notFoundOrDamaged = 1149, newerVersion = 1150, passwordProtected = 1152 };

struct NamedLeftOut {
    std::string file;
    LeftOutReason reason;
};

class LeftOutPages : public WebTestJobFixture {
protected:
    void SetUp() override
    {
        WebTestJobFixture::SetUp();
        writeValue("", "1.0.0.0", enginekeys::examVersion);
        DialogComponent::setExecuteHook([this](DialogComponent& dialog) {
            dialog.fileName = QString::fromStdString(place) + "/" + dialog.fileName;
            return true;
        });
        launcher.onRun = [](const testenv::RecordingLauncher::Start& run) {
            std::ofstream(run.arguments.at(1)) << "archive";
            return platform::RunResult{true, 0, {}};
        };
    }

    // Runs the job into a folder of its own, going on without what is left out and opening nothing.
    void make(const std::string& job, const std::string& name)
    {
        place = folderOf(outputs) + name;
        fs::create_directories(place);
        notes.clear();
        answers = {};
        form.reset();
        runLists({job});
    }

    // The message that names pages left out, as lines; none when no such message came.
    std::vector<std::string> leftOutMessage() const
    {
        for (const std::string& note : notes)
            for (const LeftOutReason reason : {notFoundOrDamaged, newerVersion, passwordProtected})
                if (note.starts_with(text(reason))) {
                    std::vector<std::string> lines;
                    std::istringstream shown(note);
                    for (std::string line; std::getline(shown, line);)
                        lines.push_back(line);
                    return lines;
                }
        return {};
    }

    // Each file is a line of the message once, its nearest heading above it its reason.
    void expectNamed(const std::vector<NamedLeftOut>& named) const
    {
        const std::vector<std::string> lines = leftOutMessage();
        ASSERT_FALSE(lines.empty()) << testing::PrintToString(notes);
        for (const NamedLeftOut& each : named) {
            EXPECT_EQ(std::ranges::count(lines, each.file), 1) << each.file << "\n" << testing::PrintToString(lines);
            const auto at = std::ranges::find(lines, each.file);
            std::string heading;
            for (auto line = std::make_reverse_iterator(at); line != lines.rend() && heading.empty(); ++line)
                for (const LeftOutReason reason : {notFoundOrDamaged, newerVersion, passwordProtected})
                    if (*line == text(reason))
                        heading = *line;
            EXPECT_EQ(heading, text(each.reason)) << each.file;
        }
        for (const std::string& line : lines)
            EXPECT_EQ(line.find("temp4453"), std::string::npos) << "the engine's own prepared page: " << line;
    }

    QTemporaryDir outputs, pages;
    std::string place;
};

// A page with a setting of its settings set.
std::string withPageSetting(const std::string& page, const char* tag, const std::string& value)
{
    const std::string settings = getTag(page, "qSettings");
    std::string changed = page;
    changed.replace(changed.find(settings), settings.size(), setTag(settings, tag, value));
    return changed;
}

// A page whose question sound, kept in "sounds/" beside it, is gone.
std::string withGoneSound(const std::string& page)
{
    return withPageSetting(withPageSetting(page, "questionAudioAbs", "/nowhere/gone.wav"), "questionAudioRel",
                           "sounds/gone.wav");
}

// Every kind of output made from a list: the list holds each page left out twice.
TEST_F(LeftOutPages, EveryListOutputNamesEachPageOnceUnderItsReason)
{
    const bankjobtest::TestFixture fixture;
    const std::string folder = fixture.folder();
    const std::string whole = bankjobtest::pageText("Name a river.", "");
    const std::string bytes = envelope::wrap(whole, envelope::fileTypeOf(".ovq"));
    std::string damaged = whole;
    damaged.erase(damaged.find("</ovText>") + 7, 1); // "</ovTex>": the text runs into what follows
    const std::vector<NamedLeftOut> named = {
        {folder + "Newer.ovq", newerVersion},   {folder + "Locked.ovq", passwordProtected},   {folder + "Gone.ovq", notFoundOrDamaged},
        {folder + "Cut.ovq", notFoundOrDamaged},  {folder + "Damaged.ovq", notFoundOrDamaged}, {folder + "sounds/gone.wav", notFoundOrDamaged},
    };
    ASSERT_TRUE(saveOvFile(withPageSetting(whole, "version", "3"), named[0].file));
    ASSERT_TRUE(saveOvFile(withPageSetting(whole, "ovpsswrd", "Other"), named[1].file));
    ASSERT_TRUE(filebytes::write(named[3].file, bytes.substr(0, bytes.size() / 2)).ok);
    ASSERT_TRUE(saveOvFile(damaged, named[4].file));
    ASSERT_TRUE(saveOvFile(withGoneSound(whole), folder + "Sound.ovq"));
    testlistfile::Read read = testlistfile::openFile(fixture.listPath());
    ASSERT_EQ(read.status, testlistfile::Status::Ok);
    for (int twice = 0; twice < 2; ++twice)
        for (const char* page : {"Newer.ovq", "Locked.ovq", "Gone.ovq", "Cut.ovq", "Damaged.ovq", "Sound.ovq"})
            read.list.references.push_back(testlistfile::newReference(folder + page));

    const struct {
        const char* kind;
        int createChoice;
    } kinds[] = {{"bank", 0}, {"standalone program", 6}, {"web test", 1}, {"server scripts", 2}, {"SCORM", 3},
                 {"site file", 4}, {"zip", 7}, {"version 4", 8}};
    for (const auto& kind : kinds) {
        SCOPED_TRACE(kind.kind);
        read.list.settingsText = setTag(read.list.settingsText, "CreateChoice", std::to_string(kind.createChoice));
        ASSERT_TRUE(testlistfile::save(read.list, fixture.listPath(), ""));
        make(fixture.listPath(), kind.kind);
        expectNamed(named);
    }
}

// A CD's contents program made from the author's page: the page, whatever is wrong with it, and a
// missing sound of it are named where the author keeps them.
TEST_F(LeftOutPages, AContentsProgramNamesTheAuthorsPageAndItsSoundWhereTheAuthorKeepsThem)
{
    const std::string marker = bankjobtest::element("ovText", "<id>T9</id><textTop>80</textTop><ovString>List of tests here</ovString>");
    const std::string whole = bankjobtest::pageText("My course", marker);
    const std::string bytes = envelope::wrap(whole, envelope::fileTypeOf(".ovq"));
    std::string damaged = whole;
    damaged.erase(damaged.find("</ovText>") + 7, 1);
    std::string garbage(2000, '\0');
    for (std::size_t i = 0; i < garbage.size(); ++i)
        garbage[i] = static_cast<char>((i * 7919 + 13) % 251);
    const struct Row {
        const char* shows;
        std::string bytes; // of the author's page; none: the page is missing
        LeftOutReason reason;
        bool soundNamed = false;
    } rows[] = {
        {"a page of a newer version", envelope::wrap(withPageSetting(whole, "version", "3"), envelope::fileTypeOf(".ovq")),
         newerVersion},
        {"a page cut short", bytes.substr(0, bytes.size() / 2), notFoundOrDamaged},
        {"a protected page", envelope::wrap(withPageSetting(whole, "ovpsswrd", "Other"), envelope::fileTypeOf(".ovq")),
         passwordProtected},
        {"a page damaged inside its objects", envelope::wrap(damaged, envelope::fileTypeOf(".ovq")), notFoundOrDamaged},
        {"a page of garbage", garbage, notFoundOrDamaged},
        {"a missing page", "", notFoundOrDamaged},
        {"a whole page with a missing sound", envelope::wrap(withGoneSound(whole), envelope::fileTypeOf(".ovq")),
         notFoundOrDamaged, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.shows);
        const std::string page = folderOf(pages) + "My contents.ovq";
        fs::remove(page);
        if (!row.bytes.empty()) {
            ASSERT_TRUE(filebytes::write(page, row.bytes).ok);
        }
        make("<CreateChoice>104</CreateChoice><qfile3758>" + page + "</qfile3758>", row.shows);
        expectNamed({row.soundNamed ? NamedLeftOut{folderOf(pages) + "sounds/gone.wav", notFoundOrDamaged}
                                    : NamedLeftOut{page, row.reason}});
        for (const auto& entry : fs::directory_iterator(place))
            EXPECT_EQ(entry.path().filename().string().find("temp4453"), std::string::npos) << entry.path();
    }
}

} // namespace
