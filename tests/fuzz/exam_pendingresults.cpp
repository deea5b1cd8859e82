// A candidate's pending-results cache and the server's live results and live record, through the
// server client and a test run: the cache read at log-on, reconciled and sent, a resumed
// attempt's answers and pages rebuilt from the live record, and the next record built from them. Whatever comes,
// nothing crashes, every entry kept is one of the cache's own, the record built keeps the status
// it was given, a time stamp and the attempt's id, and the next log-on reads the cache back whole.
//
// The input, in parts separated by NUL bytes: the user id, the live results, the cache file's
// text, the media cache's text, the live record, a page text; then the last pre-test page (one
// byte, counted from -1), then the bank question numbers presented (one byte each, the rest).
#include "chunktransport.h"
#include "fuzzapplication.h"
#include "fuzzinput.h"
#include "ovfile.h"
#include "resultcachefiles.h"
#include "serverclient.h"
#include "tagtext.h"
#include "tovdlg.h"

#include <QApplication>
#include <QWidget>

#include <algorithm>
#include <cstdlib>

namespace {

constexpr std::size_t mostPresented = 1000;

struct PendingClient : ServerClient {
    PendingClient() { TovDlg::setModalHook([](TovDlg& dialog) { dialog.ModalCall(dialog.DlgOK); }); }
};

PendingClient& pendingClient()
{
    setenv("ORVANDEL_CONFIG_DIR", fuzzing::freshFolder("config").c_str(), 1);
    setenv("XDG_DATA_HOME", fuzzing::freshFolder("data").c_str(), 1);
    fuzzing::startApplication();
    static PendingClient* const made = new PendingClient;
    return *made;
}

// The entry stands in the cache as it is, or stood there without a result id and was given one.
std::string withoutIdMarkers(std::string text)
{
    for (const std::string_view marker : {"<ruid>", "</ruid>"})
        for (std::size_t at = text.find(marker); at != std::string::npos; at = text.find(marker, at))
            text.erase(at, marker.size());
    return text;
}

// One of the cache's own: under its own name; named after the id its record holds, the record as
// cached; or, its id unreadable, the record as cached without its id element's markers and with
// the id given to it.
bool isCachedEntry(const std::string& cache, const PendingEntries::Entry& entry)
{
    if (cache.find("<" + entry.name + ">") != std::string::npos || cache.find(entry.value) != std::string::npos)
        return true;
    const std::string given = "<ruid>" + entry.name.substr(std::string_view("ovresult").size()) + "</ruid>";
    const std::size_t at = entry.value.find(given);
    if (at == std::string::npos)
        return false;
    std::string without = entry.value;
    without.erase(at, given.size());
    return withoutIdMarkers(cache).find(without) != std::string::npos;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzzing::Input input(data, size);
    PendingClient& rig = pendingClient();
    TovComms& comms = rig.comms;
    ServerSession& session = rig.session;
    const std::string userId(input.part());
    const std::string liveResults(input.part());
    const std::string cache(input.part());
    const std::string media(input.part());
    const std::string liveRecord(input.part());
    const std::string page(input.part());
    // As many pre-test pages as a run holds at most.
    const int lastPreTestPage = std::min(static_cast<int>(input.byte()), static_cast<int>(examcapacity::preTestPages)) - 1;
    std::vector<int> presented;
    for (const char number : input.rest().substr(0, mostPresented))
        presented.push_back(static_cast<unsigned char>(number));

    comms.setTransport(std::make_unique<ChunkTransport>(1 << 20));
    comms.ResetConnection();
    comms.connectToAddress("exams.example.org/exam/");
    session.resultsFolder = fuzzing::freshFolder("results") + "/";
    session.userId = userId;
    session.liveResults = liveResults;
    const resultcache::Files files = resultcache::filesOf(session.resultsFolder, userId);
    saveOvFile(cache, files.results);
    saveOvFile(media, files.media);
    comms.LoadPendingResults();
    for (const PendingEntries::Entry& entry : session.pendingResults)
        fuzzing::require(entry.name.starts_with("ovresult") && isCachedEntry(cache, entry), "every entry kept is one of the cache's own");

    ExamState& run = rig.runState();
    run.resetTestState();
    run.preTestDecoded.fill(false);
    run.lastPreTestPage = lastPreTestPage;
    for (int p = 0; p <= lastPreTestPage; ++p) {
        run.preTestTexts[static_cast<std::size_t>(p)] = page;
        run.preTestDecoded[static_cast<std::size_t>(p)] = true;
    }
    run.lastQuestion = static_cast<int>(presented.size()) - 1;
    for (std::size_t position = 0; position < presented.size(); ++position) {
        const auto number = static_cast<std::size_t>(presented[position]);
        run.questionOrder[position] = presented[position];
        run.questionTexts[number] = page;
        run.questionDecoded[number] = true;
    }
    rig.run.restorePreTestAnswers(liveRecord);
    rig.run.restoreQuestionAnswers(liveRecord);
    rig.window.state = RunPhase::test;
    rig.saveResult("incomplete");
    const std::string record = session.pendingResults.find(session.pendingResults.nameOf(session.resultId))->value;
    fuzzing::require(getTag(record, "status") == "incomplete" && record.find("<status>", record.find("</status>")) == std::string::npos,
                     "no answer taken from the live record adds a status");
    const std::string startTime = getTag(record, "stime");
    fuzzing::require(startTime.size() == 14 && startTime.find_first_not_of("0123456789") == std::string::npos,
                     "the start time is a time stamp");
    fuzzing::require(!session.resultId.empty() && getTag(record, "ruid") == session.resultId, "the record carries the attempt's id");

    // The next log-on of the same candidate reads the cache back as it was written: no entry lost,
    // none invented.
    if (userId.empty())
        return 0;
    std::vector<std::string> written;
    for (const PendingEntries::Entry& entry : session.pendingResults)
        written.push_back(entry.name);
    comms.ResetConnection();
    session.userId = userId;
    comms.LoadPendingResults();
    std::vector<std::string> read;
    for (const PendingEntries::Entry& entry : session.pendingResults)
        read.push_back(entry.name);
    fuzzing::require(read == written, "the candidate's cache is read back whole at the next log-on");
    rig.window.calls.clear();
    return 0;
}
