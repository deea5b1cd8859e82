// What the engine hands out, from the sample test in every kind of output: no file of it, nor
// anything inside the archives, site files, banks and programs it consists of, names the folders
// the programs were built in or the sources (the exam program's debug information once did), and
// the programs it carries (a standalone test program, a contents program), made of the exam
// program as the release build makes it, are lean.
#include "banklayout.h"
#include "filebytes.h"
#include "filestream.h"
#include "runengineprocess.h"
#include "sitefileunpacker.h"
#include "standaloneprogram.h"
#include "testenvironment.h"
#include "toolrun.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

namespace {

namespace fs = std::filesystem;

constexpr std::uintmax_t leanProgram = 5 * 1024 * 1024;

// The sections of an ELF program that a lean program goes without: debug information and the
// symbol table; "" when it has none.
std::string debugSections(const std::string& program)
{
    const ToolRun sections = runTool("readelf", {"-S", "-W", QString::fromStdString(program)});
    EXPECT_EQ(sections.exitCode, 0) << sections.output;
    std::string found;
    for (const char* name : {" .debug_", " .symtab ", " .zdebug_"})
        if (sections.output.find(name) != std::string::npos)
            found += name;
    return found;
}

struct ShippedText {
    std::string place; // the file, and where inside it
    std::string bytes;
};

class ShippedOutputs : public testing::Test {
protected:
    // The texts of a file, and of what it carries: the files of a zip archive, the records of a
    // site file, the settings, pages and media of a bank, a program's own bytes and its bank.
    void collect(const std::string& place, const std::string& bytes)
    {
        if (bytes.starts_with("PK\x03\x04"))
            return collectArchive(place, bytes);
        if (bytes.starts_with("\x7F" "ELF")) {
            filebytes::write(scratch("program"), bytes);
            const std::optional<filebytes::InputFile> program = filebytes::InputFile::open(scratch("program"));
            const std::optional<standaloneprogram::Payload> payload =
                program ? standaloneprogram::findPayload(*program) : std::nullopt;
            if (!payload)
                return texts.push_back({place, bytes});
            texts.push_back({place + " (the program)", bytes.substr(0, static_cast<std::size_t>(payload->programLength))});
            return collect(place + " (its bank)", bytes.substr(static_cast<std::size_t>(payload->bank.offset),
                                                                 static_cast<std::size_t>(payload->bank.length)));
        }
        if (bytes.size() > 20 && bytes.find_first_not_of("0123456789") == 20) {
            filebytes::write(scratch("bank"), bytes);
            const banklayout::Bank bank = banklayout::read(scratch("bank"));
            if (bank.fault.empty()) {
                texts.push_back({place + " (settings)", bank.settings});
                for (const std::vector<std::string>* pages : {&bank.questions, &bank.preTests})
                    for (const std::string& page : *pages)
                        texts.push_back({place + " (a page)", page});
                for (const auto& [name, medium] : bank.media)
                    collect(place + " (" + name + ")", medium);
                return;
            }
        }
        for (const sitefiletest::Pages pages : {sitefiletest::Pages::Scrambled, sitefiletest::Pages::Plain}) {
            const sitefiletest::Unpacked site = sitefiletest::unpackSiteText(bytes, pages);
            if (site.ok && !site.records.empty()) {
                for (const sitefiletest::Record& record : site.records)
                    collect(place + " (" + record.name + ")", record.bytes);
                return;
            }
        }
        texts.push_back({place, bytes});
    }

    void collectArchive(const std::string& place, const std::string& bytes)
    {
        const std::string archive = scratch("archive.zip"), files = scratch("archive");
        fs::remove_all(files);
        filebytes::write(archive, bytes);
        const ToolRun unzipped = runTool("unzip", {"-q", "-o", QString::fromStdString(archive), "-d", QString::fromStdString(files)});
        ASSERT_EQ(unzipped.exitCode, 0) << place << ": " << unzipped.output;
        std::vector<std::pair<std::string, std::string>> inside;
        for (const auto& entry : fs::recursive_directory_iterator(files))
            if (entry.is_regular_file())
                inside.emplace_back(fs::relative(entry.path(), files).string(), filebytes::read(entry.path().string()).value_or(""));
        for (const auto& [name, content] : inside)
            collect(place + " (" + name + ")", content);
    }

    // The text names none of the folders; a failure shows the bytes round the name, those that
    // are no printable text as dots (a program's would make the log binary).
    static void expectNamesNone(const ShippedText& text, const std::vector<std::string>& folders)
    {
        for (const std::string& path : folders) {
            const std::size_t at = text.bytes.find(path);
            if (at == std::string::npos)
                continue;
            std::string around = text.bytes.substr(at > 60 ? at - 60 : 0, 160);
            std::replace_if(around.begin(), around.end(), [](char c) { return c < ' ' || c > '~'; }, '.');
            ADD_FAILURE() << text.place << " names " << path << ": " << around;
        }
    }

    // A file of the test's own for what is being read.
    std::string scratch(const std::string& name) const { return work.path().toStdString() + "/" + name; }

    QTemporaryDir work;
    std::vector<ShippedText> texts;
};

// Each kind of output the engine makes of the sample test, into a folder of its own below folder,
// from the program folder given ("" for the test build's); the output's folder.
struct OutputKind {
    const char* kind;
    int createChoice;
};

// The outputs that carry the exam program.
constexpr OutputKind standaloneProgram{"standalone test program", 6}, contentsProgram{"contents program", 102};

constexpr OutputKind everyOutput[] = {{"bank", 0},
                                      standaloneProgram,
                                      {"web test", 1},
                                      {"web test with server scripts", 2},
                                      {"SCORM package", 3},
                                      {"site file", 4},
                                      {"site file of a suffix of its own", 5},
                                      {"zip package", 7},
                                      {"web contents", 101},
                                      contentsProgram};

std::string makeOutput(const OutputKind& output, const std::string& folder, const std::string& programFolder = "")
{
    const std::string out = folder + std::to_string(output.createChoice);
    QStringList job;
    if (output.createChoice > 100)
        job = {"--job", QString::fromStdString("<CreateChoice>" + std::to_string(output.createChoice) + "</CreateChoice>")};
    else
        job = {"--list", QString::fromStdString(webtest::sampleList(folder + "lists" + std::to_string(output.createChoice),
                                                                    output.createChoice))};
    if (!programFolder.empty())
        job << "--program-folder" << QString::fromStdString(programFolder);
    webtest::runEngineJob(job, out, folder + "user/");
    return out;
}

// The folder a build's program folder lies in (the build's own), from a program in it.
std::string buildOf(const std::string& program)
{
    return fs::canonical(fs::path(program).parent_path().parent_path()).string();
}

TEST_F(ShippedOutputs, NoFileNamesTheBuildOrTheSources)
{
    const std::string build = buildOf(testenv::programFolder() + "OVX");
    const std::string source = fs::canonical(testenv::testsFolder() + "..").string();
    QTemporaryDir dir;
    const std::string folder = dir.path().toStdString() + "/";
    int programs = 0;
    for (const OutputKind& output : everyOutput) {
        SCOPED_TRACE(output.kind);
        const std::string out = makeOutput(output, folder);
        texts.clear();
        for (const auto& entry : fs::recursive_directory_iterator(out)) {
            if (!entry.is_regular_file())
                continue;
            const std::string bytes = filebytes::read(entry.path().string()).value_or("");
            if (bytes.starts_with("\x7F" "ELF")) {
                ++programs;
                EXPECT_EQ(debugSections(entry.path().string()), "") << entry.path();
            }
            collect(fs::relative(entry.path(), out).string(), bytes);
        }
        EXPECT_FALSE(texts.empty());
        for (const ShippedText& text : texts) {
            // The sanitizers' instrumentation of the test build's exam program names each source
            // file as the compiler was given it, which no option of GCC 12 maps: the programs as
            // shipped are checked below.
            if (text.bytes.starts_with("\x7F" "ELF") && text.bytes.find("__asan_init") != std::string::npos)
                continue;
            expectNamesNone(text, {build, source});
        }
    }
    EXPECT_EQ(programs, 2) << "the standalone test program and the contents program";
}

// The programs an output carries, with the exam program as the release build makes it (the
// program that ORVANDEL_SHIPPED_EXAM names, which scripts/test.sh builds): each under 5 MB, without
// debug information or symbols, naming neither the build it came from nor the sources.
TEST_F(ShippedOutputs, TheProgramsAnOutputCarriesAreLeanAndNameNoBuild)
{
    const char* named = std::getenv("ORVANDEL_SHIPPED_EXAM");
    if (!named || !*named)
        GTEST_SKIP() << "ORVANDEL_SHIPPED_EXAM names no exam program of a release build "
                        "(scripts/test.sh builds one and runs this case on it)";
    const std::string shipped = named;
    const std::optional<std::string> shippedBytes = filebytes::read(shipped);
    ASSERT_TRUE(shippedBytes) << shipped;
    ASSERT_EQ(shippedBytes->find("__asan_init"), std::string::npos) << shipped << " is a sanitized build's";
    const std::vector<std::string> namedFolders = {buildOf(shipped), buildOf(testenv::programFolder() + "OVX"),
                                                    fs::canonical(testenv::testsFolder() + "..").string()};

    // The test build's program folder with the shipped exam program in place of its own.
    QTemporaryDir dir;
    const std::string folder = dir.path().toStdString() + "/";
    const std::string programFolder = folder + "program";
    testenv::copyFolder(testenv::programFolder(), programFolder, {"OVX", ".debug"});
    ASSERT_TRUE(filebytes::write(programFolder + "/OVX", *shippedBytes).ok);
    fs::permissions(programFolder + "/OVX", fs::perms::owner_all);

    for (const OutputKind& output : {standaloneProgram, contentsProgram}) {
        SCOPED_TRACE(output.kind);
        const std::string out = makeOutput(output, folder, programFolder);
        int programs = 0;
        for (const auto& entry : fs::recursive_directory_iterator(out)) {
            const std::string bytes = entry.is_regular_file() ? filebytes::read(entry.path().string()).value_or("") : "";
            if (!bytes.starts_with("\x7F" "ELF"))
                continue;
            ++programs;
            EXPECT_EQ(bytes.compare(0, shippedBytes->size(), *shippedBytes), 0)
                << entry.path() << " carries the shipped program";
            EXPECT_LT(entry.file_size(), leanProgram) << entry.path();
            EXPECT_EQ(debugSections(entry.path().string()), "") << entry.path();
            texts.clear();
            collect(fs::relative(entry.path(), out).string(), bytes);
            for (const ShippedText& text : texts)
                expectNamesNone(text, namedFolders);
        }
        EXPECT_EQ(programs, 1);
    }
}

} // namespace
