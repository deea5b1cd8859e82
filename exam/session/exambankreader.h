#pragma once
// The exam program's reading of a question bank (bankPath of the exam state): the header, the
// text part with its decoded file table and settings, the media extracted into the media
// folder, each page decoded on first use and kept, and the media names of pages mapped to the
// extracted files. The bank file library does the reading; this keeps the exam state, shows the
// messages through the host and reports progress on its bar.
//
// A bank is outside input: a damaged one gives messages and no bank, never a crash, and names
// from it never lead out of the media folder.

#include "bankreader.h"
#include "examstate.h"
#include "filestream.h"

#include <cstdint>
#include <optional>
#include <string>

// What the reader uses of the exam window.
class BankReaderHost {
public:
    virtual ~BankReaderHost() = default;
    // A plain message box.
    virtual void showPlainMessage(const std::string& text) = 0;
    // The spoken message "x" + n, then language text n as a notice (modeless, OK).
    virtual void showNotice(int n) = 0;
    // The progress strip's bar: the maximum, then the position; its text, language text n; hidden.
    virtual void updateProgress(std::int64_t position, std::int64_t maximum) = 0;
    virtual void setProgressText(int n) = 0;
    virtual void hideProgress() = 0;
};

class ExamBankReader {
public:
    ExamBankReader(ExamState& state, BankReaderHost& host) : state(state), host(host) {}

    // Opens bankPath, checks its header and sets bankTextLength. False, after the notice 79,
    // when the length field is missing, not positive or no number; the file is then closed.
    bool readBankHeader();

    // Reads the text part of the file readBankHeader left open and closes it: sets settingsText,
    // questionFileSection and preTestFileSection (section names by serverBank) and returns the
    // decoded file table; "" after its message when the bank has no file table or ends inside
    // its text part. Callers give up on a result shorter than 5 characters.
    std::string readInStrings();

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
    // pass), or a pre-test page by its number; decoded on first use. With keep, the decoded text
    // stays and is returned from then on, with the answers stored into it meanwhile.
    PageText getQuestionString(int index, int kind, bool keep);

    // The extracted file of a media name used in a page; "0" (no file) stays "0". A name that no
    // medium of the bank has is not found: "".
    std::string resolveMediaName(const std::string& name);

private:
    void extractListed(bankfile::ExtractedMedium& medium);

    ExamState& state;
    BankReaderHost& host;
    std::optional<filebytes::InputFile> bankFile; // open from readBankHeader to readInStrings
    bankfile::Header header;
    // The bank of the listed media, and its L.
    std::optional<filebytes::InputFile> mediaSource;
    std::int32_t mediaTextLength = 0;
};
