#pragma once
// The single-instance lock of a program (the named mutexes "ovEditorv1Running",
// "ovExamv1Running", "ovLightdeckv1Running"): a lock file in the private runtime folder, held
// while its InstanceLock lives and given back by the system when the process ends, however it
// ends. Taking it is one atomic step, so two programs started at the same moment cannot both
// become the running instance.

#include <string>
#include <string_view>

namespace platform {

class InstanceLock {
public:
    enum class Status {
        Owned,         // this process is the running instance
        HeldElsewhere, // another process of this user holds the lock
        Failed         // the lock could not be made (error() says why)
    };

    // Tries to take the lock of that name (letters, digits, "_" and "-").
    explicit InstanceLock(std::string_view name);
    ~InstanceLock();
    InstanceLock(InstanceLock&& other) noexcept;
    InstanceLock& operator=(InstanceLock&&) = delete;
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    Status status() const { return result; }
    const std::string& error() const { return why; }

private:
    int descriptor = -1;
    Status result = Status::Failed;
    std::string why;
};

// Whether another process holds the lock of that name now: the test that opens a program's
// mutex without creating it. Never takes the lock from its holder.
bool instanceRunning(std::string_view name);

} // namespace platform
