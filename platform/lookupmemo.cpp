/*
 * Keeps each thread's live memos as a stack linked through outer, so they must be destroyed in
 * reverse order of construction, on the thread that made them.
 */
#include "lookupmemo.h"

namespace paths {
namespace {

thread_local LookupMemo* live = nullptr;

} // namespace

LookupMemo::LookupMemo()
    : outer(live)
{
    live = this;
}

LookupMemo::~LookupMemo()
{
    live = outer;
}

LookupMemo* LookupMemo::innermost()
{
    return live;
}

const std::any* LookupMemo::find(std::string_view key) const
{
    const auto found = answers.find(key);
    return found == answers.end() ? nullptr : &found->second;
}

void LookupMemo::keep(std::string key, std::any answer)
{
    answers.insert_or_assign(std::move(key), std::move(answer));
}

} // namespace paths
