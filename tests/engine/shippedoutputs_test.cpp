// What the engine hands out, from the sample test in every kind of output: no file of it, nor
// anything inside the archives, site files, banks and programs it consists of, names the folders
// the programs were built in (the exam program's debug information once did), and the programs
// it carries (a standalone test program, a contents program) are lean.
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

    // A file of the test's own for what is being read.
    std::string scratch(const std::string& name) const { return work.path().toStdString() + "/" + name; }

    QTemporaryDir work;
    std::vector<ShippedText> texts;
};

TEST_F(ShippedOutputs, NoFileNamesTheBuildAndTheProgramsAreLean)
{
    const std::string build = fs::canonical(testenv::programFolder() + "..").string();
    const std::string source = fs::canonical(testenv::testsFolder() + "..").string();
    QTemporaryDir dir;
    const std::string folder = dir.path().toStdString() + "/";
    const struct {
        const char* kind;
        int createChoice;
    } outputs[] = {{"bank", 0},
                   {"standalone test program", 6},
                   {"web test", 1},
                   {"web test with server scripts", 2},
                   {"SCORM package", 3},
                   {"site file", 4},
                   {"site file of a suffix of its own", 5},
                   {"zip package", 7},
                   {"web contents", 101},
                   {"contents program", 102}};
    int programs = 0;
    for (const auto& output : outputs) {
        SCOPED_TRACE(output.kind);
        const std::string out = folder + std::to_string(output.createChoice);
        if (output.createChoice > 100)
            webtest::runEngineJob({"--job", QString::fromStdString("<CreateChoice>" + std::to_string(output.createChoice) + "</CreateChoice>")},
                                  out, folder + "user/");
        else
            webtest::runEngine(webtest::sampleList(folder + "lists" + std::to_string(output.createChoice), output.createChoice), out,
                               folder + "user/");
        texts.clear();
        for (const auto& entry : fs::recursive_directory_iterator(out)) {
            if (!entry.is_regular_file())
                continue;
            const std::string bytes = filebytes::read(entry.path().string()).value_or("");
            if (bytes.starts_with("\x7F" "ELF")) {
                ++programs;
                EXPECT_EQ(debugSections(entry.path().string()), "") << entry.path();
                // The sanitizers' instrumentation of the test build makes the code itself several
                // times larger: the size counts in a build without it.
                if (bytes.find("__asan_init") == std::string::npos) {
                    EXPECT_LT(entry.file_size(), leanProgram) << entry.path();
                }
            }
            collect(fs::relative(entry.path(), out).string(), bytes);
        }
        EXPECT_FALSE(texts.empty());
        for (const ShippedText& text : texts)
            for (const std::string& path : {build, source}) {
                // The sanitizers' instrumentation names each source file as the compiler was given
                // it, which no option of GCC 12 maps; shipped programs come from builds without it.
                if (text.bytes.starts_with("\x7F" "ELF") && text.bytes.find("__asan_init") != std::string::npos)
                    continue;
                const std::size_t at = text.bytes.find(path);
                EXPECT_EQ(at, std::string::npos)
                    << text.place << " names " << path << ": " << text.bytes.substr(at > 60 ? at - 60 : 0, 160);
            }
    }
    EXPECT_EQ(programs, 2) << "the standalone test program and the contents program";
}

} // namespace
