#pragma once
// Free space for the disk-space test: where a drive letter would be named, Linux
// names the mount point of the filesystem that holds the path.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tavro {

struct FreeSpace {
    std::uint64_t availableBytes = 0; // what an unprivileged user may still write
    std::string mountPoint;
};

// The filesystem of `path`, or of its nearest existing ancestor when the path does
// not exist yet (a file about to be created). Relative paths start at the working
// folder. nullopt when nothing along the path can be examined.
std::optional<FreeSpace> freeSpaceFor(const std::string &path);

// The mount point, among the lines of /proc/self/mountinfo, holding `absolutePath`
// (a path without links or dot segments): the longest one that contains it, the
// later line when two mount on the same place. Empty when no line matches.
std::string mountPointFromMountInfo(std::string_view mountInfo, std::string_view absolutePath);

} // namespace tavro
