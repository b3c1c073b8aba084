/*
 * Writes and reads a document's crash-recovery file and builds the texts, ids, start arguments and
 * window placement used around recovery. The file is a text header, then the text bytes, then, in
 * the summed format, a line holding a CRC-32C of everything before it. The header holds a magic
 * line, the length-prefixed document path, the kind, the line-break mode, the time, the file's
 * disk state or none, and the text length. RecoveryFileBytes assembles the file from
 * RecoveryHeader, RecoveryChecksum and RecoverySumLine. parseHead reads the header back through
 * Reader, and ParseRecoveryFile also checks the sum.
 */
#include "document/logic/recoveryfile.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cstring>
#include <ctime>

namespace tavro {

namespace {

// RecoveryHeader always writes the summed magic; the other one is only recognised when reading,
// and its files have no sum line to check.
constexpr std::string_view kMagic = "Tavro recovery 2\n";
constexpr std::string_view kMagicUnsummed = "Tavro recovery 1\n";

// CRC-32C (Castagnoli), eight bytes a step.
using CrcTables = std::array<std::array<std::uint32_t, 256>, 8>;
// Table 0 holds the one-byte steps of the reflected polynomial. Table k gives the effect of a byte
// followed by k zero bytes and is built from table k-1, which lets RecoveryChecksum fold eight
// bytes with eight lookups.
constexpr CrcTables makeCrcTables()
{
    CrcTables t{};
    for (std::uint32_t i = 0; i < 256; ++i) {
        std::uint32_t c = i;
        for (int k = 0; k < 8; ++k)
            c = (c >> 1) ^ (0x82F63B78u & (0u - (c & 1u)));
        t[0][i] = c;
    }
    for (std::uint32_t i = 0; i < 256; ++i)
        for (std::size_t k = 1; k < 8; ++k)
            t[k][i] = (t[k - 1][i] >> 8) ^ t[0][t[k - 1][i] & 0xFF];
    return t;
}
constexpr CrcTables kCrc = makeCrcTables();

// Reads fields off the front of the header, each exactly as written.
class Reader {
public:
    explicit Reader(std::string_view s) : s_(s) {}
    std::size_t used() const { return pos_; }

    // Fails without moving when the text does not start with want, so callers can try alternatives
    // in turn, as parseHead does for the magics, kinds and break modes.
    bool literal(std::string_view want)
    {
        if (s_.substr(pos_, want.size()) != want)
            return false;
        pos_ += want.size();
        return true;
    }
    // A decimal number without sign or leading zeros, as written.
    bool number(std::uint64_t &out)
    {
        // Leading zeros are refused, so each value has one spelling: "0" reads as 0, "07" fails,
        // and "0 " reads 0 and stops at the space. from_chars reports a value past 64 bits as an
        // error, which fails too.
        const char *begin = s_.data() + pos_;
        const char *end = s_.data() + s_.size();
        if (begin == end || (*begin == '0' && begin + 1 != end && begin[1] >= '0' && begin[1] <= '9'))
            return false;
        const auto r = std::from_chars(begin, end, out);
        if (r.ec != std::errc() || r.ptr == begin)
            return false;
        pos_ += static_cast<std::size_t>(r.ptr - begin);
        return true;
    }
    bool signedNumber(std::int64_t &out)
    {
        // The magnitude is read unsigned and must not exceed INT64_MAX before it is negated; "-0"
        // reads as 0.
        const bool negative = literal("-");
        std::uint64_t u = 0;
        if (!number(u) || u > std::uint64_t(INT64_MAX))
            return false;
        out = negative ? -std::int64_t(u) : std::int64_t(u);
        return true;
    }
    bool bytes(std::uint64_t n, std::string &out)
    {
        // Compared with what is left, as pos_ never passes the end, so a huge n cannot wrap
        // around.
        if (n > s_.size() - pos_)
            return false;
        out.assign(s_.substr(pos_, std::size_t(n)));
        pos_ += std::size_t(n);
        return true;
    }

private:
    std::string_view s_;
    std::size_t pos_ = 0;
};

// Lets each check set the reason and fail in a single return.
bool fail(std::string &why, const char *text)
{
    why = text;
    return false;
}

bool parseHead(std::string_view s, std::uint64_t fileSize, RecoveryHead &head, std::string &why)
{
    Reader r(s);
    std::uint64_t n = 0;
    if (r.literal(kMagic))
        head.summed = true;
    else if (r.literal(kMagicUnsummed))
        head.summed = false;
    else
        return fail(why, "it is not a Tavro recovery file");
    // The path is length-prefixed, so it may hold line breaks or any other byte; it is read by
    // count and must then be followed by a line end.
    if (!r.literal("path ") || !r.number(n) || !r.literal("\n") || !r.bytes(n, head.info.path) || !r.literal("\n"))
        return fail(why, "its document name is damaged");
    if (r.literal("kind plain\n"))
        head.info.rtf = false;
    else if (r.literal("kind rtf\n"))
        head.info.rtf = true;
    else
        return fail(why, "its kind is damaged");
    if (r.literal("breaks crlf\n"))
        head.info.lf = false;
    else if (r.literal("breaks lf\n"))
        head.info.lf = true;
    else
        return fail(why, "its line-break mode is damaged");
    if (!r.literal("time ") || !r.signedNumber(head.info.time) || !r.literal("\n"))
        return fail(why, "its time is damaged");
    // A disk line yields a stamp marked regular, holding device, inode, size and modification
    // seconds and nanoseconds in that order.
    if (r.literal("disk none\n")) {
        head.info.disk.reset();
    } else {
        FileStamp st;
        st.regular = true;
        if (!r.literal("disk ") || !r.number(st.device) || !r.literal(" ") || !r.number(st.inode) || !r.literal(" ")
            || !r.number(st.size) || !r.literal(" ") || !r.signedNumber(st.mtimeSec) || !r.literal(" ")
            || !r.signedNumber(st.mtimeNsec) || !r.literal("\n"))
            return fail(why, "its file state is damaged");
        head.info.disk = st;
    }
    if (!r.literal("text ") || !r.number(head.textSize) || !r.literal("\n"))
        return fail(why, "its text length is damaged");
    head.headerSize = r.used();
    const std::uint64_t trailer = head.summed ? kRecoverySumLineSize : 0;
    // The first test keeps the subtraction from wrapping. Exactly textSize bytes, plus the sum
    // line when summed, must then follow the header: e.g. a 90-byte header with textSize 10 needs
    // 100 bytes plus the sum line's size.
    if (fileSize < head.headerSize + trailer || fileSize - head.headerSize - trailer != head.textSize)
        return fail(why, "its text is cut short or too long");
    return true;
}

std::optional<std::uint32_t> parseSumLine(std::string_view line)
{
    // Only lowercase hex is accepted, as RecoverySumLine writes; the eight digits after "sum " are
    // read most significant first.
    if (line.size() != kRecoverySumLineSize || !line.starts_with("sum ") || !line.ends_with('\n'))
        return std::nullopt;
    std::uint32_t sum = 0;
    for (char c : line.substr(4, 8)) {
        const int digit = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
        if (digit < 0)
            return std::nullopt;
        sum = sum << 4 | std::uint32_t(digit);
    }
    return sum;
}

} // namespace

std::string RecoveryHeader(const RecoveryInfo &info, std::uint64_t textSize)
{
    std::string h(kMagic);
    h += "path " + std::to_string(info.path.size()) + "\n" + info.path + "\n";
    h += info.rtf ? "kind rtf\n" : "kind plain\n";
    h += info.lf ? "breaks lf\n" : "breaks crlf\n";
    h += "time " + std::to_string(info.time) + "\n";
    if (info.disk) {
        const FileStamp &d = *info.disk;
        h += "disk " + std::to_string(d.device) + " " + std::to_string(d.inode) + " " + std::to_string(d.size) + " "
            + std::to_string(d.mtimeSec) + " " + std::to_string(d.mtimeNsec) + "\n";
    } else {
        h += "disk none\n";
    }
    h += "text " + std::to_string(textSize) + "\n";
    return h;
}

std::uint32_t RecoveryChecksum(std::uint32_t sum, std::string_view bytes)
{
    // The running value is kept inverted, so a result can be passed back as sum to continue over
    // more bytes: summing "ab" and then "cd" gives the same as summing "abcd" from 0.
    std::uint32_t c = ~sum;
    const auto *p = reinterpret_cast<const unsigned char *>(bytes.data());
    std::size_t n = bytes.size();
    for (; n >= 8; p += 8, n -= 8) {
        std::uint32_t lo, hi;
        std::memcpy(&lo, p, 4);
        std::memcpy(&hi, p + 4, 4);
        // Each eight bytes are taken as two little-endian words, swapped on big-endian hosts, so a
        // file's sum does not depend on the machine.
        if constexpr (std::endian::native == std::endian::big) {
            lo = __builtin_bswap32(lo);
            hi = __builtin_bswap32(hi);
        }
        lo ^= c;
        c = kCrc[7][lo & 0xFF] ^ kCrc[6][(lo >> 8) & 0xFF] ^ kCrc[5][(lo >> 16) & 0xFF] ^ kCrc[4][lo >> 24]
            ^ kCrc[3][hi & 0xFF] ^ kCrc[2][(hi >> 8) & 0xFF] ^ kCrc[1][(hi >> 16) & 0xFF] ^ kCrc[0][hi >> 24];
    }
    // The last zero to seven bytes are folded one at a time.
    for (; n > 0; ++p, --n)
        c = (c >> 8) ^ kCrc[0][(c ^ *p) & 0xFF];
    return ~c;
}

std::string RecoverySumLine(std::uint32_t sum)
{
    static const char digits[] = "0123456789abcdef";
    std::string line = "sum ";
    // Eight hex digits, most significant first and padded with zeros: 0x1a gives "sum 0000001a\n".
    for (int shift = 28; shift >= 0; shift -= 4)
        line += digits[(sum >> shift) & 15];
    line += '\n';
    return line;
}

std::string RecoveryFileBytes(const RecoveryInfo &info, std::string_view text)
{
    std::string file = RecoveryHeader(info, text.size());
    file += text;
    // The sum covers the header and the text, everything before the sum line.
    file += RecoverySumLine(RecoveryChecksum(0, file));
    return file;
}

// prefix need only hold the whole header. fileSize is the full file's size, so the text length is
// checked without reading the text.
std::optional<RecoveryHead> ParseRecoveryHead(std::string_view prefix, std::uint64_t fileSize, std::string &why)
{
    RecoveryHead head;
    if (!parseHead(prefix, fileSize, head, why))
        return std::nullopt;
    return head;
}

std::optional<RecoveredDocument> ParseRecoveryFile(std::string_view file, std::string &why)
{
    RecoveryHead head;
    if (!parseHead(file, file.size(), head, why))
        return std::nullopt;
    // The text is the textSize bytes that follow the header.
    RecoveredDocument doc{std::move(head.info), file.substr(head.headerSize, std::size_t(head.textSize)), {}};
    if (head.summed) {
        const std::size_t body = file.size() - kRecoverySumLineSize;
        const auto sum = parseSumLine(file.substr(body));
        // An unreadable sum line rejects the file, but a sum that differs still returns the
        // document, with damage set so the caller can show it.
        if (!sum) {
            why = "its checksum is damaged";
            return std::nullopt;
        }
        if (*sum != RecoveryChecksum(0, file.substr(0, body)))
            doc.damage = "its text is not what was written (its checksum differs)";
    }
    return doc;
}

std::optional<std::string> RecoveryIdOf(std::string_view fileName)
{
    // The name must end with the suffix, have something before it and not start with a dot; the
    // part before the suffix is the id.
    if (fileName.size() <= kRecoverySuffix.size() || !fileName.ends_with(kRecoverySuffix) || fileName[0] == '.')
        return std::nullopt;
    return std::string(fileName.substr(0, fileName.size() - kRecoverySuffix.size()));
}

std::string NewRecoveryId(std::int64_t time, long pid, int serial, std::string_view random)
{
    // Fields are joined with '-': time 5, pid 42, serial 0 and random "xy" give "5-42-0-xy".
    return std::to_string(time) + "-" + std::to_string(pid) + "-" + std::to_string(serial) + "-" + std::string(random);
}

std::string RecoveryTimeText(std::int64_t time)
{
    const std::time_t t = static_cast<std::time_t>(time);
    std::tm local{};
    char buf[32];
    // localtime_r is the POSIX reentrant form. A time it cannot convert, or a text too long for
    // the buffer, gives the fallback.
    if (!localtime_r(&t, &local) || std::strftime(buf, sizeof buf, "%Y-%m-%d %H:%M:%S", &local) == 0)
        return "an unknown time";
    return buf;
}

std::string RecoveryQuestionText(const RecoveryListing &l, std::size_t number, std::size_t count)
{
    std::string text = "Tavro ended without saving the changes to";
    if (count > 1)
        text += " (copy " + std::to_string(number) + " of " + std::to_string(count) + ")";
    text += ":\n\n\"" + l.name + "\"";
    // An empty when marks a file that could not be read, so only its damage is reported.
    if (l.when.empty())
        return text + ": cannot be read, " + l.damage
            + "\n\nDiscard deletes it. Restore and Show keep it for you to look at.";
    // The singular is used for exactly one byte.
    text += ", written " + l.when + ", " + std::to_string(l.size) + (l.size == 1 ? " byte" : " bytes");
    if (!l.damage.empty())
        return text + ": damaged, " + l.damage
            + "\n\nRestore and Show open it read-only beside the file, as it may not be what you typed. "
              "Discard deletes it.";
    return text + "\n\nRestore opens the changed text as an unsaved document. Show opens it read-only beside "
                  "the file. Discard deletes it.";
}

std::string RecoveryWriteFailedText(const std::string &error)
{
    return "Tavro cannot keep a recovery copy of your changes:\n\n" + error
        + "\n\nUntil you save them, a crash would lose them. You can go on working.";
}

std::string RecoveredViewTitle(const std::string &name, const std::string &when, bool damaged)
{
    return "Recovered " + name + " (" + when + (damaged ? ", damaged" : "") + ", read-only)";
}

namespace {
bool wholeNumber(const std::string &s, int &out)
{
    // The whole string must be a non-negative int: "12" passes, while "12a", "-1" and an empty
    // string fail.
    const auto r = std::from_chars(s.data(), s.data() + s.size(), out);
    return r.ec == std::errc() && r.ptr == s.data() + s.size() && out >= 0;
}
} // namespace

std::optional<RecoveryStart> RecoveryStartOf(const std::vector<std::string> &args)
{
    // Exactly five arguments are expected: the option, restore or show, the lock descriptor, the
    // place and a non-empty file; RecoveryStartArgs builds this same list.
    if (args.size() != 5 || args[0] != kRecoveryOption || (args[1] != "restore" && args[1] != "show"))
        return std::nullopt;
    RecoveryStart s;
    s.show = args[1] == "show";
    if (!wholeNumber(args[2], s.lockFd) || !wholeNumber(args[3], s.place) || args[4].empty())
        return std::nullopt;
    s.file = args[4];
    return s;
}

std::vector<std::string> RecoveryStartArgs(const RecoveryStart &start)
{
    return {std::string(kRecoveryOption), start.show ? "show" : "restore", std::to_string(start.lockFd),
            std::to_string(start.place), start.file};
}

WindowBounds BesideBounds(const WindowBounds &original, const WindowBounds &area, int place)
{
    WindowBounds b;
    // The size is cut to fit the area. The window goes to the right of the original if it fits
    // there, otherwise to its left.
    b.width = std::min(original.width, area.width);
    b.height = std::min(original.height, area.height);
    b.y = original.y;
    const int areaRight = area.x + area.width;
    if (original.x + original.width + b.width <= areaRight) {
        b.x = original.x + original.width;
    } else if (original.x - b.width >= area.x) {
        b.x = original.x - b.width;
    } else {
        // No room beside it: the half of the screen its middle is not in, over its other half.
        b.width = std::min(b.width, std::max(area.width / 2, 1));
        const bool leftOfMiddle = 2 * original.x + original.width <= 2 * area.x + area.width;
        b.x = leftOfMiddle ? areaRight - b.width : area.x;
    }
    // Several open beside the same window: each a step further, so none hides another.
    const int step = 32 * std::max(place - 1, 0);
    b.x = std::clamp(b.x + step, area.x, std::max(area.x, areaRight - b.width));
    b.y = std::clamp(b.y + step, area.y, std::max(area.y, area.y + area.height - b.height));
    return b;
}

} // namespace tavro
