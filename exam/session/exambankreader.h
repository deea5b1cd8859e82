#pragma once
// The test run's question bank (bankPath of the run's state): the header and text part with its
// decoded file table and settings, the media extracted into the media folder, each page decoded
// on first use and kept, and the media names of pages mapped to the extracted files. The bank
// file library does all reading of the format; this keeps the run's state and reports progress
// through the host.
//
// A bank is outside input: a damaged one gives messages and no bank, never a crash, and names
// from it never lead out of the media folder.

#include "bankreader.h"
#include "examstate.h"
#include "filestream.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// What the reader uses of the exam window.
class BankReaderHost {
public:
    virtual ~BankReaderHost() = default;
    // A plain message box.
    virtual void showPlainMessage(const std::string& text) = 0;
    // The progress strip's bar: the maximum, then the position; its text, language text n; hidden.
    virtual void updateProgress(std::int64_t position, std::int64_t maximum) = 0;
    virtual void setProgressText(int n) = 0;
    virtual void hideProgress() = 0;
};

class ExamBankReader {
public:
    ExamBankReader(ExamState& state, BankReaderHost& host) : state(state), host(host) {}

    // What reading the text part came to.
    struct BankText {
        bool hasLength = false; // false: refused for want of a length field (missing, not positive, no number)
        std::string fileTable;  // decoded; "" when refused; callers give up below 5 characters
        // Plain messages to show, in order: the header's warning, the decoding notices, the refusal.
        std::vector<std::string> messages;
        // A language notice that is all the candidate reads of a refusal (0: none).
        int notice = 0;
    };
    // Reads the header and text part of bankPath through bankfile::openBank: sets bankTextLength,
    // bankText, and, when the bank is not refused, settingsText and the page lists (section
    // names by serverBank).
    BankText readText();

    // Empties the media folder (keeping the standalone work copy) and extracts every medium of
    // the decoded file table into it, as "R" + k + its extension.
    void extractMedia(const std::string& fileTable);

    // As extractMedia, but each medium is only listed, and taken out of the bank as the bank is
    // now (kept open, so a bank replaced or deleted meanwhile makes no difference) when a page
    // first asks for it through resolveMediaName, or by extractNextMedium meanwhile.
    void listMedia(const std::string& fileTable);

    // Extracts the first listed medium not extracted yet; false when none is left.
    bool extractNextMedium();

    // Kinds of getQuestionString.
    static constexpr int questionPage = 0;
    static constexpr int preTestPage = 1;

    struct PageText {
        std::string text;    // "" when there is no such page or it does not decode
        int bankNumber = -1; // of a question page: its bank question number
    };
    // A question page by its position in the presented order (failedQuestions in the second
    // pass), or a pre-test page by its number: as kept, or else decoded from the bank.
    PageText getQuestionString(int index, int kind) const;
    // As getQuestionString, and the text kept: it is returned from then on, with the answers
    // stored into it meanwhile.
    PageText keepQuestionString(int index, int kind);

    // The extracted file of a media name used in a page; "0" (no file) stays "0". A name that no
    // medium of the bank has is not found: "".
    std::string resolveMediaName(const std::string& name);

private:
    void extractListed(bankfile::ExtractedMedium& medium);
    // Where the page of getQuestionString lies in the run's page tables (its bank number set for
    // a question); none for a page out of range.
    std::optional<std::size_t> pageSlot(int index, int kind, PageText& page) const;
    // Page number of the question or pre-test section decoded from the bank; its notice shown.
    std::string readPage(std::size_t number, bool question) const;

    ExamState& state;
    BankReaderHost& host;
    // The bank of the listed media, and its L.
    std::optional<filebytes::InputFile> mediaSource;
    std::int32_t mediaTextLength = 0;
};
