/*
 * Finds how many bytes an unprivileged user may still write on the filesystem that holds a path,
 * and that filesystem's mount point. freeSpaceFor makes the path absolute, climbs to its nearest
 * existing ancestor and asks statvfs for the space. It then resolves links with realpath and looks
 * the result up in /proc/self/mountinfo. When that yields nothing, it walks up parent folders for
 * as long as the device number stays the same.
 */
#include "document/logic/diskspace.h"

#include "platform/logic/fileio.h"

#include <cstdlib>
#include <memory>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace tavro {

namespace {

// Trailing slashes go first, so "/a/b/" yields "/a"; a path with no slash, or one directly under
// the root, yields "/".
std::string parentOf(std::string path)
{
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos || slash == 0)
        return "/";
    return path.substr(0, slash);
}

// mountinfo writes space, tab, newline and backslash in paths as \ooo.
std::string unescapeOctal(std::string_view field)
{
    std::string out;
    out.reserve(field.size());
    for (std::size_t i = 0; i < field.size(); ++i) {
        const auto octal = [&](std::size_t k, char high) {
            return k < field.size() && field[k] >= '0' && field[k] <= high;
        };
        // Only a backslash followed by three octal digits, the first at most 3 so the value fits a
        // byte, is decoded: \040 becomes 4 × 8 = 32, a space. Anything else is copied unchanged.
        if (field[i] == '\\' && octal(i + 1, '3') && octal(i + 2, '7') && octal(i + 3, '7')) {
            out += char((field[i + 1] - '0') * 64 + (field[i + 2] - '0') * 8 + (field[i + 3] - '0'));
            i += 3;
            continue;
        }
        out += field[i];
    }
    return out;
}

bool holds(std::string_view mountPoint, std::string_view path)
{
    // The root holds every absolute path; any other mount point holds a path only at a component
    // boundary, so /mnt/a holds /mnt/a/x but not /mnt/ab.
    if (mountPoint == "/")
        return !path.empty() && path.front() == '/';
    return path.starts_with(mountPoint) &&
           (path.size() == mountPoint.size() || path[mountPoint.size()] == '/');
}

// Without mountinfo: the highest folder still on the same device.
std::string mountPointByDevice(const std::string &realPath)
{
    struct stat st;
    if (::stat(realPath.c_str(), &st) != 0)
        return realPath;
    std::string current = realPath;
    // The climb stops at the first parent that is on another device or cannot be examined, so the
    // last folder reached is the mount point. If the path itself cannot be examined, it is
    // returned as it is.
    while (current != "/") {
        const std::string parent = parentOf(current);
        struct stat up;
        if (::stat(parent.c_str(), &up) != 0 || up.st_dev != st.st_dev)
            break;
        current = parent;
    }
    return current;
}

} // namespace

std::string mountPointFromMountInfo(std::string_view mountInfo, std::string_view absolutePath)
{
    std::string best;
    bool found = false;
    while (!mountInfo.empty()) {
        const std::size_t eol = mountInfo.find('\n');
        std::string_view line = mountInfo.substr(0, eol);
        mountInfo = eol == std::string_view::npos ? std::string_view() : mountInfo.substr(eol + 1);
        // Fields: id, parent id, major:minor, root, mount point, options, ...
        std::string_view field;
        // Takes the fifth space-separated field; a line with fewer fields leaves field empty and
        // is skipped.
        for (int i = 0; i < 5; ++i) {
            if (line.empty()) {
                field = {};
                break;
            }
            const std::size_t space = line.find(' ');
            field = line.substr(0, space);
            line = space == std::string_view::npos ? std::string_view() : line.substr(space + 1);
        }
        if (field.empty())
            continue;
        const std::string mountPoint = unescapeOctal(field);
        // Longer containing mount points beat shorter ones, and because the test is >=, a later
        // line on the same place replaces an earlier one.
        if (holds(mountPoint, absolutePath) && (!found || mountPoint.size() >= best.size())) {
            best = mountPoint;
            found = true;
        }
    }
    return best;
}

std::optional<FreeSpace> freeSpaceFor(const std::string &path)
{
    // An empty path means the working folder; a relative one is joined to getcwd, and a failing
    // getcwd gives nullopt.
    std::string absolute = path.empty() ? "." : path;
    if (absolute.front() != '/') {
        std::unique_ptr<char, decltype(&std::free)> cwd(::getcwd(nullptr, 0), &std::free);
        if (!cwd)
            return std::nullopt;
        absolute = std::string(cwd.get()) + "/" + absolute;
    }
    std::string existing = absolute;
    struct stat st;
    // Climbs towards the root until something exists, so a file about to be created is measured on
    // its folder's filesystem; reaching a root that cannot be examined gives nullopt.
    while (::stat(existing.c_str(), &st) != 0) {
        if (existing == "/")
            return std::nullopt;
        existing = parentOf(existing);
    }
    struct statvfs vfs;
    if (::statvfs(existing.c_str(), &vfs) != 0)
        return std::nullopt;

    std::unique_ptr<char, decltype(&std::free)> real(::realpath(existing.c_str(), nullptr),
                                                     &std::free);
    // Links are resolved so the path is compared in the same form as the mount points; if realpath
    // fails, the unresolved path is used.
    const std::string realPath = real ? std::string(real.get()) : existing;
    std::string mountInfo, error, mountPoint;
    if (readFileBytes("/proc/self/mountinfo", mountInfo, error))
        mountPoint = mountPointFromMountInfo(mountInfo, realPath);
    if (mountPoint.empty())
        mountPoint = mountPointByDevice(realPath);

    FreeSpace space;
    // f_bavail counts blocks free to unprivileged users in units of f_frsize; both are widened to
    // 64 bits before they are multiplied.
    space.availableBytes = std::uint64_t(vfs.f_bavail) * std::uint64_t(vfs.f_frsize);
    space.mountPoint = std::move(mountPoint);
    return space;
}

} // namespace tavro
