// The run script's engine as scripts and CI meet it: paths given as a person types them (a test
// list and an output folder relative to the working folder are found there, and the list's pages
// beside the list), and an exit status that tells a job that failed, was refused or left pages
// out from one that made its whole output.
#include "bankjobfixture.h"
#include "envelope.h"
#include "filebytes.h"
#include "masterstyle.h"
#include "ovfile.h"
#include "paths.h"
#include "registry.h"
#include "testlistfile.h"
#include "runengineprocess.h"
#include "samplelist.h"
#include "testenvironment.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <optional>

namespace {

// Gives the sample's welcome page (in the copy at folder) a question sound in MP2, the kind the
// editor offers that no browser plays; the sound's bytes.
std::string withMp2Sound(const std::string& folder)
{
    // An MPEG-1 layer II frame header, then the frame's bytes.
    const std::string sound = std::string("\xFF\xFD\x90\x04", 4) + std::string(400, 'U');
    EXPECT_TRUE(filebytes::write(folder + "media/voice.mp2", sound).ok);
    const std::string page = folder + "Welcome.ovq";
    std::string text = ovOpen(page);
    const std::string settings = getTag(text, "qSettings");
    const std::string withSound = setTag(setTag(settings, "questionAudioAbs", folder + "media/voice.mp2"),
                                         "questionAudioRel", "media/voice.mp2");
    text.replace(text.find(settings), settings.size(), withSound);
    EXPECT_TRUE(saveOvFile(text, page));
    return sound;
}

TEST(RunEngine, RelativePathsAreTakenFromTheWorkingFolder)
{
    QTemporaryDir dir;
    const std::string folder = dir.path().toStdString() + "/";
    // The sample as it ships: its list names its pages relative to itself.
    std::filesystem::copy(testenv::programFolder() + "Samples", folder + "lists", std::filesystem::copy_options::recursive);
    const std::string printed =
        webtest::runEngineJob({"--list", "lists/Sample test.ovl"}, "out", folder + "user/", folder);
    EXPECT_TRUE(paths::isExistingFile(folder + "out/Sample test.ovb")) << printed;
    EXPECT_EQ(printed.find("cannot be found"), std::string::npos) << printed;
}

// Each way a job ends, as its exit status. (A bank that could not be written, its output folder
// missing, once ended with 0, so scripts and CI took the failure for success; a contents page
// whose prepared page could not be saved ended without a word.)
TEST(RunEngine, TheExitStatusSaysHowTheJobEnded)
{
    struct Row {
        const char* shows;
        const char* list;   // in the folder of the sample's copy; a job text when it starts with "<"
        const char* output; // below the test's folder; made unless it is "missing"
        int status;
        const char* file;   // the file the job makes, in the output folder
        bool made;
    };
    const Row rows[] = {
        {"a good list", "Sample test.ovl", "out", 0, "Sample test.ovb", true},
        {"a missing output folder", "Sample test.ovl", "missing", 1, "Sample test.ovb", false},
        {"a contents page for a missing output folder", "<CreateChoice>101</CreateChoice>", "missing", 1,
         "Contents.html", false},
        {"a list that is not a test list", "broken.ovl", "out", 3, "broken.ovb", false},
        {"a list that is not there", "gone.ovl", "out", 3, "gone.ovb", false},
        {"a list with a missing page", "Sample test.ovl", "out", 5, "Sample test.ovb", true},
    };
    for (const Row& row : rows) {
        QTemporaryDir dir;
        const std::string folder = dir.path().toStdString() + "/";
        std::filesystem::copy(testenv::programFolder() + "Samples", folder + "lists", std::filesystem::copy_options::recursive);
        ASSERT_TRUE(filebytes::write(folder + "lists/broken.ovl", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16)).ok);
        if (row.status == 5)
            std::filesystem::remove(folder + "lists/Shapes.ovq");
        const std::string output = folder + row.output;
        if (std::string(row.output) != "missing")
            std::filesystem::create_directories(output);
        const bool jobText = row.list[0] == '<';
        const webtest::EngineRun run = webtest::runEngineProgram(
            {jobText ? "--job" : "--list", QString::fromStdString(jobText ? row.list : folder + "lists/" + row.list),
             "--output", QString::fromStdString(output)},
            folder + "user/");
        EXPECT_EQ(run.status, row.status) << row.shows << "\n" << run.printed;
        EXPECT_EQ(paths::isExistingFile(output + "/" + row.file), row.made) << row.shows;
    }
}

// A page of the list that does not read whole is left out and named like a missing one, and the
// bank is made of the others with status 5. Before, a cut or garbage page went into the bank as a
// blank page, and runengine ended with 0 after printing only an internal fault.
TEST(RunEngine, ADamagedPageIsNamedAndLeftOut)
{
    const std::string wholePage = envelope::wrap(
        "<ovQuestion><qSettings><version>2</version><xSize>640</xSize></qSettings><ovText><id>T1</id>"
        "<ovString>Which planet is the largest?</ovString></ovText> </ovQuestion>",
        envelope::fileTypeOf(".ovq"));
    std::string garbage(2000, '\0');
    for (std::size_t i = 0; i < garbage.size(); ++i)
        garbage[i] = static_cast<char>((i * 7919 + 13) % 251);
    const struct {
        const char* shows;
        std::string bytes;
    } rows[] = {
        {"a page cut short", wholePage.substr(0, wholePage.size() / 2)},
        {"a page of garbage", garbage},
        {"an empty page file", ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.shows);
        QTemporaryDir dir;
        const std::string folder = dir.path().toStdString() + "/";
        std::filesystem::copy(testenv::programFolder() + "Samples", folder + "lists", std::filesystem::copy_options::recursive);
        const std::string damaged = folder + "lists/Shapes.ovq";
        ASSERT_TRUE(filebytes::write(damaged, row.bytes).ok);
        std::filesystem::create_directories(folder + "out");
        const webtest::EngineRun run = webtest::runEngineProgram(
            {"--list", QString::fromStdString(folder + "lists/Sample test.ovl"), "--output", QString::fromStdString(folder + "out")},
            folder + "user/");
        EXPECT_EQ(run.status, 5) << run.printed;
        EXPECT_NE(run.printed.find(damaged), std::string::npos) << run.printed;
        EXPECT_EQ(run.printed.find("ovDm Error"), std::string::npos) << run.printed;
        const bankjobtest::ReadBank bank = bankjobtest::readBank(folder + "out/Sample test.ovb");
        ASSERT_EQ(bank.status, bankfile::Status::Ok) << run.printed;
        for (const std::string& page : bank.questions)
            EXPECT_NE(getTag(page, "qSettings"), "") << "no blank page";
        EXPECT_EQ(bank.questions.size() + bank.preTests.size(), 3u) << "the other pages";
    }
}

// A list or an output folder whose name holds letters the language's code page cannot hold is
// refused, saying so, and nothing is written; names within the code page are made. Before, the
// letters became "?": "No file to process. File called: .../???? ?/Sample test.ovl", and an output
// went into a new folder named "???? ?".
TEST(RunEngine, ANameOfLettersTheLanguageCannotHoldIsRefusedSayingSo)
{
    QTemporaryDir dir;
    const std::string folder = dir.path().toStdString() + "/";
    const std::string outside = "\xD0\xA2\xD0\xB5\xD1\x81\xD1\x82 \xCE\xA9"; // Тест Ω
    const std::string within = "Pr\xC3\xBC" "fung \xC3\x84";                       // Prüfung Ä
    for (const std::string& name : {outside, within})
        std::filesystem::copy(testenv::programFolder() + "Samples", folder + name, std::filesystem::copy_options::recursive);
    const struct {
        const char* shows;
        std::string list;   // in the test's folder
        std::string output; // in the test's folder, made
        int status;
    } rows[] = {
        {"a list in a folder of letters the language cannot hold", outside + "/Sample test.ovl", "out", 3},
        {"an output folder of such letters", within + "/Sample test.ovl", outside + "/out", 3},
        {"a list and an output folder of the language's letters", within + "/Sample test.ovl", within + "/out", 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.shows);
        std::filesystem::create_directories(folder + row.output);
        const webtest::EngineRun run = webtest::runEngineProgram(
            {"--list", QString::fromStdString(folder + row.list), "--output", QString::fromStdString(folder + row.output)},
            folder + "user/");
        EXPECT_EQ(run.status, row.status) << run.printed;
        EXPECT_EQ(std::filesystem::exists(folder + row.output + "/Sample test.ovb"), row.status == 0) << run.printed;
        if (row.status != 0) {
            EXPECT_NE(run.printed.find("letters that the language of the engine cannot hold"), std::string::npos)
                << run.printed;
        }
        EXPECT_FALSE(std::filesystem::exists(folder + "???? ?")) << "written where the letters became \"?\"";
    }
}

// Every page an output leaves out is named in one message, under its reason, whatever else is
// wrong with the list. Before, one reason hid the others: beside a cut page, a page of a newer
// version was left out unnamed while the bank was "made". (The intact list ends with 0 in the
// table above.)
TEST(RunEngine, EveryPageLeftOutIsNamedUnderItsReason)
{
    QTemporaryDir dir;
    const std::string folder = dir.path().toStdString() + "/";
    std::filesystem::copy(testenv::programFolder() + "Samples", folder + "lists", std::filesystem::copy_options::recursive);
    const std::string planets = folder + "lists/Planets.ovq";
    const std::string text = ovOpen(planets);
    const std::string bytes = filebytes::read(planets).value_or("");
    const auto withSetting = [&text](const char* tag, const char* value) {
        const std::string settings = getTag(text, "qSettings");
        std::string changed = text;
        changed.replace(changed.find(settings), settings.size(), setTag(settings, tag, value));
        return changed;
    };
    const struct {
        std::string page;
        const char* reason; // words of the heading the page is named under
    } leftOut[] = {
        {folder + "lists/Newer.ovq", "saved by a newer version"},
        {folder + "lists/Cut.ovq", "cannot be found or are damaged"},
        {folder + "lists/Gone.ovq", "cannot be found or are damaged"},
        {folder + "lists/Locked.ovq", "protected by a password"},
    };
    ASSERT_TRUE(saveOvFile(withSetting("version", "3"), leftOut[0].page));
    ASSERT_TRUE(filebytes::write(leftOut[1].page, bytes.substr(0, bytes.size() / 2)).ok);
    ASSERT_TRUE(saveOvFile(withSetting("ovpsswrd", "Other"), leftOut[3].page));
    const std::string list = folder + "lists/Sample test.ovl";
    testlistfile::Read read = testlistfile::openFile(list);
    ASSERT_EQ(read.status, testlistfile::Status::Ok);
    for (const auto& page : leftOut)
        read.list.references.push_back(testlistfile::newReference(page.page));
    ASSERT_TRUE(testlistfile::save(read.list, list, ""));

    std::filesystem::create_directories(folder + "out");
    const webtest::EngineRun run = webtest::runEngineProgram(
        {"--list", QString::fromStdString(list), "--output", QString::fromStdString(folder + "out")}, folder + "user/");
    EXPECT_EQ(run.status, 5) << run.printed;
    // One message names them all, each after its own heading and before any other.
    const std::size_t message = run.printed.find("Message: ");
    ASSERT_NE(message, std::string::npos) << run.printed;
    const std::size_t end = run.printed.find("Message: ", message + 1);
    const std::string named = run.printed.substr(message, end == std::string::npos ? std::string::npos : end - message);
    for (const auto& page : leftOut) {
        const std::size_t at = named.find(page.page + "\n");
        ASSERT_NE(at, std::string::npos) << page.page << "\n" << run.printed;
        std::size_t nearest = 0;
        std::string nearestReason;
        for (const auto& other : leftOut)
            if (const std::size_t heading = named.rfind(other.reason, at); heading != std::string::npos && heading >= nearest) {
                nearest = heading;
                nearestReason = other.reason;
            }
        EXPECT_EQ(nearestReason, page.reason) << page.page << "\n" << named;
    }
    EXPECT_TRUE(paths::isExistingFile(folder + "out/Sample test.ovb"));
}

// A page's sound of a kind the editor offers goes into the bank. Before, the engine did not count
// MP2 among the media it ships: the page's sound was left out as missing or damaged (status 5).
// The exam program plays it, so a bank names no sound that a browser cannot play.
TEST(RunEngine, APagesMp2SoundGoesIntoTheBank)
{
    QTemporaryDir dir;
    const std::string folder = dir.path().toStdString() + "/";
    std::filesystem::copy(testenv::programFolder() + "Samples", folder + "lists", std::filesystem::copy_options::recursive);
    const std::string sound = withMp2Sound(folder + "lists/");
    const std::string printed = webtest::runEngine(folder + "lists/Sample test.ovl", folder + "out", folder + "user/");
    const bankjobtest::ReadBank bank = bankjobtest::readBank(folder + "out/Sample test.ovb");
    ASSERT_EQ(bank.status, bankfile::Status::Ok) << printed;
    EXPECT_TRUE(std::ranges::any_of(bank.media, [&sound](const auto& medium) { return medium.second == sound; })) << printed;
    EXPECT_EQ(printed.find("voice.mp2"), std::string::npos) << printed;
}

// A web test carries an MP2 sound that Chromium and Firefox refuse to play: the test is made
// (status 0) and its closing message names the sound, so the author can decide. Before, the
// candidate heard nothing in the browser, with no sign anywhere. A WAV sound plays there and is
// not named. The question whether to open the test comes first, in sight with its buttons, the
// sounds listed below it (before, it came last, below as many names as there were sounds).
TEST(RunEngine, AWebTestNamesTheSoundsBrowsersCannotPlay)
{
    QTemporaryDir dir;
    const std::string folder = dir.path().toStdString() + "/";
    const std::string list = webtest::sampleList(folder + "lists", 1);
    withMp2Sound(folder + "lists/");
    const std::string printed = webtest::runEngine(list, folder + "out", folder + "user/");
    EXPECT_TRUE(paths::isExistingFile(folder + "out/Sampletest.htm")) << printed;
    const std::size_t named = printed.find(folder + "lists/media/voice.mp2");
    ASSERT_NE(named, std::string::npos) << printed;
    const std::size_t message = printed.rfind("Message: ", named);
    const std::string closing = printed.substr(message, printed.find("Message: ", named) - message);
    EXPECT_NE(closing.find("cannot play"), std::string::npos) << closing;
    EXPECT_TRUE(closing.starts_with("Message: The test has been made")) << closing;
    EXPECT_EQ(closing.find("chime.wav"), std::string::npos) << closing;
}

// A teacher who never picked a style gets the bank of the default master style, whose pictures
// give the answer buttons their faces. Before, the engine read no master style from a fresh
// settings store, and the example set's buttons came without pictures (39 media in place of 50).
TEST(RunEngine, AFreshSettingsStoreMakesTheBankOfTheDefaultMasterStyle)
{
    // The media of the example set's bank (name and size), with the master style stored, if at all.
    const auto mediaOfBank = [](const std::optional<std::string>& stored) {
        QTemporaryDir dir;
        const std::string folder = dir.path().toStdString() + "/";
        std::filesystem::copy(testenv::programFolder() + "Examples/Simple", folder + "set", std::filesystem::copy_options::recursive);
        const std::string user = folder + "user/";
        if (stored) {
            std::filesystem::create_directories(user + "ORVANDEL_CONFIG_DIR");
            platform::Registry registry(user + "ORVANDEL_CONFIG_DIR/registry.db");
            EXPECT_TRUE(registry.openKey("Software\\Orvandel\\All", true));
            registry.writeString(masterstyle::valueName, *stored);
        }
        webtest::runEngine(folder + "set/Simple.ovl", folder + "out", user);
        std::map<std::string, std::size_t> media;
        for (const auto& [name, bytes] : bankjobtest::readBank(folder + "out/Simple.ovb").media)
            media[name] = bytes.size();
        return media;
    };
    const std::map<std::string, std::size_t> fresh = mediaOfBank(std::nullopt);
    EXPECT_EQ(fresh, mediaOfBank(masterstyle::defaultName));
    EXPECT_GT(fresh.size(), mediaOfBank("").size()) << "a master style chosen as none gives no style pictures";
}

// A call without an output folder is refused with the usage; --help lists every exit status.
TEST(RunEngine, AWrongCallAndTheHelp)
{
    QTemporaryDir dir;
    const std::string user = dir.path().toStdString() + "/user/";
    const webtest::EngineRun wrong = webtest::runEngineProgram({"--list", "Sample test.ovl"}, user);
    EXPECT_EQ(wrong.status, 2) << wrong.printed;
    EXPECT_NE(wrong.printed.find("usage: runengine"), std::string::npos) << wrong.printed;
    const webtest::EngineRun help = webtest::runEngineProgram({"--help"}, user);
    EXPECT_EQ(help.status, 0) << help.printed;
    for (const char* status : {"  0  ", "  1  ", "  2  ", "  3  ", "  4  ", "  5  "})
        EXPECT_NE(help.printed.find(status), std::string::npos) << status << "\n" << help.printed;
    EXPECT_NE(help.printed.find("damaged pages"), std::string::npos) << help.printed;
}

} // namespace
