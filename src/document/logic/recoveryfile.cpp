#include "document/logic/recoveryfile.h"

#include <charconv>
#include <ctime>

namespace tavro {

namespace {

constexpr std::string_view kMagic = "Tavro recovery 1\n";

// Reads fields off the front of the header, each exactly as written.
class Reader {
public:
    explicit Reader(std::string_view s) : s_(s) {}
    std::size_t used() const { return pos_; }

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
        const bool negative = literal("-");
        std::uint64_t u = 0;
        if (!number(u) || u > std::uint64_t(INT64_MAX))
            return false;
        out = negative ? -std::int64_t(u) : std::int64_t(u);
        return true;
    }
    bool bytes(std::uint64_t n, std::string &out)
    {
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

bool fail(std::string &why, const char *text)
{
    why = text;
    return false;
}

bool parseHead(std::string_view s, std::uint64_t fileSize, RecoveryHead &head, std::string &why)
{
    Reader r(s);
    std::uint64_t n = 0;
    if (!r.literal(kMagic))
        return fail(why, "it is not a Tavro recovery file");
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
    if (fileSize < head.headerSize || fileSize - head.headerSize != head.textSize)
        return fail(why, "its text is cut short or too long");
    return true;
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
    return RecoveredDocument{std::move(head.info), file.substr(head.headerSize)};
}

std::optional<std::string> RecoveryIdOf(std::string_view fileName)
{
    if (fileName.size() <= kRecoverySuffix.size() || !fileName.ends_with(kRecoverySuffix) || fileName[0] == '.')
        return std::nullopt;
    return std::string(fileName.substr(0, fileName.size() - kRecoverySuffix.size()));
}

std::string NewRecoveryId(std::int64_t time, long pid, int serial)
{
    return std::to_string(time) + "-" + std::to_string(pid) + "-" + std::to_string(serial);
}

std::string RecoveryTimeText(std::int64_t time)
{
    const std::time_t t = static_cast<std::time_t>(time);
    std::tm local{};
    char buf[32];
    if (!localtime_r(&t, &local) || std::strftime(buf, sizeof buf, "%Y-%m-%d %H:%M", &local) == 0)
        return "an unknown time";
    return buf;
}

std::string RecoveryQuestionText(const std::vector<RecoveryListing> &leftovers)
{
    std::string text = "Tavro ended without saving the changes to:\n\n";
    for (const RecoveryListing &l : leftovers) {
        text += "\"" + l.name + "\"";
        text += l.damage.empty() ? ", written " + l.when : ": cannot be read, " + l.damage;
        text += "\n";
    }
    text += "\nRestore opens the changed text as unsaved documents. Show opens it read-only beside each file. "
            "Discard deletes it.";
    return text;
}

std::string RecoveryWriteFailedText(const std::string &error)
{
    return "Tavro cannot keep a recovery copy of your changes:\n\n" + error
        + "\n\nUntil you save them, a crash would lose them. You can go on working.";
}

std::string RecoveredViewTitle(const std::string &name, const std::string &when)
{
    return "Recovered " + name + " (" + when + ", read-only)";
}

std::optional<RecoveryStart> RecoveryStartOf(const std::vector<std::string> &args)
{
    if (args.size() != 4 || args[0] != kRecoveryOption || (args[1] != "restore" && args[1] != "show"))
        return std::nullopt;
    RecoveryStart s;
    s.show = args[1] == "show";
    const std::string &fd = args[2];
    const auto r = std::from_chars(fd.data(), fd.data() + fd.size(), s.lockFd);
    if (r.ec != std::errc() || r.ptr != fd.data() + fd.size() || s.lockFd < 0 || args[3].empty())
        return std::nullopt;
    s.file = args[3];
    return s;
}

std::vector<std::string> RecoveryStartArgs(const RecoveryStart &start)
{
    return {std::string(kRecoveryOption), start.show ? "show" : "restore", std::to_string(start.lockFd), start.file};
}

} // namespace tavro
