#include "standaloneprogram.h"

#include "paths.h"

#include <charconv>
#include <filesystem>

namespace standaloneprogram {
namespace {

constexpr std::string_view sectionOpen = "<languagefile>";
constexpr std::string_view sectionClose = "</languagefile>";
constexpr std::string_view bankOpen = "<tfile>";
constexpr std::string_view bankClose = "</tfile>";
constexpr std::string_view trailerOpen = "<ovstandalone>";
constexpr std::string_view trailerClose = "</ovstandalone>";
constexpr std::size_t digits = 20;
constexpr auto trailerSize = static_cast<std::int64_t>(trailerOpen.size() + 2 * digits + 1 + trailerClose.size());
constexpr std::size_t copyPiece = 1 << 20;

auto lengthOf(std::string_view text)
{
    return static_cast<std::int64_t>(text.size());
}

std::string lengthDigits(std::int64_t length)
{
    const std::string text = std::to_string(length);
    return std::string(digits - text.size(), '0') + text;
}

std::optional<std::int64_t> readLength(std::string_view text)
{
    std::int64_t value = -1;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < 0)
        return std::nullopt;
    return value;
}

bool holdsAt(const filebytes::InputFile& file, std::int64_t offset, std::string_view marker)
{
    return offset >= 0 && file.readAt(offset, marker.size()) == std::string(marker);
}

// Copies length bytes from offset on into out, piece by piece.
bool copyRange(const filebytes::InputFile& from, std::int64_t offset, std::int64_t length, filebytes::SafeWriter& out)
{
    while (length > 0) {
        const auto want = static_cast<std::size_t>(std::min<std::int64_t>(length, copyPiece));
        const std::optional<std::string> piece = from.readAt(offset, want);
        if (!piece || piece->size() != want || !out.append(*piece))
            return false;
        offset += lengthOf(*piece);
        length -= lengthOf(*piece);
    }
    return true;
}

void makeExecutable(std::string_view path)
{
    namespace fs = std::filesystem;
    std::error_code ignored;
    const fs::perms readable = fs::status(paths::nativePath(path), ignored).permissions();
    fs::perms executable = fs::perms::none;
    if ((readable & fs::perms::owner_read) != fs::perms::none)
        executable |= fs::perms::owner_exec;
    if ((readable & fs::perms::group_read) != fs::perms::none)
        executable |= fs::perms::group_exec;
    if ((readable & fs::perms::others_read) != fs::perms::none)
        executable |= fs::perms::others_exec;
    fs::permissions(paths::nativePath(path), executable, fs::perm_options::add, ignored);
}

filebytes::WriteResult failed(std::string why)
{
    return {false, std::move(why)};
}

} // namespace

std::optional<Payload> findPayload(const filebytes::InputFile& program)
{
    const std::int64_t end = program.size() - trailerSize;
    const std::optional<std::string> trailer = end >= 0 ? program.readAt(end, trailerSize) : std::nullopt;
    if (!trailer || !trailer->starts_with(trailerOpen) || !trailer->ends_with(trailerClose))
        return std::nullopt;
    const std::string_view numbers = std::string_view(*trailer).substr(trailerOpen.size(), 2 * digits + 1);
    const std::optional<std::int64_t> sectionLength = readLength(numbers.substr(0, digits));
    const std::optional<std::int64_t> bankLength = readLength(numbers.substr(digits + 1));
    if (numbers[digits] != ',' || !sectionLength || !bankLength)
        return std::nullopt;

    // Each length is below the file's size, so the sums below cannot overflow.
    if (*sectionLength > end || *bankLength > end)
        return std::nullopt;
    Payload payload;
    payload.bank.length = *bankLength;
    payload.bank.offset = end - lengthOf(bankClose) - *bankLength;
    payload.languageSection.length = *sectionLength;
    payload.languageSection.offset = payload.bank.offset - lengthOf(bankOpen) - lengthOf(sectionClose) - *sectionLength;
    payload.programLength = payload.languageSection.offset - lengthOf(sectionOpen);
    if (payload.programLength < 0 || !holdsAt(program, payload.programLength, sectionOpen)
        || !holdsAt(program, payload.languageSection.offset + *sectionLength, sectionClose)
        || !holdsAt(program, payload.bank.offset - lengthOf(bankOpen), bankOpen)
        || !holdsAt(program, payload.bank.offset + *bankLength, bankClose))
        return std::nullopt;
    return payload;
}

std::optional<std::string> readLanguageSection(const filebytes::InputFile& program, const Payload& payload)
{
    std::optional<std::string> section =
        program.readAt(payload.languageSection.offset, static_cast<std::size_t>(payload.languageSection.length));
    if (!section || lengthOf(*section) != payload.languageSection.length)
        return std::nullopt;
    return section;
}

filebytes::WriteResult copyBank(const filebytes::InputFile& program, const Payload& payload, std::string_view target)
{
    filebytes::SafeWriter out(target);
    if (!copyRange(program, payload.bank.offset, payload.bank.length, out))
        return failed(out.ok() ? "The program file could not be read." : out.error());
    return out.commit();
}

filebytes::WriteResult write(std::string_view examProgram, std::string_view languageSection, std::string_view bankPath,
                             std::string_view target)
{
    std::string error;
    const std::optional<filebytes::InputFile> program = filebytes::InputFile::open(examProgram, &error);
    if (!program)
        return failed(error);
    const std::optional<filebytes::InputFile> bank = filebytes::InputFile::open(bankPath, &error);
    if (!bank)
        return failed(error);
    const std::optional<Payload> carried = findPayload(*program);
    const std::int64_t programLength = carried ? carried->programLength : program->size();
    const std::int64_t bankLength = bank->size();

    filebytes::SafeWriter out(target);
    const bool copied = copyRange(*program, 0, programLength, out)
        && out.append(std::string(sectionOpen) + std::string(languageSection) + std::string(sectionClose))
        && out.append(bankOpen) && copyRange(*bank, 0, bankLength, out) && out.append(bankClose)
        && out.append(std::string(trailerOpen) + lengthDigits(lengthOf(languageSection)) + ","
                      + lengthDigits(bankLength) + std::string(trailerClose));
    if (!copied)
        return failed(out.ok() ? "The exam program or the bank file could not be read." : out.error());
    filebytes::WriteResult result = out.commit();
    if (result.ok)
        makeExecutable(target);
    return result;
}

} // namespace standaloneprogram
