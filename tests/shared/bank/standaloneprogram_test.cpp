// The standalone test program's layout: what the engine writes, the exam program finds again
// from the end of its own file, even when its own bytes hold the payload's marker texts; a
// damaged or missing trailer means no payload; a failed write leaves nothing behind.
#include "standaloneprogram.h"

#include "filebytes.h"

#include "bankfixture.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using banktest::Folder;

// A program whose own bytes hold every marker of the payload, as its read-only data does.
const std::string programBytes = "\x7f" "ELF<languagefile>decoy</languagefile><tfile>decoy</tfile><ovstandalone>"
                                 "00000000000000000005,00000000000000000005</ovstandalone>tail";

// What one reading of a file gave. Without a payload, section and bank stay empty, so the tests
// look at payload before they compare the other two.
struct Found {
    std::optional<standaloneprogram::Payload> payload;
    std::string section, bank;
};

// Takes the steps the exam program needs in order: open the file, find the payload, then read the
// section and copy the bank by its bounds. A file that cannot be opened and one that carries no
// payload both come back with an empty payload. The bank goes through copy.ovb in the folder,
// which the next call uses again.
Found find(const std::string& path, const Folder& folder)
{
    Found found;
    const std::optional<filebytes::InputFile> file = filebytes::InputFile::open(path);
    found.payload = file ? standaloneprogram::findPayload(*file) : std::nullopt;
    if (!found.payload)
        return found;
    // A payload implies an open file, so dereferencing it holds here. The fallback text differs
    // from every section the tests write, so a failed read shows as a mismatch.
    found.section = standaloneprogram::readLanguageSection(*file, *found.payload).value_or("<unread>");
    if (standaloneprogram::copyBank(*file, *found.payload, folder.path("copy.ovb")).ok)
        found.bank = filebytes::read(folder.path("copy.ovb")).value();
    return found;
}

TEST(StandaloneProgram, WrittenPayloadIsFoundFromTheEnd)
{
    Folder folder;
    const std::string program = folder.write("OVX", programBytes);
    // The section holds the bank's markers in reverse order, so splitting the payload at the first
    // marker text found would cut it in the wrong place.
    const std::string section = "\r\ncharacterset\t0\r\n71\t\tThe bank is missing </tfile> <tfile>\r\n";
    const struct {
        const char* what;
        std::string bank;
    } rows[] = {
        {"a bank", banktest::mediumBytes(70000, 3)},
        {"an empty bank", ""},
        {"a bank holding the markers", "<tfile></tfile></languagefile><ovstandalone>"},
    };
    for (const auto& row : rows) {
        const std::string bank = folder.write("test.ovb", row.bank);
        // Every row writes to the same path, so from the second row on the write also has to
        // replace an existing program.
        ASSERT_TRUE(standaloneprogram::write(program, section, bank, folder.path("Test")).ok) << row.what;
        const std::string written = filebytes::read(folder.path("Test")).value();
        // The program's own bytes stay untouched at the front and the payload follows without a
        // gap.
        EXPECT_TRUE(written.starts_with(programBytes + "<languagefile>")) << row.what;
        const Found found = find(folder.path("Test"), folder);
        ASSERT_TRUE(found.payload) << row.what;
        EXPECT_EQ(found.payload->programLength, static_cast<std::int64_t>(programBytes.size())) << row.what;
        EXPECT_EQ(found.section, section) << row.what;
        // Compared as a bool, so that a mismatch does not print 70000 bytes.
        EXPECT_TRUE(found.bank == row.bank) << row.what;
    }
    const auto permissions = std::filesystem::status(folder.path("Test")).permissions();
    EXPECT_NE(permissions & std::filesystem::perms::owner_exec, std::filesystem::perms::none);

    // Its bytes hold a complete decoy trailer whose two lengths of 5 even fit the word decoy, but
    // "tail" follows it, so it does not end the file.
    EXPECT_FALSE(find(program, folder).payload) << "the exam program itself carries no test";

    // A standalone program made from a standalone program carries only the new test.
    const std::string second = folder.write("second.ovb", "second bank");
    ASSERT_TRUE(standaloneprogram::write(folder.path("Test"), "x", second, folder.path("Again")).ok);
    const Found again = find(folder.path("Again"), folder);
    ASSERT_TRUE(again.payload);
    // Keeping the first payload as part of the program would make this length larger than
    // programBytes.
    EXPECT_EQ(again.payload->programLength, static_cast<std::int64_t>(programBytes.size()));
    EXPECT_EQ(again.bank, "second bank");
}

TEST(StandaloneProgram, DamagedTrailersCarryNoPayload)
{
    Folder folder;
    const std::string program = folder.write("OVX", programBytes);
    ASSERT_TRUE(standaloneprogram::write(program, "section", folder.write("b.ovb", "bank bytes"), folder.path("T")).ok);
    const std::string good = filebytes::read(folder.path("T")).value();
    // Searched from the back, since programBytes holds the same marker earlier.
    const std::size_t trailer = good.rfind("<ovstandalone>");
    // Overwrites as many bytes as it is given, so the file keeps its size and the damage is
    // confined to the chosen field.
    const auto changed = [&](std::size_t at, std::string_view with) {
        std::string bytes = good;
        bytes.replace(at, with.size(), with);
        return bytes;
    };
    // Offsets count from the trailer's start: the marker takes 14 characters, the section length
    // 14 to 33, the comma 34, the bank length 35 to 54. The bank is 10 bytes long, so 11 is
    // already one too many, and twenty nines do not fit in 64 bits.
    const struct {
        const char* what;
        std::string bytes;
    } rows[] = {
        {"cut short", good.substr(0, good.size() - 1)},
        {"a byte appended", good + "x"},
        {"section length too long", changed(trailer + 14, "00000000000000000099")},
        {"bank length too long", changed(trailer + 35, "00000000000000000011")},
        {"bank length beyond the file", changed(trailer + 35, "99999999999999999999")},
        {"negative length", changed(trailer + 35, "-0000000000000000010")},
        {"no comma", changed(trailer + 34, ";")},
        {"bank marker gone", changed(good.find("<tfile>", programBytes.size()), "<tfilX>")},
        {"section marker gone", changed(programBytes.size(), "<languagefilX")},
        {"only a trailer", good.substr(trailer)},
        {"empty file", ""},
    };
    for (const auto& row : rows)
        EXPECT_FALSE(find(folder.write("damaged", row.bytes), folder).payload) << row.what;
}

TEST(StandaloneProgram, FailedWriteLeavesNothing)
{
    Folder folder;
    const std::string program = folder.write("OVX", programBytes);
    const filebytes::WriteResult missingBank =
        standaloneprogram::write(program, "section", folder.path("missing.ovb"), folder.path("T"));
    EXPECT_FALSE(missingBank.ok);
    EXPECT_FALSE(missingBank.error.empty());
    EXPECT_FALSE(std::filesystem::exists(folder.path("T")));

    // The second failure, a missing program, meets an existing target, which has to survive
    // unchanged. The program file serves as the bank here only because it exists.
    folder.write("T", "an older program");
    EXPECT_FALSE(standaloneprogram::write(folder.path("missing"), "section", program, folder.path("T")).ok);
    EXPECT_EQ(filebytes::read(folder.path("T")), "an older program");
}

} // namespace
