// A recovery file found at start-up may be anything a crash, a full disk or another program
// left: reading it must not crash, and what it takes must read back the same when written again.
#include "document/logic/recoveryfile.h"

#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const std::string file(reinterpret_cast<const char *>(data), size);
    std::string why;
    const auto doc = tavro::ParseRecoveryFile(file, why);
    const auto head = tavro::ParseRecoveryHead(file.substr(0, size / 2), size, why);
    if (!doc) {
        if (why.empty())
            std::abort();
        return 0;
    }
    // Whatever the head alone takes agrees with the whole.
    if (head && (head->info.path != doc->info.path || head->textSize != doc->text.size()))
        std::abort();
    const std::string again = tavro::RecoveryHeader(doc->info, doc->text.size()) + std::string(doc->text);
    const auto back = tavro::ParseRecoveryFile(again, why);
    if (!back || back->text != doc->text || back->info.path != doc->info.path || back->info.rtf != doc->info.rtf
        || back->info.lf != doc->info.lf || back->info.time != doc->info.time || back->info.disk != doc->info.disk)
        std::abort();
    return 0;
}
