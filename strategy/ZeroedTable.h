// A zero-filled array for the large count tables. On Linux it asks for transparent huge
// pages: the kernel then clears 2 MiB per page fault instead of 4 KiB. Filling a fresh
// table of a few megabytes is then several times quicker where page faults are dear (on
// virtual machines), which is most of a one-off hint.
#pragma once

#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <type_traits>

#ifdef __linux__
#include <sys/mman.h>
#endif

namespace Strategy {

template <typename T>
class ZeroedTable {
    static_assert(std::is_trivially_copyable_v<T>);

public:
    explicit ZeroedTable(std::size_t size) : size_(size)
    {
        constexpr std::size_t HugePage = std::size_t(2) << 20;
        const std::size_t bytes = (size * sizeof(T) + HugePage - 1) / HugePage * HugePage;
        void* memory = std::aligned_alloc(HugePage, bytes == 0 ? HugePage : bytes);
        if (memory == nullptr)
            throw std::bad_alloc();
#ifdef __linux__
        madvise(memory, bytes, MADV_HUGEPAGE); // a hint: without it the table still works
#endif
        std::memset(memory, 0, bytes);
        data_.reset(static_cast<T*>(memory));
    }

    T* data() { return data_.get(); }
    const T* data() const { return data_.get(); }
    std::size_t size() const { return size_; }
    T& operator[](std::size_t i) { return data_[i]; }
    const T& operator[](std::size_t i) const { return data_[i]; }

private:
    struct Free {
        void operator()(T* memory) const { std::free(memory); }
    };
    std::size_t size_;
    std::unique_ptr<T[], Free> data_;
};

} // namespace Strategy
