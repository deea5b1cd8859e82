// Starting a content of the server: the attempt limit, the verifier, the start request, the test
// the server grants stored and opened, and the poll while an outside system has to approve.
#include "tovcomms.h"

#include "commstexts.h"
#include "contentfilename.h"
#include "bankreader.h"
#include "filebytes.h"
#include "mainwindowservices.h"
#include "paths.h"
#include "serverclientwindow.h"
#include "tagescape.h"
#include "tagtext.h"
#include "tovdlg.h"
#include "tovverification.h"
#include "typedentries.h"

#include <QLineEdit>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <fstream>

namespace {

constexpr int verificationFailed = 121;
constexpr int waitingFor = 122;
constexpr int approvalCalls = 123;
constexpr int noAnswerFrom = 124;
constexpr int refusedBy = 125;
constexpr int testNotStored = 167;

// An element of the server's reply as the candidate reads it (the dialog shows it as plain text).
std::string shownElement(const std::string& text, std::string_view name)
{
    return unescapeTagText(getTag(text, name));
}

} // namespace

void TovComms::StartContent(const std::string& id)
{
    const std::vector<std::string>& records = window.contentRecords();
    const auto record = std::find_if(records.begin(), records.end(),
                                     [&id](const std::string& candidate) { return getTag(candidate, "id") == id; });
    if (record == records.end()) {
        window.reenableStart();
        return;
    }
    if (!contentfilename::isSafePart(id)) {
        window.reenableStart();
        refuseUnsafeStart();
        return;
    }
    if (ServerSession::Step asked = serverSession.askStart(id, *record); asked.enableStart) {
        perform(std::move(asked));
        return;
    }
    const std::string cached = receivedTestPath(contentfilename::name(id, serverSession.activePackage));
    const std::uint64_t session = sessionsEnded;
    const std::optional<std::string> verifier = verifierElements(*record);
    // The session may have ended while the verifier was on screen (inactivity, a log-off): what
    // was typed belongs to it and goes nowhere.
    if (!verifier || session != sessionsEnded || !sessionActive || logOffMode != 0) {
        window.reenableStart();
        return;
    }
    perform(serverSession.requestStart(id, paths::isExistingFile(cached), *verifier));
}

void TovComms::StartTimeOut()
{
    perform(serverSession.startReplyTick(partOfAReplyIn()));
}

void TovComms::endStart(bool granted)
{
    perform(serverSession.endStart(granted, startReplyTimer->isActive() || approvalTimer->isActive()));
}

std::optional<std::string> TovComms::verifierElements(const std::string& record)
{
    if (!serverSession.needsVerifier(record))
        return std::string();
    TovVerification& form = *ovVerification;
    const bool entered = form.ShowModal() == QDialog::Accepted;
    const ServerSession::VerifierEntry typed{typedentries::name(*form.verUsername), typedentries::entry(*form.verPassword),
                                             typedentries::entry(*form.vervPassword)};
    for (QLineEdit* box : {form.verUsername, form.verPassword, form.vervPassword})
        box->clear();
    if (!entered)
        return std::nullopt;
    return ServerSession::verifierElements(typed);
}

void TovComms::refuseUnsafeStart()
{
    endStart(false);
    dialog.showLanguageMessage(commstexts::unusableTestName, TovDlg::modeOk, TovDlg::defaultYes);
}

std::string TovComms::receivedTestPath(const std::string& name) const
{
    const std::string common = serverSession.commonContentFolder + name;
    return !serverSession.commonContentFolder.empty() && paths::isExistingFile(common) ? common : serverSession.userContentFolder + name;
}

bool TovComms::storeReceivedTest(const std::string& name, std::string_view bytes)
{
    for (const std::string* folder : {&serverSession.commonContentFolder, &serverSession.userContentFolder})
        if (!folder->empty() && filebytes::write(*folder + name, bytes, filebytes::Access::OwnerOnly).ok)
            return true;
    return false;
}

// The answers to a start are acted on only while the start is under way: one that comes after the
// candidate was told that no answer came in time, or to a start nobody asked for, opens no test
// and tells nothing.
void TovComms::addStartReplies()
{
    const auto whileAsked = [this](ReplyDispatcher::Handler act) {
        return [this, act = std::move(act)](servermessage::Message& message) {
            if (serverSession.startRequest)
                act(message);
        };
    };
    replies.add("permissiongranted", whileAsked([this](servermessage::Message& message) { permissionGranted(message); }));
    replies.add("verificationfailed", whileAsked([this](servermessage::Message&) { refuseStart(verificationFailed); }));
    replies.add("waitingforexternalapproval",
                whileAsked([this](servermessage::Message& message) { waitForApproval(message.text); }));
    const auto refusedWith = [this, whileAsked](int n) {
        return whileAsked([this, n](servermessage::Message& message) {
            endStart(false);
            dialog.showMessageBox(mainWindow().messageText(n) + " " + shownElement(message.text, "externalsysname"),
                                  TovDlg::modeOk, TovDlg::defaultYes);
        });
    };
    replies.add("externalsystemfailedtorespond", refusedWith(noAnswerFrom));
    replies.add("externalapprovaldenied", refusedWith(refusedBy));
}

void TovComms::permissionGranted(servermessage::Message& message)
{
    const std::string contentId = getTag(message.text, "contentid");
    // A grant without a package is one of the package asked for.
    std::string package = getTag(message.text, "activepackage");
    if (package.empty())
        package = serverSession.activePackage;
    if (!contentfilename::isSafePart(contentId) || !contentfilename::isSafePart(package)) {
        refuseUnsafeStart();
        return;
    }
    endStart(true);
    serverSession.beginAttempt(contentId, package);
    const std::string name = contentfilename::name(contentId, package);
    // The test is written from where it stands in the reply, which then goes: opening the test
    // takes memory of its own.
    const std::string_view test = getTagView(message.text, "ovtranbank");
    const bool notStored = !test.empty() && !storeReceivedTest(name, test);
    message.text = std::string();
    if (notStored)
        dialog.showLanguageMessage(testNotStored, TovDlg::modeOk, TovDlg::defaultYes);
    const std::string path = receivedTestPath(name);
    if (refuseDamagedTest(path))
        return;
    if (!window.openBank(path)) {
        // A test that cannot be taken is not kept to be opened again as it is.
        std::remove(path.c_str());
        window.reenableStart();
        return;
    }
    window.enableGoBack(false);
}

bool TovComms::refuseDamagedTest(const std::string& path)
{
    constexpr std::size_t headerBytes = 100;
    std::ifstream file(path, std::ios::binary);
    std::string head(headerBytes, '\0');
    file.read(head.data(), static_cast<std::streamsize>(head.size()));
    head.resize(static_cast<std::size_t>(std::max<std::streamsize>(file.gcount(), 0)));
    if (head.empty())
        return false; // a missing test is the bank reader's to report
    const bankfile::Header header = bankfile::readHeader(head);
    if (header.hasLength && header.warning.empty())
        return false;
    std::remove(path.c_str());
    window.reenableStart();
    dialog.showLanguageMessage(commstexts::damagedTest, TovDlg::modeOk, TovDlg::defaultYes);
    return true;
}

void TovComms::waitForApproval(const std::string& text)
{
    perform(serverSession.awaitApproval());
    showNote(NoteScope::start,
             mainWindow().messageText(waitingFor) + " " + shownElement(text, "externalsysname") + "\r\n\r\n"
                 + mainWindow().messageText(approvalCalls) + " " + shownElement(text, "numberOfApprovalCalls"),
             TovDlg::modeNotice);
}

void TovComms::ApprovalCall()
{
    perform(serverSession.approvalTick());
}
