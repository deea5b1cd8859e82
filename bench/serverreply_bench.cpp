// The server client receiving a 20 MB reply (a bank's worth of call data) from the test results
// server over loopback: collected chunk by chunk, split, decoded, unscrambled and dispatched,
// against a plain socket reading the same bytes from the same server in the same run.
#include "ratioreporter.h"
#include "serverrequest.h"
#include "serverclient.h"
#include "testresultsserver.h"
#include "tovdlg.h"

#include <QApplication>
#include <QLineEdit>
#include <QTcpSocket>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <random>

namespace {

constexpr std::size_t payloadBytes = std::size_t{15} << 20; // 20 MB in base64

// Pumps the event loop by hand until done() holds, and tests it before the first round, so a
// condition already met costs no event handling. The limit counts rounds, not time: a round with
// nothing pending returns at once, and one with work takes about 5 ms.
bool runUntil(const std::function<bool()>& done)
{
    for (int rounds = 0; !done(); ++rounds) {
        if (rounds > 10'000'000)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

struct Fixture : ServerClient {
    Fixture()
    {
        // Nothing here should show a message; one that does is answered rather than waited on.
        TovDlg::setModalHook([](TovDlg& shown) { shown.ModalCall(shown.DlgOK); });
        // A fixed seed gives the same bank in every run, so results can be compared.
        std::mt19937 random(7);
        std::string bank = "<ovtranbank>";
        // 32 + 0..94 yields the printable ASCII characters from space to tilde, with no control
        // bytes among them.
        while (bank.size() < payloadBytes)
            bank += static_cast<char>(' ' + random() % 95);
        bank += "</ovtranbank>";
        reply = resultsserver::replyBytes(resultsserver::kindReply("pingreceived", "", bank));
        server.on("listcontent", [](const resultsserver::Request&) { return resultsserver::kindReply("pingreceived"); });
        // The handler captures this, so the fixture must stay at one address for as long as the
        // server can answer.
        server.on("pinger", [this](const resultsserver::Request&) {
            resultsserver::Reply raw;
            raw.raw = reply;
            return raw;
        });
        if (!server.listen())
            std::abort();
        comms.cUsername->setText(QStringLiteral("alice"));
        comms.cPassword->setText(QStringLiteral("secret"));
        comms.connectToAddress(server.address("/exam/"));
        // Both benchmarks need the session path, and the first timed call must not start while the
        // connection's own reply is still pending.
        if (!runUntil([this] { return !comms.sessionPath.empty() && !comms.awaitingReply; }))
            std::abort();
    }

    resultsserver::TestResultsServer server;
    std::string reply;
};

Fixture& fixture()
{
    // Never deleted: a static object would be destroyed after main has returned, when the
    // QApplication its widgets depend on is gone.
    static Fixture* const made = new Fixture;
    return *made;
}

void ServerClientReceivesReply(benchmark::State& state)
{
    Fixture& f = fixture();
    for (auto _ : state) {
        f.comms.callName = "pinger";
        f.comms.SendCall();
        if (!runUntil([&f] { return !f.comms.awaitingReply; }))
            state.SkipWithError("the reply did not come");
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * f.reply.size()));
}

void PlainSocketReceivesReply(benchmark::State& state)
{
    Fixture& f = fixture();
    QTcpSocket socket;
    socket.connectToHost(QStringLiteral("127.0.0.1"), f.server.port());
    if (!runUntil([&socket] { return socket.state() == QAbstractSocket::ConnectedState; }))
        state.SkipWithError("no connection");
    // Built once, outside the timed loop. It names the same call and session as the client's, so
    // the server answers through the same handler.
    const std::string request =
        serverrequest::requestBytes({serverrequest::getMethod, f.comms.sessionPath, "pinger", "127.0.0.1", ""});
    for (auto _ : state) {
        socket.write(request.data(), static_cast<qint64>(request.size()));
        std::size_t received = 0;
        // Connected anew in each iteration because the lambda refers to that iteration's received.
        // The disconnect below must come before the counter goes out of scope.
        QObject::connect(&socket, &QTcpSocket::readyRead, &socket,
                         [&socket, &received] { received += static_cast<std::size_t>(socket.readAll().size()); });
        if (!runUntil([&] { return received >= f.reply.size(); }))
            state.SkipWithError("the reply did not come");
        QObject::disconnect(&socket, &QTcpSocket::readyRead, nullptr, nullptr);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * f.reply.size()));
}

BENCHMARK(PlainSocketReceivesReply)->Unit(benchmark::kMillisecond)->Repetitions(bench::repetitions);
BENCHMARK(ServerClientReceivesReply)->Unit(benchmark::kMillisecond)->Repetitions(bench::repetitions);

} // namespace

int main(int argc, char** argv)
{
    // The client's recent addresses and folders go to folders of this run.
    QTemporaryDir config, data;
    // Set before the QApplication is made, since Qt chooses its platform plugin there.
    setenv("ORVANDEL_CONFIG_DIR", config.path().toLocal8Bit().constData(), 1);
    setenv("XDG_DATA_HOME", data.path().toLocal8Bit().constData(), 1);
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication application(argc, argv);
    // The library appends "/repeats:N" to the names, so the 5 here must agree with
    // bench::repetitions.
    return bench::runComparison(argc, argv,
                                {"server reply / plain socket", "ServerClientReceivesReply/repeats:5", "PlainSocketReceivesReply/repeats:5", 2.5},
                                bench::Order::Interleaved);
}
