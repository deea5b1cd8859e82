#include "lookupmemo.h"

namespace paths {
namespace {

thread_local LookupMemo* innermost = nullptr;

} // namespace

LookupMemo::LookupMemo()
    : outer(innermost)
{
    innermost = this;
}

LookupMemo::~LookupMemo()
{
    innermost = outer;
}

std::string remembered(std::string key, const std::function<std::string()>& answer)
{
    if (!innermost)
        return answer();
    auto& answers = innermost->answers;
    if (const auto found = answers.find(key); found != answers.end())
        return found->second;
    std::string value = answer();
    answers.emplace(std::move(key), value);
    return value;
}

} // namespace paths
