#pragma once
// The exam program's client of a results and content server ("ovComms", the connection
// window). For now it holds what the exam window asks of it: whether a session is active, the
// answer lists of the pages it sends, its idle time-out and the start of a content record.

#include <QDialog>

#include <array>
#include <cstdint>
#include <functional>
#include <string>

class QTimer;

class TovComms : public QDialog {
    Q_OBJECT
public:
    explicit TovComms(QWidget* mainForm);

    // A server session is active: files handed over by another start wait, and a bank opened
    // meanwhile came from the server.
    bool sessionActive = false;
    // What the server told of the logged-on candidate: the user type (0, 1 or 2; -1 before a
    // log-on), the user data (tag "ccount" + content id: the results of that content) and the
    // service settings (tag ssUseDisplayTags).
    int userType = -1;
    std::string userData;
    std::string serviceSettings;

    // Answer codes and texts of each page (comma-separated), sent as qalist, qanswers, palist
    // and panswers: questions by bank question number, pre-test pages by page number.
    static constexpr std::size_t questionLists = 1000;
    static constexpr std::size_t preTestLists = 100;
    std::array<std::string, questionLists> questionAnswerCodes, questionAnswerTexts;
    std::array<std::string, preTestLists> preTestAnswerCodes, preTestAnswerTexts;

    // Written by marking, by bank question number: the mark each question earned and its highest
    // mark, in hundredths.
    std::array<std::int32_t, questionLists> questionScores{}, questionMaxima{};
    // The texts of the display rules chosen for the results, each "<r>" + text + "</r>", sent as
    // drules.
    std::string displayRuleResults;

    // Written by the test's totals: its lowest and highest mark in hundredths, the highest as a
    // two-decimal text (sent as max) and the percentage as one without "%" (sent as percent).
    std::int32_t testMinimum = 0;
    std::int32_t testMaximum = 0;
    std::string testMaximumText;
    std::string percentText;
    // The categories with their names by slot, and of each slot with marked answers its highest
    // possible total and its percentage base (the highest less the baseline); the earned total is
    // worked out when the result is sent.
    struct CategoryScore {
        std::int32_t highest = 0;
        std::int64_t base = 0;
        std::int64_t earned = 0;
    };
    static constexpr std::size_t categoryLimit = 30;
    int categoryCount = 0;
    std::array<std::string, categoryLimit> categoryNames;
    std::array<CategoryScore, categoryLimit> categoryScores{};

    // The session's idle time-out; restarted (stopped and started) by the exam window's page
    // changes and server actions while it runs.
    QTimer* TimeOutTimer;
    void restartTimeOut();

    // Starts the content record of that id or name. The content list comes with the server
    // session; until then nothing starts.
    void StartContent(const std::string&) {}

    // The live result of a resumed attempt (questionPos, qo5, qo6, the answer lists, stime);
    // empty when there is none.
    std::string liveRecord;
    // The test's and the question's time limits in seconds when the test started (-1: none),
    // from which the results record works out the time used.
    int testTimeGiven = 0;
    int questionTimeGiven = 0;
    // A resumed attempt's pre-test answers rebuilt from liveRecord: true when there was one. The
    // answer lists are rebuilt with the server session; until then only the answer is given.
    bool RestorePageAnswers() { return !liveRecord.empty(); }
    // A resumed attempt's question answers, start time and question list rebuilt from
    // liveRecord; they come with the server session.
    void RestoreQuestionAnswers()
    {
        testTimeGiven = 0;
        questionTimeGiven = 0;
    }

    // Ends the session. Mode 1 stays in the program; mode 2 closes it once the log-off is done
    // (loggedOff tells the exam window the mode). Without a server link the session ends at once.
    virtual void LogOff(int mode);
    // The log-on window shown modally, with empty user name and password.
    void showLogOn();
    // Called with the window once it is on screen modally, so tests log on or cancel without
    // waiting; a hook that leaves it open has it closed. An empty function removes the hook.
    static void setModalHook(std::function<void(TovComms&)> hook);

    // Posts the result so far: "incomplete" while the test runs, "finished" at its end. The
    // result record comes with the server session; until then nothing is posted.
    virtual void SaveResult(const std::string& status) { static_cast<void>(status); }

signals:
    void loggedOff(int mode);
};
