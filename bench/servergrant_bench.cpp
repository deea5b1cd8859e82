// The memory the server client takes to accept a 200 MB reply: a grant of a 150 MB test, in the
// socket's 4 MB reads, collected, read, stored and opened, as the system counts the process's
// memory. Its peak over what the process held before, against the reply's size.
#include "chunktransport.h"
#include "memoryfolder.h"
#include "ratioreporter.h"
#include "residentmemory.h"
#include "serverclient.h"
#include "testresultsserver.h"
#include "tovdlg.h"

#include <QApplication>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

constexpr std::size_t testBytes = std::size_t{150} << 20; // 200 MB in base64
constexpr std::size_t readBytes = std::size_t{4} << 20;   // what the socket holds for one read
constexpr double goal = 1.25;
constexpr double megabyte = 1 << 20;

std::string grantOfATest()
{
    std::string test = "00000000000000000100"; // a bank's header, as far as the start looks at it
    test.reserve(testBytes);
    while (test.size() < testBytes)
        test += static_cast<char>(test.size() * 7 % 251);
    return resultsserver::messageBytes(
        {"permissiongranted", true, {}, "<contentid>t1</contentid><ovtranbank>" + test + "</ovtranbank>", true, true});
}

} // namespace

int main(int argc, char** argv)
{
    // The client's recent addresses and folders go to folders of this run.
    QTemporaryDir config, data, content(memoryFolder());
    setenv("ORVANDEL_CONFIG_DIR", config.path().toLocal8Bit().constData(), 1);
    setenv("XDG_DATA_HOME", data.path().toLocal8Bit().constData(), 1);
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication application(argc, argv);
    TovDlg::setModalHook([](TovDlg& shown) { shown.ModalCall(shown.DlgOK); });

    ServerClient client;
    client.session.commonContentFolder = client.session.userContentFolder = content.path().toStdString() + "/";
    client.window.records = {"<id>t1</id><activepackage>1</activepackage><maxattempts>0</maxattempts>"};
    auto made = std::make_unique<ChunkTransport>(readBytes);
    ChunkTransport& transport = *made;
    client.comms.setTransport(std::move(made));
    client.comms.connectToAddress("exams.example.org/exam/");
    transport.accept();
    client.comms.StartContent("t1");
    const std::string grant = grantOfATest();

    const std::optional<std::size_t> resting = bench::residentBytes();
    if (!resting || !bench::restartResidentPeak()) {
        std::puts("the process's memory cannot be counted here");
        return 0;
    }
    for (std::size_t at = 0; at < grant.size(); at += readBytes)
        transport.deliver(std::string_view(grant).substr(at, readBytes));
    const std::optional<std::size_t> peak = bench::residentPeakBytes();

    const std::string opened = "openBank " + client.session.commonContentFolder + "Servert1_1";
    if (!peak || std::find(client.window.calls.begin(), client.window.calls.end(), opened) == client.window.calls.end()) {
        std::puts("the test was not accepted");
        return 1;
    }
    bench::printResult("200 MB reply held (MB)", static_cast<double>(*peak - *resting) / megabyte,
                       static_cast<double>(grant.size()) / megabyte, goal);
    return 0;
}
