/*
 * Checks UTF-8 in one buffer or in pieces. Utf8Validator::feed keeps an unfinished trailing
 * sequence in pending_, completes it from the next piece and passes each complete stretch to
 * isValidUtf8. After the first fault it stays invalid and ignores further input.
 */
#include "document/logic/utf8.h"

#include <cstdint>
#include <cstring>

namespace tavro {

bool isValidUtf8(const char *data, std::size_t size)
{
    const auto *p = reinterpret_cast<const unsigned char *>(data);
    const auto *end = p + size;
    while (p < end) {
        // Most documents are ASCII: skip 32 bytes at a time, then eight.
        while (end - p >= 32) {
            std::uint64_t words[4];
            std::memcpy(words, p, sizeof words);
            if (((words[0] | words[1] | words[2] | words[3]) & 0x8080808080808080ULL) != 0)
                break;
            p += 32;
        }
        if (end - p >= 8) {
            std::uint64_t word;
            std::memcpy(&word, p, 8);
            if ((word & 0x8080808080808080ULL) == 0) {
                p += 8;
                continue;
            }
        }
        const unsigned char c = *p;
        if (c < 0x80) {
            ++p;
            continue;
        }
        int n;
        std::uint32_t cp;
        // 0xC0 and 0xC1 could only start overlong two-byte forms, and leads past 0xF4 only code
        // points beyond U+10FFFF, so these are rejected.
        if (c >= 0xC2 && c <= 0xDF) {
            n = 1;
            cp = c & 0x1F;
        } else if (c >= 0xE0 && c <= 0xEF) {
            n = 2;
            cp = c & 0x0F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            n = 3;
            cp = c & 0x07;
        } else {
            return false;
        }
        if (end - p <= n)
            return false;
        for (int i = 1; i <= n; ++i) {
            if ((p[i] & 0xC0) != 0x80)
                return false;
            cp = (cp << 6) | (p[i] & 0x3F);
        }
        // E0 80 80 decodes to 0, which is below 0x800, and is rejected as overlong.
        if ((n == 2 && (cp < 0x800 || (cp >= 0xD800 && cp <= 0xDFFF))) || (n == 3 && (cp < 0x10000 || cp > 0x10FFFF)))
            return false;
        p += n + 1;
    }
    return true;
}

namespace {
// Bytes a sequence starting with lead needs in all (1 for anything that is not a lead byte).
std::size_t sequenceLength(unsigned char lead)
{
    if (lead >= 0xF0)
        return 4;
    if (lead >= 0xE0)
        return 3;
    if (lead >= 0xC0)
        return 2;
    return 1;
}
} // namespace

void Utf8Validator::feed(const char *data, std::size_t size)
{
    if (!valid_ || size == 0)
        return;
    // Complete the sequence left over from the last piece.
    if (pendingLen_ > 0) {
        // A piece ending in E2 82, followed by one starting with AC, completes E2 82 AC here. A
        // piece too short to finish the sequence only adds to pending_.
        const std::size_t need = sequenceLength(static_cast<unsigned char>(pending_[0]));
        while (pendingLen_ < need && size > 0) {
            pending_[pendingLen_++] = *data++;
            --size;
        }
        if (pendingLen_ < need)
            return;
        valid_ = isValidUtf8(pending_, pendingLen_);
        pendingLen_ = 0;
        if (!valid_ || size == 0)
            return;
    }
    // Hold back an unfinished sequence at the end of this piece.
    std::size_t keep = 0;
    // Walks back past continuation bytes to the lead. The lead and its followers are kept only
    // when the sequence runs past the end: for a piece ending in E2 82, keep is 2.
    for (std::size_t back = 1; back <= 3 && back <= size; ++back) {
        const auto c = static_cast<unsigned char>(data[size - back]);
        if ((c & 0xC0) == 0x80)
            continue;
        if (c >= 0xC0 && sequenceLength(c) > back)
            keep = back;
        break;
    }
    valid_ = isValidUtf8(data, size - keep);
    for (std::size_t i = 0; i < keep; ++i)
        pending_[pendingLen_++] = data[size - keep + i];
}

} // namespace tavro
