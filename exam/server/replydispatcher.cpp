/*
 * Keeps kinds and handlers as pairs in a vector and finds a handler by comparing from the front;
 * add refuses a second entry of a kind, so one handler at most can match.
 */
#include "replydispatcher.h"

#include <algorithm>
#include <stdexcept>

void ReplyDispatcher::add(std::string kind, Handler handler)
{
    if (kind.empty() || handles(kind))
        throw std::logic_error("reply kind added twice or empty: " + kind);
    handlers.emplace_back(std::move(kind), std::move(handler));
}

bool ReplyDispatcher::handles(std::string_view kind) const
{
    return std::any_of(handlers.begin(), handlers.end(), [kind](const auto& entry) { return entry.first == kind; });
}

bool ReplyDispatcher::dispatch(std::string_view kind, servermessage::Message& message) const
{
    const auto found =
        std::find_if(handlers.begin(), handlers.end(), [kind](const auto& entry) { return entry.first == kind; });
    if (found == handlers.end())
        return false;
    // Runs on the caller's message before dispatch returns; an exception from the handler reaches
    // the caller.
    found->second(message);
    return true;
}
