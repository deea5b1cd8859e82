#pragma once
// Answers about files remembered for the length of one piece of work. A page of hundreds of
// objects names the same few pictures again and again; while a LookupMemo lives on this thread,
// each distinct question is put to the file system once. Only for work that writes no file it
// later looks for: a remembered answer is never asked again.

#include <functional>
#include <string>
#include <unordered_map>

namespace paths {

class LookupMemo {
public:
    LookupMemo();
    ~LookupMemo();
    LookupMemo(const LookupMemo&) = delete;
    LookupMemo& operator=(const LookupMemo&) = delete;

private:
    friend std::string remembered(std::string key, const std::function<std::string()>& answer);
    LookupMemo* outer;
    std::unordered_map<std::string, std::string> answers;
};

// The answer kept under key by the innermost live LookupMemo of this thread, asked of answer and
// kept the first time; answer itself when no memo lives. A key names the question and all it
// depends on ("exists:" + path).
std::string remembered(std::string key, const std::function<std::string()>& answer);

} // namespace paths
