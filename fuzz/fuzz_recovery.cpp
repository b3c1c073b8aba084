// A recovery file found at start-up may be anything a crash, a full disk or another program
// left: reading it must not crash, a text whose checksum differs is said to be damaged, and
// what it takes must read back the same when written again.
#include "document/logic/recoveryfile.h"
#include "fuzzcheck.h"

#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const std::string file(reinterpret_cast<const char *>(data), size);
    std::string why;
    const auto doc = tavro::ParseRecoveryFile(file, why);
    const auto head = tavro::ParseRecoveryHead(file.substr(0, size / 2), size, why);
    if (!doc) {
        check(!why.empty());
        return 0;
    }
    // Whatever the head alone takes agrees with the whole.
    if (head)
        check(head->info.path == doc->info.path && head->textSize == doc->text.size());
    // The sum covers everything before its line: a whole copy of this version is exactly what the writer makes.
    const std::string again = tavro::RecoveryFileBytes(doc->info, doc->text);
    const bool summed = file.starts_with("Tavro recovery 2\n");
    if (summed && doc->damage.empty())
        check(again == file);
    if (summed && again != file)
        check(!doc->damage.empty());
    const auto back = tavro::ParseRecoveryFile(again, why);
    check(back && back->damage.empty() && back->text == doc->text && back->info.path == doc->info.path
          && back->info.rtf == doc->info.rtf && back->info.lf == doc->info.lf && back->info.time == doc->info.time
          && back->info.disk == doc->info.disk);
    return 0;
}
