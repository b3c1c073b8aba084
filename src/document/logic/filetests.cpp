/*
 * Runs the RTF-signature and zero-byte tests on a file's first bytes; each path function reads
 * that prefix once per call.
 */
#include "document/logic/filetests.h"

#include "platform/logic/fileio.h"

namespace tavro {

namespace {
constexpr std::string_view kRtfSignature = "{\\rtf";
}

FileTest TestData(std::string_view head)
{
    FileTest t;
    t.readable = true;
    // substr clamps, so a head shorter than five bytes is never RTF.
    t.rtf = head.substr(0, kRtfSignature.size()) == kRtfSignature;
    t.zeroByte = head.substr(0, kBinaryProbeSize).find('\0') != std::string_view::npos;
    return t;
}

FileTest TestFile(const std::string &path)
{
    std::string head;
    FileTest t;
    // On a failed read, t is returned with readable false, so IsRtfFile, IsBinaryFile and
    // BinaryTest all give false.
    if (!readFilePrefix(path, kBinaryProbeSize, head, t.error))
        return t;
    return TestData(head);
}

bool IsRtfFile(const std::string &path) { return TestFile(path).rtf; }

bool IsBinaryFile(const std::string &path) { return TestFile(path).zeroByte; }

bool BinaryTest(const std::string &path) { return TestFile(path).binary(); }

} // namespace tavro
