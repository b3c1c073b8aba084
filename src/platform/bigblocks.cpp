// The program's own global operator new: the same malloc and free as the default, but blocks of
// several megabytes (the editor's text buffer, its undo records, whole-document texts) are marked
// for transparent huge pages before they are touched. A 100 MB buffer otherwise takes some 25,000
// page faults each time it is allocated, and on virtual machines those faults cost more than the
// copying itself. Where huge pages are off the advice is ignored; nothing else changes.
#include <cstdint>
#include <cstdlib>
#include <new>
#include <sys/mman.h>

namespace {

constexpr std::size_t kHugePage = std::size_t(2) << 20;
constexpr std::size_t kAdviseFrom = 4 * kHugePage;

void adviseHugePages(void *p, std::size_t n)
{
    if (n < kAdviseFrom)
        return;
    const auto begin = (reinterpret_cast<std::uintptr_t>(p) + kHugePage - 1) & ~(kHugePage - 1);
    const auto end = (reinterpret_cast<std::uintptr_t>(p) + n) & ~(kHugePage - 1);
    if (end > begin)
        ::madvise(reinterpret_cast<void *>(begin), end - begin, MADV_HUGEPAGE);
}

void *allocate(std::size_t n) noexcept
{
    if (n == 0)
        n = 1;
    for (;;) {
        if (void *p = std::malloc(n)) {
            adviseHugePages(p, n);
            return p;
        }
        std::new_handler handler = std::get_new_handler();
        if (!handler)
            return nullptr;
        try {
            handler();
        } catch (...) {
            return nullptr;
        }
    }
}

void *allocateOrThrow(std::size_t n)
{
    if (void *p = allocate(n))
        return p;
    throw std::bad_alloc();
}

} // namespace

void *operator new(std::size_t n) { return allocateOrThrow(n); }
void *operator new[](std::size_t n) { return allocateOrThrow(n); }
void *operator new(std::size_t n, const std::nothrow_t &) noexcept { return allocate(n); }
void *operator new[](std::size_t n, const std::nothrow_t &) noexcept { return allocate(n); }
void operator delete(void *p) noexcept { std::free(p); }
void operator delete[](void *p) noexcept { std::free(p); }
void operator delete(void *p, std::size_t) noexcept { std::free(p); }
void operator delete[](void *p, std::size_t) noexcept { std::free(p); }
void operator delete(void *p, const std::nothrow_t &) noexcept { std::free(p); }
void operator delete[](void *p, const std::nothrow_t &) noexcept { std::free(p); }
