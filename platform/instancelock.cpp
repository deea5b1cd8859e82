/*
 * Makes one process the running instance by an exclusive flock on a file in the runtime folder.
 * The lock belongs to the opened file, so it lasts as long as the descriptor an InstanceLock
 * holds. The constructor and instanceRunning both use probe, which tells a lasting holder from
 * another probe by asking for a shared lock.
 */
#include "instancelock.h"

#include "folders.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace platform {
namespace {

struct LockPath {
    std::string path;
    std::string error;
};

// An empty error means that path is set; callers test only the error.
LockPath lockPath(std::string_view name)
{
    LockPath where;
    if (const auto path = runtimeObjectPath(name, ".lock", where.error))
        where.path = path->string();
    return where;
}

// Probes hold the lock shared for a moment; a holder holds it exclusively.
enum class Probe { Free, Held, Error };

// Shared locks go together, so probes do not take each other for a holder; only an exclusive lock
// gives Held.
Probe probe(int fd)
{
    if (::flock(fd, LOCK_SH | LOCK_NB) == 0) {
        ::flock(fd, LOCK_UN);
        return Probe::Free;
    }
    return errno == EWOULDBLOCK ? Probe::Held : Probe::Error;
}

} // namespace

InstanceLock::InstanceLock(std::string_view name)
{
    const LockPath where = lockPath(name);
    if (!where.error.empty()) {
        why = where.error;
        return;
    }
    // O_CLOEXEC matters for the lock too: a started program that inherited the descriptor would
    // keep the lock after this process ended.
    descriptor = ::open(where.path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (descriptor < 0) {
        why = "The instance lock " + where.path + " cannot be opened: " + std::strerror(errno);
        return;
    }
    // A failed exclusive try means a holder or a passing probe; a probe lets a shared lock
    // through and leaves within microseconds, a holder does not.
    for (int attempt = 0; attempt < 1000; ++attempt) {
        // Non-blocking, with a pause of 1 ms between tries, so 1000 tries give up after roughly a
        // second.
        if (::flock(descriptor, LOCK_EX | LOCK_NB) == 0) {
            result = Status::Owned;
            return;
        }
        if (errno != EWOULDBLOCK)
            break;
        const Probe seen = probe(descriptor);
        if (seen == Probe::Held) {
            result = Status::HeldElsewhere;
            return;
        }
        if (seen == Probe::Error)
            break;
        ::usleep(1000);
    }
    why = "The instance lock " + where.path + " cannot be taken: " + std::strerror(errno);
}

InstanceLock::~InstanceLock()
{
    // Closing gives the lock back. The file stays: if it were removed, one program could hold the
    // old file and another lock a new one of the same name.
    if (descriptor >= 0)
        ::close(descriptor);
}

InstanceLock::InstanceLock(InstanceLock&& other) noexcept
    : descriptor(other.descriptor), result(other.result), why(std::move(other.why))
{
    // The moved-from object must not close the descriptor, which would release the lock under its
    // new owner.
    other.descriptor = -1;
    other.result = Status::Failed;
}

bool instanceRunning(std::string_view name)
{
    const LockPath where = lockPath(name);
    if (!where.error.empty())
        return false;
    // Opened without O_CREAT: where no lock file exists, nobody holds it, and asking leaves none
    // behind. Reading rights are enough for flock.
    const int fd = ::open(where.path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0)
        return false;
    const bool held = probe(fd) == Probe::Held;
    ::close(fd);
    return held;
}

} // namespace platform
