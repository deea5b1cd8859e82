#include "bankwriter.h"

#include "base64.h"
#include "compacttags.h"
#include "filestream.h"
#include "paths.h"
#include "textoperations.h"

#include <algorithm>
#include <filesystem>

namespace bankfile {
namespace {

// Pieces of a streamed medium: a multiple of 3, so each encodes to whole base64 groups.
constexpr std::size_t streamPiece = 3 * 64 * 1024;

// The progress of a write, counted as the export object's progress window counts it.
class ProgressCount {
public:
    ProgressCount(const Progress& progress, int maximum) : progress(progress), maximum(maximum) { set(0); }

    void set(int value)
    {
        position = value;
        if (progress)
            progress(position, maximum);
    }
    void step() { set(position + 1); }

private:
    const Progress& progress;
    int maximum;
    int position = 0;
};

// The size of a medium's file, or -1 when there is no such file.
std::int64_t sizeOfMedium(const std::string& path)
{
    if (!paths::isExistingFile(path))
        return -1;
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(paths::nativePath(path), error);
    return error ? -1 : static_cast<std::int64_t>(size);
}

std::string fileTableText(const std::vector<Medium>& media, const std::vector<BlockPlace>& places,
                          ProgressCount& count)
{
    std::string table;
    for (std::size_t i = 0; i < places.size(); ++i) {
        if (media[i].path.empty())
            continue;
        count.step();
        const std::string name = mediumName(i, media[i]);
        table += "<" + name + ">" + std::to_string(places[i].start) + "," + std::to_string(places[i].end) + "</"
            + name + ">";
    }
    return table;
}

std::string section(std::string_view name, std::string_view content)
{
    std::string text;
    text.reserve(content.size() + 2 * name.size() + 5);
    text.append("<").append(name).append(">").append(content).append("</").append(name).append(">");
    return text;
}

std::string textPart(const BankContent& content, std::string_view fileTable, ProgressCount& count)
{
    const SectionNames names = sectionNames(content.variant);
    count.step();
    std::string text = section(names.fileTable, encodeSection(fileTable));
    count.step();
    text += section(names.settings, encodeSection(compactTags(content.jobText)));
    count.step();
    text += section(names.questions, content.questionList);
    text += section(names.preTests, content.preTestList);
    return replaceAll(text, "\r\n", "");
}

// Appends the block of the medium at path, whose size was measured as size. "" when it went well.
std::string appendBlock(filebytes::SafeWriter& out, const std::string& path, std::int64_t size)
{
    std::string error;
    const std::optional<filebytes::InputFile> file = filebytes::InputFile::open(path, &error);
    if (!file)
        return "cannot read the medium " + path + ": " + error;
    if (file->size() != size)
        return "the medium " + path + " changed while the bank was written";
    out.append(blockOpen);
    if (size <= inMemoryLimit) {
        const std::optional<std::string> bytes = file->readAt(0, static_cast<std::size_t>(size));
        if (!bytes || static_cast<std::int64_t>(bytes->size()) != size)
            return "cannot read the medium " + path;
        out.append(base64::encode(*bytes));
    } else {
        base64::Encoder encoder([&out](std::string_view text) { out.append(text); });
        for (std::int64_t at = 0; at < size && out.ok();) {
            const auto want = static_cast<std::size_t>(std::min<std::int64_t>(streamPiece, size - at));
            const std::optional<std::string> piece = file->readAt(at, want);
            if (!piece || piece->size() != want)
                return "cannot read the medium " + path;
            encoder.add(*piece);
            at += static_cast<std::int64_t>(want);
        }
        encoder.finish();
    }
    out.append(blockClose);
    return out.ok() ? std::string() : out.error();
}

} // namespace

std::string mediumName(std::size_t index, const Medium& medium)
{
    if (medium.keepName)
        return paths::fileName(medium.path);
    return "rn" + std::to_string(index) + paths::extension(medium.path);
}

WriteResult writeBank(std::string_view bankPath, const BankContent& content, const Progress& progress)
{
    const std::size_t count = std::min(content.media.size(), maxMedia);
    ProgressCount progressCount(progress, 2 * (static_cast<int>(count) + 1) + 5);

    // Every block's place follows from the sizes of the files, so the data part can stream
    // straight after the text part that lists it.
    WriteResult result;
    result.places.assign(count, {});
    std::vector<std::int64_t> sizes(count, -1);
    std::int64_t offset = 0;
    for (std::size_t i = 0; i < count; ++i) {
        if (content.media[i].path.empty())
            continue;
        progressCount.set(static_cast<int>(i));
        sizes[i] = sizeOfMedium(content.media[i].path);
        if (sizes[i] < 0)
            continue;
        const BlockForm form = sizes[i] <= inMemoryLimit ? BlockForm::InMemory : BlockForm::Streamed;
        result.places[i] = {offset, offset + blockLength(sizes[i]), form};
        offset = result.places[i].end;
    }

    const std::string text = textPart(content, fileTableText(content.media, result.places, progressCount), progressCount);
    const auto textLength = static_cast<std::int64_t>(text.size()) + 20;
    if (textLength > maxTextLength) {
        result.error = "the bank's text part is too large";
        return result;
    }

    progressCount.step();
    filebytes::SafeWriter out(bankPath);
    out.append(lengthField(textLength));
    out.append(text);
    if (offset > 0)
        progressCount.step();
    for (std::size_t i = 0; i < count && out.ok(); ++i) {
        if (result.places[i].form == BlockForm::None)
            continue;
        result.error = appendBlock(out, content.media[i].path, sizes[i]);
        if (!result.error.empty())
            return result;
        result.mediaWritten = true;
    }
    const filebytes::WriteResult written = out.commit();
    result.ok = written.ok;
    result.error = written.error;
    return result;
}

} // namespace bankfile
