#pragma once
// The steps of a long pass over a large text, side by side: this thread makes the pieces and
// hands them over, in order, to a thread that takes them, which may hand each on to the next
// step's thread. Only a few wait at a time, so that they are still in the cache when taken; the
// buffers go back to the first step to be filled again. For a short text, where threads cost
// more than they save, each piece goes through the steps at once on the thread that gives it.

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class PieceHandOver {
public:
    using Take = std::function<void(std::string& piece)>;

    // next, when given, takes each piece after this step and must outlive it.
    PieceHandOver(Take take, bool sideBySide, PieceHandOver* next = nullptr);
    PieceHandOver(const PieceHandOver&) = delete;
    PieceHandOver& operator=(const PieceHandOver&) = delete;
    ~PieceHandOver();

    // An empty buffer for the next piece, with the room of a piece already taken.
    std::string buffer();
    void give(std::string piece);
    // Returns once every piece given has been taken, by the next steps too.
    void finish();

private:
    void takeAll();
    void passOn(std::string piece);

    static constexpr std::size_t mostWaiting = 8;

    Take take;
    PieceHandOver* next;
    std::mutex mutex;
    std::condition_variable changed;
    std::deque<std::string> waiting;
    std::vector<std::string> spare;
    bool finishing = false;
    std::thread taker; // last: it starts once the rest is in place
};
