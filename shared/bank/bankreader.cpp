#include "bankreader.h"

#include "filestream.h"
#include "integertext.h"
#include "tagtext.h"

namespace bankfile {
namespace {

constexpr std::size_t headerSize = 100;

// Steps of reading the text part, for a bar of 10: reading, then six more (three for the
// file table, two for the settings, one for each list).
class SectionProgress {
public:
    explicit SectionProgress(const Progress& progress) : progress(progress) { report(); }
    void step()
    {
        ++position;
        report();
    }

private:
    void report() const
    {
        if (progress)
            progress(position, 10);
    }
    const Progress& progress;
    int position = 0;
};

Read refusal(Status status, std::string message, const Header& header)
{
    Read result;
    result.status = status;
    result.message = std::move(message);
    if (!header.warning.empty())
        result.notices.push_back(header.warning);
    result.bank.textLength = header.textLength;
    return result;
}

// The sections of the text part (bytes 0 to L - 1, or fewer).
Read readSections(std::string_view text, const Header& header, Variant variant, SectionProgress& count)
{
    const SectionNames names = sectionNames(variant);
    // One pass finds every section: a search per section would cross the page list each time.
    const std::string_view wanted[] = {names.fileTable, names.settings, names.questions, names.preTests};
    const std::vector<std::string_view> sections = getTagViews(text, wanted);
    count.step();
    const std::string_view fileTable = sections[0];
    count.step();
    if (fileTable.empty())
        return refusal(Status::NoFileTable,
                       "This file may have been downloaded from a server and cached. It cannot be opened.", header);

    Read result = refusal(Status::Ok, {}, header);
    Decoded table = decodeSection(fileTable);
    count.step();
    if (table.failed)
        result.notices.emplace_back("ovDm Error in readInStrings: 1");
    result.bank.fileTable = std::move(table.text);

    const std::string_view storedSettings = sections[1];
    count.step();
    Decoded settings = decodeSection(storedSettings);
    count.step();
    if (settings.failed)
        result.notices.emplace_back("ovDm Error in readInStrings: 2");
    result.bank.settings = std::move(settings.text);

    result.bank.questionSection = sections[2];
    count.step();
    result.bank.preTestSection = sections[3];
    count.step();
    return result;
}

} // namespace

Header readHeader(std::string_view firstBytes)
{
    const std::string_view head = firstBytes.substr(0, headerSize);
    Header header;
    if (head.find("000") == std::string_view::npos)
        header.warning = "This Question Bank is too old or invalid.\r\nFile header: " + std::string(head);
    const std::int32_t length = readInt32(head.substr(0, lengthFieldSize)).value_or(0);
    header.hasLength = length > 0;
    header.textLength = header.hasLength ? length : 0;
    return header;
}

Read read(std::string_view bytes, Variant variant, const Progress& progress)
{
    SectionProgress count(progress);
    const Header header = readHeader(bytes);
    if (!header.hasLength)
        return refusal(Status::NoLength, {}, header);
    if (static_cast<std::size_t>(header.textLength) > bytes.size())
        return refusal(Status::Truncated, "This Question Bank is damaged: it ends inside its text part.", header);
    return readSections(bytes.substr(0, static_cast<std::size_t>(header.textLength)), header, variant, count);
}

Read openBank(std::string_view bankPath, Variant variant, const Progress& progress)
{
    const std::optional<filebytes::InputFile> file = filebytes::InputFile::open(bankPath);
    const std::optional<std::string> head = file ? file->readAt(0, headerSize) : std::nullopt;
    const Header header = readHeader(head.value_or(""));
    if (!header.hasLength)
        return refusal(Status::NoLength, {}, header);
    // The text part is read only when the file holds it all, so a length field can never ask
    // for more memory than the file's size; a file that ends early reads as cut short.
    auto text = std::make_shared<std::string>(*head);
    const bool wholeText = static_cast<std::size_t>(header.textLength) > head->size() && header.textLength <= file->size();
    if (wholeText && !file->readInto(0, static_cast<std::size_t>(header.textLength), *text))
        *text = *head;
    Read result = read(*text, variant, progress);
    result.text = std::move(text);
    return result;
}

} // namespace bankfile
