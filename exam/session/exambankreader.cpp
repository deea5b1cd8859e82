/*
 * Loads a bank into the run's state and serves its pages and media from there. readText comes
 * first: it sets the path's text length and the two page sections that the other methods depend
 * on. Its file table then goes either to extractMedia, which takes out all media at once, or to
 * listMedia, which leaves them pending until resolveMediaName or extractNextMedium asks. Pages
 * take a separate path: pageSlot turns a position into a checked table slot, and readPage decodes
 * the page when no kept text exists.
 */
#include "exambankreader.h"

#include "bankpages.h"
#include "workfolders.h"

#include <algorithm>

namespace {

constexpr int readingText = 82;
constexpr int damagedServerTest = 185;

} // namespace

ExamBankReader::BankText ExamBankReader::readText()
{
    host.updateProgress(0, 10);
    host.setProgressText(readingText);
    bankfile::Read read =
        bankfile::openBank(state.bankPath, state.serverBank ? bankfile::Variant::Server : bankfile::Variant::Local,
                           [this](int position, int maximum) { host.updateProgress(position, maximum); });
    // These are set whatever the status, so after a refusal the state no longer describes the bank
    // read before.
    state.bankTextLength = read.bank.textLength;
    state.questionFileSection = read.bank.questionSection;
    state.preTestFileSection = read.bank.preTestSection;
    // The sections set above are views into this text. Moving the shared pointer hands over
    // ownership without moving the characters, so the views stay valid for as long as
    // state.bankText holds the string.
    state.bankText = std::move(read.text);
    // hasLength is false for NoLength alone; a bank refused for another reason still reports true,
    // with an empty fileTable.
    BankText text{read.status != bankfile::Status::NoLength, {}, std::move(read.notices)};
    if (read.status == bankfile::Status::Ok) {
        state.settingsText = std::move(read.bank.settings);
        text.fileTable = std::move(read.bank.fileTable);
    } else if (state.serverBank && read.status == bankfile::Status::NoFileTable) {
        // A bank of another kind sent as the server's test is a damaged test to the candidate,
        // never one "downloaded from a server and cached", and nothing else is said of it.
        text.notice = damagedServerTest;
    } else if (!read.message.empty()) {
        text.messages.push_back(std::move(read.message));
    }
    host.hideProgress();
    return text;
}

void ExamBankReader::extractMedia(const std::string& fileTable)
{
    host.updateProgress(0, static_cast<std::int64_t>(fileTable.size()));
    host.setProgressText(readingText);
    clearMediaFolder(state.mediaFolder);
    // Drops a bank kept open by an earlier listMedia, since nothing extracted here is left to
    // fetch through it.
    mediaSource.reset();
    state.media = bankfile::extractMedia(state.bankPath, state.bankTextLength, fileTable, state.mediaFolder,
                                         [this](int position, int maximum) { host.updateProgress(position, maximum); });
    host.hideProgress();
}

void ExamBankReader::listMedia(const std::string& fileTable)
{
    host.updateProgress(0, static_cast<std::int64_t>(fileTable.size()));
    host.setProgressText(readingText);
    // The set returned by the clearing is passed on to the listing below, so the folder has to be
    // cleared first.
    const std::unordered_set<std::string> left = clearMediaFolder(state.mediaFolder);
    mediaSource = filebytes::InputFile::open(state.bankPath);
    // Kept beside the open file, so later extraction uses the length that belongs to that file
    // even if state.bankTextLength changes.
    mediaTextLength = state.bankTextLength;
    state.media = bankfile::listMedia(fileTable, state.mediaFolder, left,
                                      [this](int position, int maximum) { host.updateProgress(position, maximum); });
    host.hideProgress();
}

bool ExamBankReader::extractNextMedium()
{
    // The search starts at the front on each call, so a medium has to leave Pending before the
    // next call can get past it.
    const auto pending = std::find_if(state.media.begin(), state.media.end(), [](const bankfile::ExtractedMedium& medium) {
        return medium.status == bankfile::MediumStatus::Pending;
    });
    if (pending == state.media.end()) {
        // With nothing pending the bank need not stay open, and closing it here releases the file.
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

// Example for a question: with finishCount 2, index 3 and failedQuestions[3] equal to 17, both the
// slot and page.bankNumber become 17. In the first pass questionOrder[3] decides instead. A
// pre-test index is its own slot.
std::optional<std::size_t> ExamBankReader::pageSlot(int index, int kind, PageText& page) const
{
    const bool question = kind == questionPage;
    const int last = question ? state.lastQuestion : state.lastPreTestPage;
    if (index < 0 || (!question && kind != preTestPage) || index > last)
        return std::nullopt;
    int number = index;
    if (question) {
        // Positions and bank numbers may come from a results file or a server: both are checked
        // against the tables before they are used.
        if (static_cast<std::size_t>(index) >= examcapacity::questions)
            return std::nullopt;
        number = state.finishCount == 2 ? state.failedQuestions[static_cast<std::size_t>(index)]
                                        : state.questionOrder[static_cast<std::size_t>(index)];
        // Set before the range check on number, so the caller gets the table's entry even when no
        // slot comes of it.
        page.bankNumber = number;
    }
    const std::size_t limit = question ? examcapacity::questions : examcapacity::preTestPages;
    if (number < 0 || static_cast<std::size_t>(number) >= limit)
        return std::nullopt;
    return static_cast<std::size_t>(number);
}

// Being const, this stores nothing: a page not yet kept is decoded again on each call, and a
// notice it gives is shown again.
ExamBankReader::PageText ExamBankReader::getQuestionString(int index, int kind) const
{
    PageText page;
    const std::optional<std::size_t> slot = pageSlot(index, kind, page);
    if (!slot)
        return page;
    const bool question = kind == questionPage;
    page.text = (question ? state.questionDecoded[*slot] : state.preTestDecoded[*slot])
        ? (question ? state.questionTexts[*slot] : state.preTestTexts[*slot])
        : readPage(*slot, question);
    return page;
}

ExamBankReader::PageText ExamBankReader::keepQuestionString(int index, int kind)
{
    PageText page;
    const std::optional<std::size_t> slot = pageSlot(index, kind, page);
    if (!slot)
        return page;
    const bool question = kind == questionPage;
    bool& decoded = question ? state.questionDecoded[*slot] : state.preTestDecoded[*slot];
    std::string& text = question ? state.questionTexts[*slot] : state.preTestTexts[*slot];
    // The flag, not the text, tells whether a page is kept. A page that decoded to "" is therefore
    // not read again, and its notice appears once.
    if (!decoded) {
        text = readPage(*slot, question);
        decoded = true;
    }
    page.text = text;
    return page;
}

std::string ExamBankReader::readPage(std::size_t number, bool question) const
{
    bankfile::Page read = bankfile::readPage(question ? state.questionFileSection : state.preTestFileSection, number,
                                             question ? bankfile::PageKind::Question : bankfile::PageKind::PreTest);
    if (!read.notice.empty())
        host.showPlainMessage(read.notice);
    return std::move(read.text);
}

std::string ExamBankReader::resolveMediaName(const std::string& name)
{
    // A pending medium is extracted before its name is resolved, so a page can ask for it ahead of
    // extractNextMedium's turn.
    if (const auto found = bankfile::findMediaName(state.media, name);
        found && state.media[*found].status == bankfile::MediumStatus::Pending)
        extractListed(state.media[*found]);
    return bankfile::resolveMediaName(state.media, state.mediaFolder, name).value_or("");
}
