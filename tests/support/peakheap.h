#pragma once
// The most heap memory a call holds at one time, for tests that bound what a reader of outside
// input may allocate, and what the whole process holds now. It counts through AddressSanitizer's allocation hooks, so what a library
// such as libjpeg allocates counts too; a build without AddressSanitizer measures nothing.

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>

#if defined(__SANITIZE_ADDRESS__) || defined(ORVANDEL_SANITIZER_RUNTIME)
#define ORVANDEL_HEAP_HOOKS 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ORVANDEL_HEAP_HOOKS 1
#endif
#endif

#ifdef ORVANDEL_HEAP_HOOKS
// The sanitizer's allocator interface (g++ ships no header for it).
extern "C" {
int __sanitizer_install_malloc_and_free_hooks(void (*onMalloc)(const volatile void*, std::size_t),
                                              void (*onFree)(const volatile void*));
std::size_t __sanitizer_get_allocated_size(const volatile void* pointer);
std::size_t __sanitizer_get_current_allocated_bytes();
}
#endif

namespace testsupport {

namespace heapwatch {

inline std::atomic<bool> watching{false};
inline std::atomic<std::int64_t> held{0};
inline std::atomic<std::int64_t> peak{0};

#ifdef ORVANDEL_HEAP_HOOKS
inline void onMalloc(const volatile void*, std::size_t size)
{
    if (!watching)
        return;
    const std::int64_t now = held += static_cast<std::int64_t>(size);
    std::int64_t before = peak;
    while (now > before && !peak.compare_exchange_weak(before, now)) {
    }
}

inline void onFree(const volatile void* pointer)
{
    if (watching && pointer)
        held -= static_cast<std::int64_t>(__sanitizer_get_allocated_size(pointer));
}
#endif

} // namespace heapwatch

// The peak, in bytes, of what call allocated and had not freed yet; nothing without the hooks.
inline std::optional<std::size_t> peakHeapDuring(const std::function<void()>& call)
{
#ifdef ORVANDEL_HEAP_HOOKS
    // The sanitizer takes only a few hook pairs and never removes one: install ours once.
    [[maybe_unused]] static const bool installed =
        __sanitizer_install_malloc_and_free_hooks(heapwatch::onMalloc, heapwatch::onFree) != 0;
    heapwatch::held = 0;
    heapwatch::peak = 0;
    heapwatch::watching = true;
    call();
    heapwatch::watching = false;
    return static_cast<std::size_t>(heapwatch::peak.load());
#else
    call();
    return std::nullopt;
#endif
}

// The heap memory the process holds now; nothing without the hooks.
inline std::optional<std::size_t> heapInUse()
{
#ifdef ORVANDEL_HEAP_HOOKS
    return __sanitizer_get_current_allocated_bytes();
#else
    return std::nullopt;
#endif
}

} // namespace testsupport
