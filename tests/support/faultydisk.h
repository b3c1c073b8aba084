#pragma once
// A disk that fails or is watched on request: the test executables' side of the disk seam.
#include <cerrno>
#include <cstdint>
#include <string>
#include <vector>

namespace tavro::fileio_test {

// Every file written from now on fails with `errorCode` once `bytes` of it are written; a
// file of `bytes` or more fails at the latest when it is flushed.
void failWritesAfter(std::uint64_t bytes, int errorCode = ENOSPC);
void stopFailingWrites();
// Temporary files get a name from the start, as on filesystems without unnamed ones.
void useNamedTemporaryFiles(bool on);
// Records each flush ("flush file", "flush folder <folder>"), "link" and "rename" from now on
// (cleared at each call); off stops recording.
void traceDurability(bool on);
std::vector<std::string> durabilityTrace();

} // namespace tavro::fileio_test
