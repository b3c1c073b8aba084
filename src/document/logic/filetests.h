#pragma once
// The two tests every load runs before it touches the editor: the RTF signature and
// binary content. They look only at a file's first 8192 bytes.
#include <cstddef>
#include <string>
#include <string_view>

namespace tavro {

// How many leading bytes the binary test looks at.
inline constexpr std::size_t kBinaryProbeSize = 8192;

struct FileTest {
    bool readable = false; // false: the file could not be opened or read; rtf and zeroByte are then false
    std::string error;     // why not readable: the path and the system's reason
    bool rtf = false;      // starts with the five bytes "{\rtf" (case matters)
    bool zeroByte = false; // a zero byte among the first kBinaryProbeSize bytes
    // The binary test: zero byte content that is not RTF.
    bool binary() const { return zeroByte && !rtf; }
};

// Both tests on bytes already in memory (the file's start; bytes past 8192 are ignored).
FileTest TestData(std::string_view head);
// Both tests on a file, reading at most kBinaryProbeSize bytes; never throws.
FileTest TestFile(const std::string &path);

// True when the file starts with the RTF signature; false also when it cannot be read.
bool IsRtfFile(const std::string &path);
// True when a zero byte is among the file's first 8192 bytes; a file that cannot be read is not binary.
bool IsBinaryFile(const std::string &path);
// The binary test on a file: IsBinaryFile and not IsRtfFile (what IsBinary stores before a load).
bool BinaryTest(const std::string &path);

} // namespace tavro
