#pragma once
// The state of a test run: the test in progress, the open bank with its sections, media and
// decoded pages, the presented order, time limits, results, language texts and the work folders.
// A TestSession owns one; the exam window reaches it only through the session.

#include "attemptstate.h"
#include "bankmedia.h"
#include "examcapacity.h"
#include "indexedtext.h"
#include "runphase.h"
#include "textlist.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>


// The name of the standalone work copy of a carried bank in the media folder; no other file
// takes the part before its extension.
inline constexpr const char* standaloneWorkCopyName = "ovdft56";
inline constexpr const char* standaloneWorkCopy = "ovdft56.ovb";

struct ExamState {
    ExamState() { resetTestState(); }
    // The page lists view bankText: a copy would view another's.
    ExamState(const ExamState&) = delete;
    ExamState& operator=(const ExamState&) = delete;

    RunPhase phase = RunPhase::idle;
    bool standaloneProgram = false; // the program carries its own bank and language texts
    bool isContentList = false;
    bool serverBank = false;        // the server's section names are read
    bool shuffleChoices = false;
    bool resultsSavingAvailable = true;
    bool autoPlay = true;
    bool paused = false;
    bool controlsLive = false;
    bool pageShown = false;
    bool startTestRequested = false;
    std::string pendingAction;
    std::string pendingBankPath;
    std::string currentServerAction;

    // The open bank and its pages.
    std::string bankPath;
    std::int32_t bankTextLength = 0;
    std::string mediaListText;
    IndexedText settingsText; // looked up on every page: indexed
    std::shared_ptr<const std::string> bankText; // the text part, as the bank library read it
    std::string_view questionFileSection; // within bankText
    std::string_view preTestFileSection;  // within bankText
    std::vector<bankfile::ExtractedMedium> media; // mediaNames and mediaFileNames, in table order
    std::array<std::string, examcapacity::questions> questionTexts;
    std::array<bool, examcapacity::questions> questionDecoded{};
    std::array<std::string, examcapacity::preTestPages> preTestTexts;
    std::array<bool, examcapacity::preTestPages> preTestDecoded{};
    std::array<int, examcapacity::questions> questionOrder{};
    TextList questionCategories; // by bank number, as many as the settings list
    std::array<int, examcapacity::questions> failedQuestions{};
    int failedCount = 0;
    int finishCount = 0;
    int currentPage = -1;
    int lastQuestion = 0;
    int lastPreTestPage = 0;
    std::string currentPageText;
    std::array<std::string, examcapacity::questions> pageFeedbackTexts;
    std::array<bool, examcapacity::questions> unansweredPages{};

    // Time limits: seconds left, -1 when there is none.
    int testSecondsLeft = -1;
    int questionSecondsLeft = -1;

    // The attempt's answer lists, marks, totals and times, for its results records.
    AttemptState attempt;

    // Results: lines of at most resultsLines each.
    std::vector<std::string> resultsLines, correctLines, incorrectLines;
    int resultsView = 0;
    // Where the eight placeholders of the summary entries start among resultsLines (none for a
    // survey, or before a finish wrote them).
    std::optional<std::size_t> summaryPlaceholder;
    std::string cdResultsFolder;

    // Language and look.
    std::string languageName = "English (UK)";
    std::vector<std::string> languageText; // by number, as long as the highest number read
    std::array<std::string, examcapacity::hintTexts> hintTexts;
    std::string fontName = "Tahoma";
    int fontSize = 8;
    int languageCharset = 1;
    int pageCharset = 1;

    // Work folders (each ending in "/") and recent files.
    std::string mediaFolder;
    std::string photoFolder;
    std::string secondPhotoFolder;
    std::array<std::string, examcapacity::recentFiles> recentBanks, recentResults;

    // Returns every field of the test in progress to its idle value (the window's resetTest
    // does this and frees what it shows).
    void resetTestState();
    // The attempt's answers, marks and times gone.
    void forgetAttempt();

    // Language text n; "" for a number the language did not give.
    const std::string& text(int n) const;
    // Keeps language text n; numbers outside the texts' range are ignored.
    void setText(int n, std::string text);
};
