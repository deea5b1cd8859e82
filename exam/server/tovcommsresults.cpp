// The server client's side of the results: the session builds, caches and acknowledges them; the
// client posts what it returns and tells the candidate how the results fare.
#include "tovcomms.h"

#include "commstexts.h"
#include "mainwindowservices.h"
#include "serverclientwindow.h"
#include "tagtext.h"
#include "tovdlg.h"

#include <QTimer>

#include <algorithm>
#include <utility>

bool TovComms::loggedOn() const
{
    return sessionActive;
}

// Runs only from RunPhase::test up to, but not including, RunPhase::resultsShown, so it relies on
// the order of the RunPhase enumerators. A status other than "finished" is only kept and
// performed: the warning clock, the warning flag and the window's resultsKept are left alone.
void TovComms::SaveResult(const std::string& status, const TakenAttempt& attempt)
{
    const RunPhase phase = window.phase();
    if (phase < RunPhase::test || phase >= RunPhase::resultsShown)
        return;
    if (status != "finished") {
        perform(serverSession.keepResult(status, attempt));
        return;
    }
    window.resultsKept();
    // With the server in trouble the candidate hears that the results are on their way, and
    // then whether they arrived or stay here: never that they arrived before a reply says so.
    const bool inTrouble = WarningTimerG->isActive() || serverSession.warningShown;
    // These two lines clear both signs that inTrouble is made from, so it has to be read before
    // them; read later, it would be false even with a warning running.
    WarningTimerG->stop();
    serverSession.warningShown = false;
    perform(serverSession.keepResult(status, attempt, inTrouble));
    if (inTrouble)
        dialog.showLanguageMessage(commstexts::resultsBeingSent, TovDlg::modeNotice, TovDlg::defaultYes);
    // A reply that does not come is told as surely as a connection that fails.
    startWarning();
}

void TovComms::SendResultMedia(const std::string& media, bool keepPending)
{
    perform(serverSession.keepMedia(media, keepPending));
}

// Carries out what the session decided, in a fixed order: clocks, then posts and a retry, then
// log-off or session end, and the note last. An empty or zero member of the step means there is
// nothing to do for it.
void TovComms::perform(ServerSession::Step step)
{
    if (!step.cacheFailure.empty())
        dialog.showMessageBox(mainWindow().messageText(commstexts::cacheNotWritten) + "\r\n\r\n" + step.cacheFailure,
                              TovDlg::modeOk, TovDlg::defaultYes);
    // Stops come before starts, so a clock named in both lists ends up running, with its interval
    // begun anew.
    for (const ServerSession::Clock clock : step.stopClocks)
        timerOf(clock)->stop();
    for (const ServerSession::Clock clock : step.startClocks)
        timerOf(clock)->start();
    if (step.startOver)
        closeNotes(NoteScope::start);
    // The call fields hold one call at a time, so each post goes to SendCall before the next
    // overwrites them.
    for (ServerSession::Post& post : step.posts) {
        callMethod = std::move(post.method);
        callName = std::move(post.name);
        callData = std::move(post.data);
        SendCall();
    }
    // Sends the call fields as they stand, without setting them.
    if (step.retryCall)
        SendCall();
    if (step.enableStart)
        window.reenableStart();
    // LogOff puts its own call in the call fields and enters perform again with a step of its own,
    // so posts and a retry must be done by now. It returns at once when a log-off is already under
    // way; the test is reset here even then.
    if (step.logOff) {
        window.resetTest();
        LogOff(1);
    }
    if (step.endSession)
        ResetConnection();
    // A caller that shows the note itself, as CallTimerCall does, sets it to 0 first.
    if (step.note != 0)
        dialog.showLanguageMessage(step.note, TovDlg::modeOk, TovDlg::defaultYes);
}

QTimer* TovComms::timerOf(ServerSession::Clock clock) const
{
    switch (clock) {
    case ServerSession::Clock::ping:
        return PingTimer;
    case ServerSession::Clock::warning:
        return WarningTimerG;
    case ServerSession::Clock::startReply:
        return startReplyTimer;
    case ServerSession::Clock::approval:
        return approvalTimer;
    case ServerSession::Clock::connecting:
        return CallTimer;
    case ServerSession::Clock::loggingOff:
        return DisconnectTimer;
    }
    // Reached only by a value without a case above: a new Clock enumerator left out of the switch
    // would drive the ping timer.
    return PingTimer;
}

// --- Acknowledgements ---

void TovComms::addResultReplies()
{
    replies.add("resultreceived", [this](const servermessage::Message& message) { resultReceived(message.text); });
    replies.add("oldresultreceived", [this](const servermessage::Message& message) { oldResultReceived(message.text); });
    replies.add("filereceived", [this](const servermessage::Message&) { perform(serverSession.fileReceived()); });
}

void TovComms::resultReceived(const std::string& text)
{
    ServerSession::Step step = serverSession.resultReceived(text);
    const bool receivedAfterAll = step.receivedAfterAll;
    perform(std::move(step));
    if (receivedAfterAll) {
        // Comes after perform, so it also stops a warning clock that the step itself started.
        WarningTimerG->stop();
        dialog.showLanguageMessage(commstexts::resultsReceivedAfterAll, TovDlg::modeOk, TovDlg::defaultYes);
    }
}

void TovComms::oldResultReceived(const std::string& text)
{
    ServerSession::Step step = serverSession.oldResultReceived(text);
    // Taken out before the step is moved into perform, because the message below still needs the
    // id.
    const std::optional<std::string> contentId = std::move(step.earlierResultOf);
    perform(std::move(step));
    if (contentId) {
        const std::vector<std::string>& records = window.contentRecords();
        if (const auto record = std::find_if(records.begin(), records.end(),
                                             [&contentId](const std::string& r) { return getTag(r, "id") == *contentId; });
            record != records.end())
            dialog.showMessageBox(mainWindow().messageText(commstexts::earlierResultsReceived) + " " + getTag(*record, "name"),
                                  TovDlg::modeOk, TovDlg::defaultYes);
    }
    // Runs even when the reply named no content or no record matches its id, so the session is
    // asked for pending results after each such acknowledgement.
    SendPendingResults();
}

// --- Log-on ---

void TovComms::LoadPendingResults()
{
    perform(serverSession.loadPendingResults());
}

void TovComms::SendPendingResults()
{
    perform(serverSession.sendPendingResults());
}
