// The server session's start of a content: the attempt limit, the verifier's elements, the start
// request kept and sent again while an outside system approves, and its end.
#include "serversession.h"

#include "commstexts.h"
#include "tagescape.h"
#include "tagtext.h"

namespace {

// Compared for equality: any other "verify" number, a higher one included, asks for no verifier.
constexpr int verifierRequired = 2;
// A verifier name shorter than this stands for none: the session password is sent instead.
constexpr std::size_t shortestVerifierName = 4;

} // namespace

// A step without a note lets the start go on; nothing is posted here. The package number is kept
// even when the start is refused, and keepResult puts it into the attempt's records.
ServerSession::Step ServerSession::askStart(const std::string& id, const std::string& record)
{
    Step step;
    activePackage = std::to_string(getTagInt(record, "activepackage", 0));
    const int attempts = getTagInt(userData, "ccount" + id, 0);
    const int allowed = getTagInt(record, "maxattempts", 1);
    // A limit of 0 or less never refuses. With the default of 1, a count of 0 passes and a count
    // of 1, as resultReceived leaves it after one finished result, is refused.
    if (allowed > 0 && attempts >= allowed) {
        step.enableStart = true;
        step.note = commstexts::attemptsUsedUp;
    }
    return step;
}

bool ServerSession::needsVerifier(const std::string& record) const
{
    return getTagInt(record, "verify", 0) == verifierRequired && getTagInt(serviceSettings, "ssOverrideVerification", 0) == 0;
}

std::string ServerSession::verifierElements(const VerifierEntry& typed)
{
    if (typed.user.size() < shortestVerifierName)
        return "<vsessionpassword>" + escapeTagText(typed.sessionPassword) + "</vsessionpassword>";
    return "<vusername>" + escapeTagText(typed.user) + "</vusername><vpassword>" + escapeTagText(typed.password) + "</vpassword>";
}

// The verifier text goes in as it stands, so it must already be escaped elements, as
// verifierElements builds them. The post is kept until endStart, so that approvalTick can repeat
// it unchanged.
ServerSession::Step ServerSession::requestStart(const std::string& id, bool testHere, const std::string& verifier)
{
    currentContentId = id;
    startRequest = Post{testHere ? "starthavefile" : "startnofile", "<contentid>" + id + "</contentid>" + verifier,
                        std::string(serverrequest::getMethod)};
    Step step;
    step.startClocks.push_back(Clock::startReply);
    step.posts.push_back(*startRequest);
    return step;
}

ServerSession::Step ServerSession::startReplyTick(bool replyComing)
{
    // While a reply is coming in, the clock is stopped and started again, so the wait begins anew;
    // with no request left it is only stopped.
    if (!startRequest || replyComing) {
        Step step;
        step.stopClocks.push_back(Clock::startReply);
        if (startRequest)
            step.startClocks.push_back(Clock::startReply);
        return step;
    }
    Step step = endStart(false, true);
    step.note = unansweredNote(false, false);
    return step;
}

ServerSession::Step ServerSession::awaitApproval()
{
    Step step;
    step.stopClocks.push_back(Clock::startReply);
    step.startClocks.push_back(Clock::approval);
    return step;
}

// Each approval wait sends the request once more and returns to waiting for a reply; another
// awaitApproval is needed for a further round.
ServerSession::Step ServerSession::approvalTick()
{
    Step step;
    step.stopClocks.push_back(Clock::approval);
    if (!startRequest)
        return step;
    step.startClocks.push_back(Clock::startReply);
    step.posts.push_back(*startRequest);
    return step;
}

ServerSession::Step ServerSession::endStart(bool granted, bool clocksRunning)
{
    Step step;
    // Read before the reset below, which would otherwise hide a request that was still open.
    const bool underWay = startRequest || clocksRunning;
    startRequest.reset();
    step.stopClocks = {Clock::startReply, Clock::approval};
    step.startOver = true;
    step.enableStart = underWay && !granted;
    return step;
}
