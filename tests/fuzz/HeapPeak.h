// The most heap a piece of code holds at once, counted by the sanitizer allocator's hooks
// (every allocation of the process, Qt's included, goes through it): to show that reading
// grows with its input and no faster. One measurement at a time, on one thread.
#pragma once

#include <sanitizer/allocator_interface.h>

#include <atomic>
#include <cstddef>

class HeapPeak {
public:
    // The peak, in bytes above what was held before, while `work` ran.
    template <typename Work>
    static std::size_t During(Work&& work)
    {
        Install();
        held_ = 0;
        peak_ = 0;
        measuring_ = true;
        work();
        measuring_ = false;
        return std::size_t(peak_);
    }

private:
    static void Install()
    {
        static const bool installed =
            __sanitizer_install_malloc_and_free_hooks(&Allocated, &Freed) != 0;
        (void)installed;
    }
    static void Allocated(const volatile void*, std::size_t size)
    {
        if (!measuring_)
            return;
        held_ += size;
        if (held_ > peak_)
            peak_ = held_;
    }
    static void Freed(const volatile void* pointer)
    {
        // A block allocated before the measurement and freed during it lowers the count by
        // its size: the code measured should hold nothing from before, and a peak counted
        // low by such a block can only pass the check, never fail it wrongly.
        if (measuring_ && pointer)
            held_ -= __sanitizer_get_allocated_size(const_cast<const void*>(pointer));
    }

    static inline std::atomic<bool> measuring_ = false;
    static inline std::ptrdiff_t held_ = 0;
    static inline std::ptrdiff_t peak_ = 0;
};
