#include "bankmedia.h"

#include "bankblock.h"
#include "paths.h"
#include "randomsource.h"

#include <charconv>
#include <filesystem>

namespace bankfile {
namespace {

// Fallback names take a random number below this.
constexpr std::uint32_t randomNameRange = 9999;
// Extensions longer than this are dropped with the rest that a safe name cannot hold.
constexpr std::size_t longestExtension = 10;

struct TableElement {
    std::string name;
    std::optional<std::int64_t> start, end;
};

std::optional<std::int64_t> readOffset(std::string_view text)
{
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty())
        return std::nullopt;
    return value;
}

// Takes the next "<NAME>START,END</NAME>" off the front of rest; the closing marker is skipped
// when the next element is looked for.
TableElement takeElement(std::string_view& rest)
{
    const auto cutAfter = [&rest](char c) {
        const std::size_t at = rest.find(c);
        const std::string_view before = rest.substr(0, at);
        rest = at == std::string_view::npos ? std::string_view() : rest.substr(at + 1);
        return before;
    };
    cutAfter('<');
    TableElement element;
    element.name = cutAfter('>');
    const std::string_view numbers = cutAfter('<');
    const std::size_t comma = numbers.find(',');
    element.start = readOffset(numbers.substr(0, comma));
    if (comma != std::string_view::npos)
        element.end = readOffset(numbers.substr(comma + 1));
    return element;
}

// The extension of a bank name, with its dot, when it is letters and digits only; else "".
std::string safeExtension(std::string_view name)
{
    const std::string extension = paths::extension(name);
    if (extension.size() < 2 || extension.size() > longestExtension + 1)
        return {};
    for (std::size_t i = 1; i < extension.size(); ++i) {
        const char c = extension[i];
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')))
            return {};
    }
    return extension;
}

// The names in the folder, read once: a look for each medium's file would cost a system call each.
std::unordered_set<std::string> namesIn(std::string_view folder)
{
    std::unordered_set<std::string> names;
    std::error_code error;
    for (std::filesystem::directory_iterator entry(paths::nativePath(folder), error), end; !error && entry != end;
         entry.increment(error))
        names.insert(entry->path().filename().string());
    return names;
}

// "R" + k + extension, unless a file of that name is in the way and can be neither removed nor
// moved aside.
std::string targetName(std::string_view folder, std::size_t k, const std::string& extension,
                       const std::unordered_set<std::string>& present)
{
    const std::string name = "R" + std::to_string(k) + extension;
    if (!present.contains(name))
        return name;
    const std::filesystem::path path = paths::nativePath(paths::join(folder, name));
    std::error_code error;
    if (std::filesystem::remove(path, error))
        return name;
    auto& random = platform::randomSource();
    std::filesystem::rename(path, path.string() + std::to_string(random.below(randomNameRange)), error);
    if (!error)
        return name;
    return "R" + std::to_string(random.below(randomNameRange)) + "ov" + std::to_string(k) + extension;
}

MediumStatus extractElement(const filebytes::InputFile* bank, std::int32_t textLength, const ExtractedMedium& medium,
                            const std::string& target)
{
    std::int64_t start = 0, end = 0;
    if (!medium.start || !medium.end || __builtin_add_overflow(*medium.start, textLength, &start)
        || __builtin_add_overflow(*medium.end, textLength, &end))
        return MediumStatus::BadOffsets;
    if (!bank)
        return MediumStatus::NoBlock;
    return extractBlock(*bank, start, end, target);
}

} // namespace

std::vector<ExtractedMedium> listMedia(std::string_view fileTable, std::string_view folder, const Progress& progress)
{
    return listMedia(fileTable, folder, namesIn(folder), progress);
}

std::vector<ExtractedMedium> listMedia(std::string_view fileTable, std::string_view folder,
                                       const std::unordered_set<std::string>& present, const Progress& progress)
{
    const int total = static_cast<int>(std::min<std::size_t>(fileTable.size(), INT32_MAX));
    const auto report = [&](std::string_view rest) {
        if (progress)
            progress(total - static_cast<int>(std::min<std::size_t>(rest.size(), INT32_MAX)), total);
    };
    std::vector<ExtractedMedium> media;
    std::string_view rest = fileTable;
    report(rest);
    // What follows the last element is its closing marker, which holds no "<".
    while (rest.size() > 5 && rest.find('<') != std::string_view::npos && media.size() < maxMedia) {
        TableElement element = takeElement(rest);
        ExtractedMedium medium;
        medium.fileName = targetName(folder, media.size(), safeExtension(element.name), present);
        medium.name = std::move(element.name);
        medium.status = MediumStatus::Pending;
        medium.start = element.start;
        medium.end = element.end;
        media.push_back(std::move(medium));
        report(rest);
    }
    return media;
}

void extractMedium(const filebytes::InputFile* bank, std::int32_t textLength, ExtractedMedium& medium,
                   std::string_view folder)
{
    medium.status = extractElement(bank, textLength, medium, paths::join(folder, medium.fileName));
}

std::vector<ExtractedMedium> extractMedia(std::string_view bankPath, std::int32_t textLength,
                                          std::string_view fileTable, std::string_view folder,
                                          const Progress& progress)
{
    std::vector<ExtractedMedium> media = listMedia(fileTable, folder);
    const std::optional<filebytes::InputFile> bank = filebytes::InputFile::open(bankPath);
    const int total = static_cast<int>(std::min<std::size_t>(fileTable.size(), INT32_MAX));
    for (std::size_t k = 0; k < media.size(); ++k) {
        extractMedium(bank ? &*bank : nullptr, textLength, media[k], folder);
        if (progress)
            progress(static_cast<int>(static_cast<std::int64_t>(total) * static_cast<std::int64_t>(k + 1)
                                      / static_cast<std::int64_t>(media.size())),
                     total);
    }
    return media;
}

std::optional<std::size_t> findMediaName(const std::vector<ExtractedMedium>& media, std::string_view name)
{
    if (name == "0")
        return std::nullopt;
    std::string bare(name);
    std::erase(bare, '\\');
    for (std::size_t k = 0; k < media.size(); ++k) {
        if (media[k].name == bare)
            return k;
    }
    return std::nullopt;
}

std::optional<std::string> resolveMediaName(const std::vector<ExtractedMedium>& media, std::string_view folder,
                                            std::string_view name)
{
    if (name == "0")
        return std::string(name);
    if (const auto found = findMediaName(media, name))
        return paths::join(folder, media[*found].fileName);
    return std::nullopt;
}

} // namespace bankfile
