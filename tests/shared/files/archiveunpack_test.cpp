// Unpacking a zip archive with the real Info-ZIP unzip: members named to escape the folder stay
// inside it, a file already there is kept, and the program gets an argument list, never a command
// string; the caller learns how unzip ended. Without an unzip program nothing starts.
#include "archiveunpack.h"

#include "paths.h"
#include "programfolder.h"
#include "recordinglauncher.h"
#include "testenvironment.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

namespace {

namespace fs = std::filesystem;

std::uint32_t crc32Of(const std::string& bytes)
{
    std::uint32_t crc = 0xFFFFFFFFu;
    for (unsigned char byte : bytes) {
        crc ^= byte;
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

void putLittle(std::string& out, std::uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// A zip archive of stored members, the names written as given (unzip's own zip would clean them).
std::string storedZip(const std::vector<std::pair<std::string, std::string>>& members)
{
    std::string local, central;
    for (const auto& [name, content] : members) {
        const auto offset = static_cast<std::uint32_t>(local.size());
        const std::uint32_t crc = crc32Of(content);
        const auto size = static_cast<std::uint32_t>(content.size());
        const auto nameSize = static_cast<std::uint32_t>(name.size());
        putLittle(local, 0x04034b50u, 4);
        putLittle(local, 10, 2);
        putLittle(local, 0, 2);
        putLittle(local, 0, 2);
        putLittle(local, 0, 4);
        putLittle(local, crc, 4);
        putLittle(local, size, 4);
        putLittle(local, size, 4);
        putLittle(local, nameSize, 2);
        putLittle(local, 0, 2);
        local += name + content;
        putLittle(central, 0x02014b50u, 4);
        putLittle(central, 0x031E, 2); // made on Unix
        putLittle(central, 10, 2);
        putLittle(central, 0, 2);
        putLittle(central, 0, 2);
        putLittle(central, 0, 4);
        putLittle(central, crc, 4);
        putLittle(central, size, 4);
        putLittle(central, size, 4);
        putLittle(central, nameSize, 2);
        putLittle(central, 0, 2);
        putLittle(central, 0, 2);
        putLittle(central, 0, 2);
        putLittle(central, 0, 2);
        putLittle(central, 0100644u << 16, 4);
        putLittle(central, offset, 4);
        central += name;
    }
    std::string archive = local + central;
    putLittle(archive, 0x06054b50u, 4);
    putLittle(archive, 0, 2);
    putLittle(archive, 0, 2);
    putLittle(archive, static_cast<std::uint32_t>(members.size()), 2);
    putLittle(archive, static_cast<std::uint32_t>(members.size()), 2);
    putLittle(archive, static_cast<std::uint32_t>(central.size()), 4);
    putLittle(archive, static_cast<std::uint32_t>(local.size()), 4);
    putLittle(archive, 0, 2);
    return archive;
}

void write(const fs::path& file, const std::string& bytes)
{
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
}

std::optional<std::string> read(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Records each run and carries it out with the system's launcher, to its end.
class RunningLauncher final {
public:
    RunningLauncher()
    {
        recorder.onRun = [](const testenv::RecordingLauncher::Start& run) {
            return platform::systemLauncher().runProgram(run.program, run.arguments, run.workingFolder);
        };
    }
    testenv::RecordingLauncher recorder;
    const std::vector<testenv::RecordingLauncher::Start>& started = recorder.runs;
};

class ArchiveUnpack : public testing::Test {
protected:
    void SetUp() override
    {
        root = fs::path(temporary.path().toStdString());
        fs::create_directories(root / "program");
        platform::setProgramFolder((root / "program").string());
    }
    void TearDown() override
    {
        platform::setProgramFolder(testenv::programFolder());
    }
    QTemporaryDir temporary;
    fs::path root;
};

TEST_F(ArchiveUnpack, MembersStayInsideTheFolderAndExistingFilesAreKept)
{
    const fs::path folder = root / "lessons";
    const fs::path absoluteTarget = root / "elsewhere" / "abs.txt";
    write(folder / "kept.txt", "the author's own");
    write(folder / "lesson.zip", storedZip({{"../outside.txt", "escaped"},
                                            {absoluteTarget.string(), "escaped"},
                                            {"kept.txt", "from the archive"},
                                            {"pages/new.txt", "new page"}}));
    RunningLauncher launcher;
    const std::string archive = (folder / "lesson.zip").string();
    const platform::RunResult result = archiveunpack::unpack(archive);
    EXPECT_TRUE(result.started);
    // unzip ends with 1 after it has skipped the escaping names and the file kept.
    EXPECT_LE(result.exitCode, 1) << result.error;

    ASSERT_EQ(launcher.started.size(), 1u);
    EXPECT_EQ(launcher.started[0].program, "unzip");
    EXPECT_EQ(launcher.started[0].arguments, (std::vector<std::string>{"-n", archive, "-d", folder.string() + "/"}));
    EXPECT_EQ(launcher.started[0].workingFolder, folder.string() + "/");
    EXPECT_EQ(read(folder / "pages" / "new.txt"), "new page");
    EXPECT_EQ(read(folder / "kept.txt"), "the author's own");
    EXPECT_FALSE(fs::exists(root / "outside.txt"));
    EXPECT_FALSE(fs::exists(absoluteTarget));
    // Whatever unzip made of the escaping names, it lies inside the folder.
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (entry.is_regular_file()) {
            EXPECT_EQ(entry.path().string().rfind(folder.string(), 0), 0u) << entry.path();
        }
    }
}

TEST_F(ArchiveUnpack, TheProgramFoldersHelperComesFirstAndWithoutAnyNothingStarts)
{
    testenv::RecordingLauncher launcher;
    const char* searchPath = std::getenv("PATH");
    const std::string kept = searchPath ? searchPath : "";
    setenv("PATH", (root / "empty").string().c_str(), 1);
    EXPECT_EQ(archiveunpack::unzipProgram(), "");
    const platform::RunResult none = archiveunpack::unpack((root / "a.zip").string());
    EXPECT_FALSE(none.started);
    EXPECT_FALSE(none.error.empty()) << "the reason is given";
    EXPECT_TRUE(launcher.runs.empty());

    write(root / "program" / "Settings" / "Helper" / "unzip", "#!/bin/sh\n");
    EXPECT_EQ(archiveunpack::unzipProgram(), paths::join((root / "program").string(), "Settings/Helper/unzip"));
    EXPECT_TRUE(archiveunpack::unpack((root / "-n.zip").string()).ok());
    setenv("PATH", kept.c_str(), 1);
    ASSERT_EQ(launcher.runs.size(), 1u);
    EXPECT_EQ(launcher.runs[0].arguments[1], (root / "-n.zip").string());
}

} // namespace
