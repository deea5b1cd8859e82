// Reply bytes from a results server, cut into reads of the input's choosing, through the server
// client: collecting, splitting, the identity checks and the dispatch by kind (the log-on replies
// included, which take the session's data), with the exam window idle or in a test. They come
// after the redirect that answers the first request, whose body (a blank line and an end tag in
// it, announced by its length or in chunks) holds no reply. Whatever comes, nothing crashes and
// the collector never holds more than its limit. And neither that body nor how the reads fall
// changes anything: where the replies are no more than a read may hand over as messages of their
// own, they come to what they come to in one read after a redirect without a body (the exam
// window's calls, what the candidate reads, who is logged on), so that a redirect's body or a
// reply's rest read as a reply of its own shows.
//
// The input: the exam window's state (one byte: its rest of a division by six, one more bit for
// a redirect body in chunks, and the high bit to show each message the replies bring; else they
// all arrive while one is on screen, which turns the others away, and up to 2 MB of replies are
// fed), how often the reply is repeated (two bytes), the collector's limit (one byte: 256 bytes
// times a power of two), then the read sizes up to a NUL (each byte times 16; 0 is an empty read
// event), then the reply. The first content the replies list is then started, and the reply
// delivered once more to answer the start.
#include "chunktransport.h"
#include "fuzzapplication.h"
#include "fuzzinput.h"
#include "redirectbodies.h"
#include "serverclient.h"
#include "servermessage.h"
#include "tagtext.h"
#include "tovdlg.h"
#include "tovverification.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QWidget>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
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
// What a web server may put in a redirect's body: read as a reply, its blank line would make a
// header block, and its end tag a message.
constexpr std::string_view redirectBody = "<html>\r\n\r\n<p>Moved</p></ovMessage>\r\n</html>";

// The messages the candidate read in a run.
std::vector<std::string>& shownMessages()
{
    static std::vector<std::string> shown;
    return shown;
}

void answerMessages()
{
    TovDlg::setModalHook([](TovDlg& dialog) {
        shownMessages().push_back((dialog.memo() ? dialog.memo()->toPlainText() : dialog.ovMessage->text()).toStdString());
        dialog.ModalCall(dialog.DlgOK);
    });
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

// What the input asks of a run.
struct Run {
    RunPhase phase;
    bool messagesShown;
    std::size_t limit;
    std::string_view sizes;
    std::string_view reply;
    std::string stream;    // the replies
    std::string redirect;  // the redirect before them, with its body
};

// What a run came to.
struct RunOutcome {
    std::vector<std::string> calls;
    std::vector<std::string> shown;
    std::string userId;
    bool sessionActive = false;
    bool operator==(const RunOutcome&) const = default;
};

// The session as at the program's start, with nothing of an earlier run in its folders.
void startAfresh(Client& rig)
{
    ServerSession fresh;
    fresh.commonContentFolder = rig.session.commonContentFolder;
    fresh.userContentFolder = rig.session.userContentFolder;
    fresh.resultsFolder = rig.session.resultsFolder;
    for (const std::string* folder : {&fresh.commonContentFolder, &fresh.userContentFolder, &fresh.resultsFolder}) {
        std::error_code ignored;
        for (const auto& entry : std::filesystem::directory_iterator(*folder, ignored))
            std::filesystem::remove_all(entry.path(), ignored);
    }
    rig.session = std::move(fresh);
    rig.window.calls.clear();
    rig.window.records.clear();
    shownMessages().clear();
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
    TovVerification::setModalHook([](TovVerification& form) {
        form.verUsername->setText(QStringLiteral("boss"));
        form.verEnterB->click();
    });
    const std::size_t before = rig.window.calls.size();
    rig.comms.StartContent(getTag(rig.window.records.front(), "id"));
    // A start on a connection that closed goes out on a new one.
    if (!rig.comms.connected && transport.isOpen())
        transport.accept();
    transport.deliver(reply);
    rig.comms.ConnectionReadTimeOut();
    const std::string& folder = rig.session.commonContentFolder;
    for (std::size_t i = before; i < rig.window.calls.size(); ++i) {
        const std::string& call = rig.window.calls[i];
        if (!call.starts_with(openedPrefix))
            continue;
        const std::string_view path = std::string_view(call).substr(openedPrefix.size());
        fuzzing::require(path.starts_with(folder) && path.find('/', folder.size()) == std::string_view::npos
                             && path.substr(folder.size()).starts_with("Server") && path.find("..") == std::string_view::npos,
                         "a started test is a file of the content folder");
    }
}

// The bytes in reads of the sizes given (all of them in one when there are none), on a new
// connection, then the reply timer; then the first content listed started.
RunOutcome play(Client& rig, const Run& run, const std::string& bytes, std::string_view sizes)
{
    startAfresh(rig);
    TovComms& comms = rig.comms;
    rig.window.state = run.phase;
    // Whole requests are taken at once, as a socket buffers them.
    auto made = std::make_unique<ChunkTransport>(1 << 20, true);
    ChunkTransport& transport = *made;
    comms.setTransport(std::move(made));
    comms.ResetConnection();
    comms.collector = ReplyCollector(run.limit);
    comms.connectToAddress("exams.example.org/exam/");
    transport.accept();
    shownMessages().clear();
    rig.window.calls.clear();

    const auto feed = [&] {
        std::size_t from = 0;
        for (std::size_t event = 0; event < mostReadEvents && (event == 0 || from < bytes.size()); ++event) {
            const std::size_t chunk =
                sizes.empty() ? bytes.size() : std::size_t{static_cast<unsigned char>(sizes[event % sizes.size()])} * 16;
            transport.deliver(std::string_view(bytes).substr(std::min(from, bytes.size()), chunk));
            from += chunk;
            fuzzing::require(comms.collector.replySize() <= run.limit, "a reply never holds more than the limit");
        }
        comms.ConnectionReadTimeOut();
        fuzzing::require(comms.collector.replySize() == 0, "the reply timer takes all that came");
    };
    if (run.messagesShown) {
        feed();
    } else {
        TovDlg::setModalHook([&feed](TovDlg&) { feed(); });
        rig.dialog.showMessageBox("on screen", TovDlg::modeOk, TovDlg::defaultYes);
        answerMessages();
    }
    startListedContent(rig, transport, run.reply);
    return {rig.window.calls, shownMessages(), rig.session.userId, comms.sessionActive};
}

// The replies a read of all the bytes brings, as far as a read hands them over one by one.
bool holdsFewReplies(const std::string& stream, std::size_t limit)
{
    ReplyCollector counter(limit);
    int replies = 0;
    for (ReplyCollector::Outcome outcome = counter.add(stream); outcome.completion != ReplyCollector::Completion::None;
         outcome = counter.next())
        if (outcome.completion != ReplyCollector::Completion::BodyPassed && ++replies > servermessage::messageLimit)
            return false;
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzzing::Input input(data, size);
    Client& rig = client();
    Run run;
    const std::uint8_t first = input.byte();
    run.phase = static_cast<RunPhase>(first % 6);
    run.messagesShown = (first & 0x80) != 0;
    const std::string body(redirectBody);
    run.redirect = (first / 6) % 2 == 0 ? redirectbodies::withBody(body) : redirectbodies::inChunks(redirectbodies::chunked({body}));
    const int repeats = 1 + ((input.byte() << 8) | input.byte()) % mostRepeats;
    run.limit = std::size_t{256} << (input.byte() % 15);
    run.sizes = input.part();
    run.reply = input.rest();
    for (int i = 0; i < repeats && run.stream.size() + run.reply.size() <= (run.messagesShown ? mostStreamedShown : mostStreamed); ++i)
        run.stream += run.reply;

    const RunOutcome read = play(rig, run, run.redirect + run.stream, run.sizes);
    const std::string bare = resultsserver::redirectBytes("/exam/s1/") + run.stream;
    if (holdsFewReplies(bare, run.limit))
        fuzzing::require(play(rig, run, bare, {}) == read, "a redirect's body and the reads change nothing");
    rig.window.calls.clear();
    rig.window.records.clear();
    return 0;
}
