#pragma once
// Answers about files remembered for the length of one task. A page of hundreds of
// objects names the same few pictures again and again; while a LookupMemo lives on this thread,
// each distinct question is put to the file system once. Only for work that writes no file it
// later looks for: a remembered answer is never asked again.

#include <any>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

namespace paths {

class LookupMemo {
public:
    LookupMemo();
    ~LookupMemo();
    LookupMemo(const LookupMemo&) = delete;
    LookupMemo& operator=(const LookupMemo&) = delete;

    // The innermost memo living on this thread, or none.
    static LookupMemo* innermost();

    // The answer kept under key, or none.
    const std::any* find(std::string_view key) const;
    void keep(std::string key, std::any answer);

private:
    // Looked up by a view: a key built in a reused buffer costs no copy when its answer is kept.
    struct KeyHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
    };

    LookupMemo* outer;
    std::unordered_map<std::string, std::any, KeyHash, std::equal_to<>> answers;
};

// The answer kept under key by the innermost live LookupMemo of this thread, asked of ask and
// kept the first time; ask() itself when no memo lives. A key names the question and everything
// its answer depends on ("exists:" + path).
template <typename Answer, typename Ask>
Answer remembered(std::string_view key, Ask&& ask)
{
    LookupMemo* memo = LookupMemo::innermost();
    if (!memo)
        return std::forward<Ask>(ask)();
    if (const std::any* kept = memo->find(key))
        return std::any_cast<const Answer&>(*kept);
    // Asked before anything is kept: the question may itself ask others of the same memo, and
    // build their keys where this one was built, so the key is copied first.
    std::string owned(key);
    Answer answer = std::forward<Ask>(ask)();
    memo->keep(std::move(owned), answer);
    return answer;
}

} // namespace paths
