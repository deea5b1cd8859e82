// start.exe, cross-built for the Windows computers a CD is put into: checked from its own headers,
// since no Windows runs here. It must be a 64-bit program of the Windows GUI subsystem (so no
// console window opens) that asks the shell to open its document.
#include "filebytes.h"
#include "testenvironment.h"
#include "toolrun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <set>

namespace {

// A portable executable's bytes, read little-endian; reads past the end give nothing.
class PortableExecutable {
public:
    explicit PortableExecutable(std::string bytes) : bytes(std::move(bytes)) {}

    std::optional<std::uint64_t> number(std::size_t at, std::size_t size) const
    {
        if (at + size > bytes.size())
            return std::nullopt;
        std::uint64_t value = 0;
        for (std::size_t i = size; i-- > 0;)
            value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
        return value;
    }

    std::string text(std::size_t at) const
    {
        return at < bytes.size() ? std::string(bytes.c_str() + at) : std::string();
    }

    std::size_t header() const { return number(0x3C, 4).value_or(0); }
    std::size_t optionalHeader() const { return header() + 24; }

    // The file offset of a relative virtual address, through the section table.
    std::optional<std::size_t> offsetOf(std::uint64_t rva) const
    {
        const std::size_t sections = optionalHeader() + number(header() + 20, 2).value_or(0);
        for (std::uint64_t i = 0; i < number(header() + 6, 2).value_or(0); ++i) {
            const std::size_t section = sections + 40 * i;
            const auto address = number(section + 12, 4), virtualSize = number(section + 8, 4),
                       rawSize = number(section + 16, 4), raw = number(section + 20, 4);
            if (address && raw && rva >= *address && rva < *address + std::max(*virtualSize, *rawSize))
                return rva - *address + *raw;
        }
        return std::nullopt;
    }

    // The names a 64-bit program imports from dll (any letter case).
    std::set<std::string> importsFrom(const std::string& dll) const
    {
        std::set<std::string> names;
        auto descriptor = offsetOf(number(optionalHeader() + 120, 4).value_or(0));
        for (; descriptor && number(*descriptor + 12, 4).value_or(0) != 0; *descriptor += 20) {
            const auto name = offsetOf(*number(*descriptor + 12, 4));
            if (!name || !sameLetters(text(*name), dll))
                continue;
            const std::uint64_t lookup = number(*descriptor, 4).value_or(0);
            auto thunk = offsetOf(lookup ? lookup : number(*descriptor + 16, 4).value_or(0));
            for (; thunk && number(*thunk, 8).value_or(0) != 0; *thunk += 8) {
                const std::uint64_t entry = *number(*thunk, 8);
                if (const auto hint = offsetOf(entry); !(entry >> 63) && hint)
                    names.insert(text(*hint + 2));
            }
        }
        return names;
    }

private:
    static bool sameLetters(const std::string& a, const std::string& b)
    {
        return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                          [](char x, char y) { return std::tolower(x) == std::tolower(y); });
    }

    std::string bytes;
};

TEST(WindowsStartProgram, IsA64BitGuiProgramThatAsksTheShellToOpen)
{
#ifndef ORVANDEL_WINDOWS_START
    FAIL() << "start.exe was not built: the build found no x86_64-w64-mingw32-g++ (scripts/install-deps.sh installs it)";
#endif
    const auto bytes = filebytes::read(testenv::programFolder() + "Settings/Helper/start.exe");
    ASSERT_TRUE(bytes) << "Settings/Helper/start.exe is missing from the program folder";
    const PortableExecutable program(*bytes);
    EXPECT_EQ(program.number(0, 2), 0x5A4Du) << "MZ";
    EXPECT_EQ(program.number(program.header(), 4), 0x4550u) << "PE signature";
    EXPECT_EQ(program.number(program.header() + 4, 2), 0x8664u) << "x86-64";
    EXPECT_EQ(program.number(program.optionalHeader(), 2), 0x20Bu) << "PE32+";
    EXPECT_EQ(program.number(program.optionalHeader() + 68, 2), 2u) << "Windows GUI subsystem";
    // Names go through in UTF-16, whatever the computer's code page.
    EXPECT_TRUE(program.importsFrom("shell32.dll").contains("ShellExecuteW"));
    EXPECT_FALSE(program.importsFrom("shell32.dll").contains("ShellExecuteA"));
    EXPECT_TRUE(program.importsFrom("kernel32.dll").contains("GetCommandLineW"));
}

// As mingw-w64's own reader shows it: the CD's icon (its image and its group) and a version block
// among the resources, and the wide shell call among the imports.
TEST(WindowsStartProgram, CarriesTheCdIconAndAVersionBlock)
{
    const ToolRun dump = runTool("x86_64-w64-mingw32-objdump",
                                 {"-p", QString::fromStdString(testenv::programFolder() + "Settings/Helper/start.exe")});
    ASSERT_EQ(dump.exitCode, 0) << dump.output;
    EXPECT_NE(dump.output.find("ShellExecuteW"), std::string::npos);
    const std::size_t resources = dump.output.find("The .rsrc Resource Directory section:");
    ASSERT_NE(resources, std::string::npos) << dump.output;
    const std::string table = dump.output.substr(resources);
    for (const char* type : {"Entry: ID: 0x000003,", "Entry: ID: 0x00000e,", "Entry: ID: 0x000010,"})
        EXPECT_NE(table.find(type), std::string::npos) << type << " (icon, icon group, version) in\n" << table;
    const std::string version = filebytes::read(testenv::programFolder() + "Settings/Helper/start.exe").value_or("");
    const std::string wide = [] {
        std::string text;
        for (const char c : std::string("Orvandel CD start program"))
            text += {c, '\0'};
        return text;
    }();
    EXPECT_NE(version.find(wide), std::string::npos) << "the file description";
}

} // namespace
