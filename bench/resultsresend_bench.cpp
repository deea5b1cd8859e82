// Ten thousand pending results sent again after a reconnection: the cache read, reconciled and
// sent one result at a time, each acknowledgement journalled, against posting the same records
// one at a time over the same loopback connection without the cache, in the same run.
#include "ovfile.h"
#include "ratioreporter.h"
#include "serverclient.h"
#include "testresultsserver.h"
#include "tovdlg.h"

#include <QApplication>
#include <QLineEdit>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <functional>
#include <vector>

namespace {

constexpr int resultCount = 10'000;

// Turns the event loop until done holds, and returns at once if it already does. The limit counts
// rounds, not time: processEvents returns as soon as nothing is pending, so a round can be far
// shorter than its 5 ms.
bool runUntil(const std::function<bool()>& done)
{
    for (int rounds = 0; !done(); ++rounds) {
        if (rounds > 10'000'000)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

// A record of the size a short test gives, for result n.
std::string record(int n)
{
    // Twenty answers, the same in each record; only the ruid, r0 to r9999, tells the records
    // apart.
    std::string answers;
    for (int q = 0; q < 20; ++q)
        answers += "<s" + std::to_string(q) + "><a>1</a><a>0</a><a>Paris</a></s" + std::to_string(q) + ">";
    return "<ovdata><contentid>c1</contentid><qlist>[0,1,2]</qlist><stime>20260305140000</stime><max>20.00</max>"
           "<etime>20260305143009</etime><status>finished</status><qanswers>"
        + answers + "</qanswers><total>12.00</total><percent>60.00</percent><method>exam</method><ruid>r"
        + std::to_string(n) + "</ruid></ovdata>";
}

struct Fixture : ServerClient {
    Fixture()
    {
        // Nobody is there to press a button, so a dialog that reaches the hook is answered with
        // its DlgOK.
        TovDlg::setModalHook([](TovDlg& shown) { shown.ModalCall(shown.DlgOK); });
        resultsserver::SessionScript script;
        // The id u1 has to agree with the userID in cacheText, the name of the cache file and the
        // id logOn waits for.
        script.accounts.push_back({"alice", "secret", "Alice", "u1", "0", "", ""});
        server.play(script);
        server.keepResults();
        if (!server.listen() || !folder.isValid())
            std::abort();
        // The closing slash is needed because the file name is appended directly.
        session.resultsFolder = folder.path().toStdString() + "/";
        cacheText = "<userID>u1</userID> ";
        for (int n = 0; n < resultCount; ++n) {
            records.push_back(record(n));
            // The tag carries the same id as the record's ruid: record 7 stands in ovresultr7. The
            // cache and the baseline thus hold identical record texts.
            cacheText += "<ovresultr" + std::to_string(n) + ">" + records.back() + "</ovresultr" + std::to_string(n) + "> ";
        }
    }

    void logOn()
    {
        comms.ResetConnection();
        comms.cUsername->setText(QStringLiteral("alice"));
        comms.cPassword->setText(QStringLiteral("secret"));
        comms.connectToAddress(server.address("/exam/"));
        // Waiting for pendingResults to empty puts the whole resending inside this call, and so
        // inside the time of the benchmark that fills the cache.
        if (!runUntil([this] { return session.userId == "u1" && !comms.awaitingReply && session.pendingResults.empty(); }))
            std::abort();
    }

    resultsserver::TestResultsServer server;
    QTemporaryDir folder;
    std::vector<std::string> records;
    std::string cacheText;
};

Fixture& fixture()
{
    // Made on first use, when main's QApplication exists, and not deleted, so that its destructors
    // do not run after the application is gone.
    static Fixture* const made = new Fixture;
    return *made;
}

void PendingResultsSentAfterReconnection(benchmark::State& state)
{
    Fixture& f = fixture();
    for (auto _ : state) {
        state.PauseTiming();
        // Each iteration starts from a full cache of 10,000 results, written while the clock is
        // stopped.
        if (!saveOvFile(f.cacheText, f.session.resultsFolder + "u1.ovc"))
            state.SkipWithError("the cache could not be written");
        state.ResumeTiming();
        f.logOn();
        if (f.server.results.size() != resultCount)
            state.SkipWithError("results lost");
        state.PauseTiming();
        // The server is shared by both benchmarks and iterations; results left here would add to
        // the next count, which must be exactly 10,000.
        f.server.results.clear();
        state.ResumeTiming();
    }
}

void SameRecordsPostedWithoutTheCache(benchmark::State& state)
{
    Fixture& f = fixture();
    for (auto _ : state) {
        // The log-on is timed here too, as it is on the other side.
        f.logOn();
        for (const std::string& posted : f.records) {
            f.comms.callMethod = "POST ";
            f.comms.callName = "saveoldresult";
            f.comms.callData = posted;
            f.comms.SendCall();
            // The next record waits for this reply, so one call is under way at a time.
            if (!runUntil([&f] { return !f.comms.awaitingReply; }))
                state.SkipWithError("no acknowledgement");
        }
        state.PauseTiming();
        f.server.results.clear();
        state.ResumeTiming();
    }
}

BENCHMARK(SameRecordsPostedWithoutTheCache)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(PendingResultsSentAfterReconnection)->Unit(benchmark::kMillisecond)->Iterations(2);

} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir config, data;
    // The environment is set before QApplication is made, since Qt chooses its platform plugin
    // then. The folders are declared before the application and so outlive it.
    setenv("ORVANDEL_CONFIG_DIR", config.path().toLocal8Bit().constData(), 1);
    setenv("XDG_DATA_HOME", data.path().toLocal8Bit().constData(), 1);
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication application(argc, argv);
    // With no clock named, the comparison reads the time that passed, so waits for replies count
    // on both sides; a baseline of 1500 ms would allow 3000 ms.
    return bench::runComparison(argc, argv,
                                {"pending results resent / posted", "PendingResultsSentAfterReconnection/iterations:2",
                                 "SameRecordsPostedWithoutTheCache/iterations:2", 2.0});
}
