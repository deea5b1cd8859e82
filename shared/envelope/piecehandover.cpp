#include "piecehandover.h"

PieceHandOver::PieceHandOver(Take take, bool sideBySide, PieceHandOver* next) : take(std::move(take)), next(next)
{
    if (sideBySide)
        taker = std::thread([this] { takeAll(); });
}

PieceHandOver::~PieceHandOver()
{
    finish();
}

std::string PieceHandOver::buffer()
{
    if (next)
        return next->buffer();
    const std::lock_guard lock(mutex);
    if (spare.empty())
        return {};
    std::string piece = std::move(spare.back());
    spare.pop_back();
    piece.clear();
    return piece;
}

void PieceHandOver::give(std::string piece)
{
    if (!taker.joinable()) {
        take(piece);
        passOn(std::move(piece));
        return;
    }
    std::unique_lock lock(mutex);
    changed.wait(lock, [this] { return waiting.size() < mostWaiting; });
    waiting.push_back(std::move(piece));
    lock.unlock();
    changed.notify_all();
}

void PieceHandOver::finish()
{
    {
        const std::lock_guard lock(mutex);
        finishing = true;
    }
    changed.notify_all();
    if (taker.joinable())
        taker.join();
    if (next)
        next->finish();
}

void PieceHandOver::takeAll()
{
    for (;;) {
        std::unique_lock lock(mutex);
        changed.wait(lock, [this] { return !waiting.empty() || finishing; });
        if (waiting.empty())
            return;
        std::string piece = std::move(waiting.front());
        waiting.pop_front();
        lock.unlock();
        changed.notify_all();
        take(piece);
        passOn(std::move(piece));
    }
}

void PieceHandOver::passOn(std::string piece)
{
    if (next) {
        next->give(std::move(piece));
        return;
    }
    const std::lock_guard lock(mutex);
    spare.push_back(std::move(piece));
}
