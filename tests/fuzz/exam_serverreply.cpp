// Reply bytes from a results server, cut into chunks of the input's choosing, through the server
// client: collecting, splitting, the identity checks and the dispatch by kind (the log-on replies
// included, which take the session's data), with the exam window idle or in a test. Whatever
// comes, nothing crashes and the collector never holds more than its limit.
//
// The input: the exam window's state (one byte, whose high bit shows each message the replies
// bring; else they all arrive while one is on screen, which turns the others away, and up to
// 2 MB of replies are fed), how often the reply is repeated (two bytes), the collector's limit
// (one byte: 256 bytes times a power of two), then the chunk sizes up to a NUL (each byte times
// 16; 0 is an empty read event), then the reply. The first content the replies list is then
// started, and the reply delivered once more to answer the start.
#include "chunktransport.h"
#include "fuzzapplication.h"
#include "fuzzinput.h"
#include "serverclient.h"
#include "tagtext.h"
#include "tovdlg.h"
#include "tovverification.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

#include <algorithm>
#include <cstdlib>
#include <memory>

namespace {

constexpr std::size_t mostStreamed = std::size_t{2} << 20;
// Each message shown is a modal dialog of its own: a few hundred at most in one input.
constexpr std::size_t mostStreamedShown = std::size_t{16} << 10;
constexpr int mostRepeats = 10'000;
constexpr std::size_t mostReadEvents = 20'000;
constexpr std::size_t mostRecords = 2000;
constexpr std::string_view listedPrefix = "buildServerMenus ";
constexpr std::string_view openedPrefix = "openBank ";

void answerMessages()
{
    TovDlg::setModalHook([](TovDlg& dialog) { dialog.ModalCall(dialog.DlgOK); });
}

struct Client : ServerClient {
    Client() { answerMessages(); }
};

Client& client()
{
    // The client keeps its recent addresses and folders there, not in the user's own.
    setenv("ORVANDEL_CONFIG_DIR", fuzzing::freshFolder("config").c_str(), 1);
    setenv("XDG_DATA_HOME", fuzzing::freshFolder("data").c_str(), 1);
    fuzzing::startApplication();
    static Client* const made = new Client;
    return *made;
}

// The content the replies listed: the first record's id started, then the reply once more, so
// that a grant in it stores and opens its test. A start is refused, or opens a file of the
// content folder itself, never one elsewhere.
void startListedContent(Client& rig, ChunkTransport& transport, std::string_view reply)
{
    const auto list = std::find_if(rig.window.calls.rbegin(), rig.window.calls.rend(),
                                   [](const std::string& call) { return call.starts_with(listedPrefix); });
    if (list == rig.window.calls.rend())
        return;
    const std::string_view records = std::string_view(*list).substr(listedPrefix.size());
    std::size_t at = 0;
    while (rig.window.records.size() < mostRecords)
        if (const std::optional<std::string_view> record = nextElement(records, "ovCRec", at))
            rig.window.records.emplace_back(*record);
        else
            break;
    if (rig.window.records.empty())
        return;
    rig.window.calls.clear();
    TovVerification::setModalHook([](TovVerification& form) {
        form.verUsername->setText(QStringLiteral("boss"));
        form.verEnterB->click();
    });
    rig.comms.StartContent(getTag(rig.window.records.front(), "id"));
    transport.deliver(reply);
    rig.comms.ConnectionReadTimeOut();
    const std::string& folder = rig.session.commonContentFolder;
    for (const std::string& call : rig.window.calls) {
        if (!call.starts_with(openedPrefix))
            continue;
        const std::string_view path = std::string_view(call).substr(openedPrefix.size());
        fuzzing::require(path.starts_with(folder) && path.find('/', folder.size()) == std::string_view::npos
                             && path.substr(folder.size()).starts_with("Server") && path.find("..") == std::string_view::npos,
                         "a started test is a file of the content folder");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzzing::Input input(data, size);
    Client& rig = client();
    TovComms& comms = rig.comms;
    const std::uint8_t first = input.byte();
    rig.window.state = static_cast<RunPhase>(first % 6);
    const bool messagesShown = (first & 0x80) != 0;
    const int repeats = 1 + ((input.byte() << 8) | input.byte()) % mostRepeats;
    const std::size_t limit = std::size_t{256} << (input.byte() % 15);
    const std::string_view sizes = input.part();
    const std::string_view reply = input.rest();

    auto made = std::make_unique<ChunkTransport>(1 << 20);
    ChunkTransport& transport = *made;
    comms.setTransport(std::move(made));
    comms.ResetConnection();
    comms.collector = ReplyCollector(limit);
    comms.connectToAddress("exams.example.org/exam/");
    transport.accept();

    std::string stream;
    for (int i = 0; i < repeats && stream.size() + reply.size() <= (messagesShown ? mostStreamedShown : mostStreamed); ++i)
        stream += reply;
    const auto feed = [&] {
        std::size_t from = 0;
        for (std::size_t event = 0; event < mostReadEvents && (event == 0 || from < stream.size()); ++event) {
            const std::size_t chunk =
                sizes.empty() ? stream.size() : std::size_t{static_cast<unsigned char>(sizes[event % sizes.size()])} * 16;
            transport.deliver(std::string_view(stream).substr(std::min(from, stream.size()), chunk));
            from += chunk;
            fuzzing::require(comms.collector.replySize() <= limit, "a reply never holds more than the limit");
        }
        comms.ConnectionReadTimeOut();
        fuzzing::require(comms.collector.replySize() == 0, "the reply timer takes all that came");
    };
    if (messagesShown) {
        feed();
    } else {
        TovDlg::setModalHook([&feed](TovDlg&) { feed(); });
        rig.dialog.showMessageBox("on screen", TovDlg::modeOk, TovDlg::defaultYes);
        answerMessages();
    }
    startListedContent(rig, transport, reply);
    rig.window.calls.clear();
    rig.window.records.clear();
    return 0;
}
