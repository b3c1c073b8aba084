// No system header that declares the stat family is included here: these definitions take
// their C names, and the buffers are passed on untouched.
#include "support/statcounter.h"

#include <atomic>
#include <cstring>
#include <dlfcn.h>
#include <mutex>

namespace {

// The state is global, so only one counter watches a file at a time: a second one replaces the
// first's file and resets the count.
std::mutex g_lock;
std::string g_path;  // the file watched; empty when nothing is
// For a watched "/tmp/x/a.txt" this holds "/a.txt", so "/other/a.txt" also counts. With no slash,
// the whole name is kept, so "ba.txt" would count too.
std::string g_tail;  // "/" and its file name
std::atomic<int> g_count{0};
std::atomic<bool> g_on{false};

void note(const char *path)
{
    // This relaxed check lets calls skip the lock entirely while no counter is active.
    if (!g_on.load(std::memory_order_relaxed) || path == nullptr)
        return;
    std::lock_guard<std::mutex> hold(g_lock);
    const std::size_t n = std::strlen(path);
    const bool tail = n >= g_tail.size() && std::memcmp(path + n - g_tail.size(), g_tail.data(), g_tail.size()) == 0;
    if (g_path == path || tail)
        ++g_count;
}

template <typename F>
F next(const char *name)
{
    // RTLD_NEXT finds the next definition of the name after this one in lookup order, which is the
    // C library's real function.
    return reinterpret_cast<F>(::dlsym(RTLD_NEXT, name));
}

} // namespace

extern "C" {

int stat(const char *path, void *buf)
{
    // The static local runs the lookup once, on the first call, and C++ makes that first
    // initialisation thread-safe.
    static const auto real = next<int (*)(const char *, void *)>("stat");
    note(path);
    return real(path, buf);
}
int stat64(const char *path, void *buf)
{
    static const auto real = next<int (*)(const char *, void *)>("stat64");
    note(path);
    return real(path, buf);
}
int lstat(const char *path, void *buf)
{
    static const auto real = next<int (*)(const char *, void *)>("lstat");
    note(path);
    return real(path, buf);
}
int lstat64(const char *path, void *buf)
{
    static const auto real = next<int (*)(const char *, void *)>("lstat64");
    note(path);
    return real(path, buf);
}
int fstatat(int dir, const char *path, void *buf, int flags)
{
    static const auto real = next<int (*)(int, const char *, void *, int)>("fstatat");
    note(path);
    return real(dir, path, buf, flags);
}
int fstatat64(int dir, const char *path, void *buf, int flags)
{
    static const auto real = next<int (*)(int, const char *, void *, int)>("fstatat64");
    note(path);
    return real(dir, path, buf, flags);
}
int statx(int dir, const char *path, int flags, unsigned int mask, void *buf)
{
    static const auto real = next<int (*)(int, const char *, int, unsigned int, void *)>("statx");
    note(path);
    return real(dir, path, flags, mask, buf);
}
int access(const char *path, int mode)
{
    static const auto real = next<int (*)(const char *, int)>("access");
    note(path);
    return real(path, mode);
}

} // extern "C"

namespace tavro::test {

StatCounter::StatCounter(const std::string &path)
{
    std::lock_guard<std::mutex> hold(g_lock);
    g_path = path;
    g_tail = path.substr(path.rfind('/') == std::string::npos ? 0 : path.rfind('/'));
    g_count = 0;
    g_on = true;
}

StatCounter::~StatCounter()
{
    // Counting is switched off before the lock is taken, so new calls stop matching before the
    // file names are cleared.
    g_on = false;
    std::lock_guard<std::mutex> hold(g_lock);
    g_path.clear();
    g_tail.clear();
}

int StatCounter::count() const { return g_count.load(); }

} // namespace tavro::test
