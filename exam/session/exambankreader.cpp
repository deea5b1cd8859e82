#include "exambankreader.h"

#include "bankpages.h"
#include "workfolders.h"

#include <algorithm>

namespace {

constexpr std::size_t headerSize = 100;
constexpr int noLengthNotice = 79;
constexpr int readingText = 82;

} // namespace

bool ExamBankReader::readBankHeader()
{
    std::optional<filebytes::InputFile> file = filebytes::InputFile::open(state.bankPath);
    const std::optional<std::string> head = file ? file->readAt(0, headerSize) : std::nullopt;
    header = bankfile::readHeader(head.value_or(""));
    state.bankTextLength = header.textLength;
    if (!header.warning.empty())
        host.showPlainMessage(header.warning);
    if (!header.hasLength) {
        bankFile.reset();
        host.showNotice(noLengthNotice);
        return false;
    }
    bankFile = std::move(file);
    return true;
}

std::string ExamBankReader::readInStrings()
{
    host.updateProgress(0, 10);
    host.setProgressText(readingText);
    std::optional<filebytes::InputFile> file = std::move(bankFile);
    bankFile.reset();
    if (!file)
        return {};
    // The text part is read only as far as the file goes, so a length field cannot ask for more
    // memory than the file holds; a file that ends early is refused by the reading below.
    const std::int64_t length = std::min<std::int64_t>(header.textLength, file->size());
    state.questionFileSection = {};
    state.preTestFileSection = {};
    file->readInto(0, static_cast<std::size_t>(length), state.bankText); // empty when it fails: refused below
    file.reset();

    bankfile::Read read =
        bankfile::read(state.bankText, state.serverBank ? bankfile::Variant::Server : bankfile::Variant::Local,
                       [this](int position, int maximum) { host.updateProgress(position, maximum); });
    // The header's own warning comes again first; it was shown by readBankHeader.
    const auto notices = read.notices.begin()
        + (!read.notices.empty() && !header.warning.empty() && read.notices.front() == header.warning ? 1 : 0);
    if (read.status != bankfile::Status::Ok) {
        if (!read.message.empty())
            host.showPlainMessage(read.message);
        host.hideProgress();
        return {};
    }
    for (auto notice = notices; notice != read.notices.end(); ++notice)
        host.showPlainMessage(*notice);
    state.settingsText = std::move(read.bank.settings);
    state.questionFileSection = read.bank.questionSection;
    state.preTestFileSection = read.bank.preTestSection;
    host.hideProgress();
    return std::move(read.bank.fileTable);
}

void ExamBankReader::extractMedia(const std::string& fileTable)
{
    host.updateProgress(0, static_cast<std::int64_t>(fileTable.size()));
    host.setProgressText(readingText);
    clearMediaFolder(state.mediaFolder);
    mediaSource.reset();
    state.media = bankfile::extractMedia(state.bankPath, state.bankTextLength, fileTable, state.mediaFolder,
                                         [this](int position, int maximum) { host.updateProgress(position, maximum); });
    host.hideProgress();
}

void ExamBankReader::listMedia(const std::string& fileTable)
{
    host.updateProgress(0, static_cast<std::int64_t>(fileTable.size()));
    host.setProgressText(readingText);
    const std::unordered_set<std::string> left = clearMediaFolder(state.mediaFolder);
    mediaSource = filebytes::InputFile::open(state.bankPath);
    mediaTextLength = state.bankTextLength;
    state.media = bankfile::listMedia(fileTable, state.mediaFolder, left,
                                      [this](int position, int maximum) { host.updateProgress(position, maximum); });
    host.hideProgress();
}

bool ExamBankReader::extractNextMedium()
{
    const auto pending = std::find_if(state.media.begin(), state.media.end(), [](const bankfile::ExtractedMedium& medium) {
        return medium.status == bankfile::MediumStatus::Pending;
    });
    if (pending == state.media.end()) {
        mediaSource.reset();
        return false;
    }
    extractListed(*pending);
    return true;
}

void ExamBankReader::extractListed(bankfile::ExtractedMedium& medium)
{
    bankfile::extractMedium(mediaSource ? &*mediaSource : nullptr, mediaTextLength, medium, state.mediaFolder);
}

ExamBankReader::PageText ExamBankReader::getQuestionString(int index, int kind, bool keep)
{
    const bool question = kind == questionPage;
    const int last = question ? state.lastQuestion : state.lastPreTestPage;
    if (index < 0 || (!question && kind != preTestPage) || index > last)
        return {};
    PageText page;
    int number = index;
    if (question) {
        // Positions and bank numbers may come from a results file or a server: both are checked
        // against the tables before they are used.
        if (static_cast<std::size_t>(index) >= examcapacity::questions)
            return {};
        number = state.finishCount == 2 ? state.failedQuestions[static_cast<std::size_t>(index)]
                                        : state.questionOrder[static_cast<std::size_t>(index)];
        page.bankNumber = number;
    }
    const std::size_t limit = question ? examcapacity::questions : examcapacity::preTestPages;
    if (number < 0 || static_cast<std::size_t>(number) >= limit)
        return page;
    const auto b = static_cast<std::size_t>(number);
    std::string& text = question ? state.questionTexts[b] : state.preTestTexts[b];
    bool& decoded = question ? state.questionDecoded[b] : state.preTestDecoded[b];
    if (decoded) {
        page.text = text;
        return page;
    }
    decoded = keep;
    bankfile::Page read = bankfile::readPage(question ? state.questionFileSection : state.preTestFileSection, b,
                                             question ? bankfile::PageKind::Question : bankfile::PageKind::PreTest);
    if (!read.notice.empty())
        host.showPlainMessage(read.notice);
    text = std::move(read.text);
    page.text = text;
    return page;
}

std::string ExamBankReader::resolveMediaName(const std::string& name)
{
    if (const auto found = bankfile::findMediaName(state.media, name);
        found && state.media[*found].status == bankfile::MediumStatus::Pending)
        extractListed(state.media[*found]);
    return bankfile::resolveMediaName(state.media, state.mediaFolder, name).value_or("");
}
