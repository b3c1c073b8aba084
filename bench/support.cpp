/*
 * Sets up the shared benchmark context and its helpers. The context owns a temporary folder,
 * installs a prompter that logs any question and declines it, points the app's home at a fresh
 * folder holding prebuilt clip elements, and writes the test documents the first time they are
 * asked for. A seeded generator builds the HTML text, so every run gets the same bytes. Small
 * helpers write files, take medians, read and reset peak memory from /proc, and log lines to
 * stderr.
 */
#include "bench.h"

#include "cliptext/logic/clipsets.h"
#include "platform/prompter.h"

#include <QDir>
#include <QFile>
#include <QTextStream>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <stdexcept>
#include <string_view>

namespace bench {

// A window that asks anything while being measured would wait for a click forever: every
// question is answered "no" (or cancelled) and shown on stderr instead.
class QuietPrompter : public tavro::Prompter {
public:
    // Yes/No boxes get No, a plain OK box gets Ok, Abort/Retry/Ignore gets Abort, and any other
    // set of buttons gets Cancel.
    tavro::Answer message(const QString &caption, const QString &text, tavro::MsgIcon,
                          tavro::MsgButtons buttons) override
    {
        note(QStringLiteral("unexpected message \"%1\": %2").arg(caption, text));
        switch (buttons) {
        case tavro::MsgButtons::YesNo:
        case tavro::MsgButtons::YesNoCancel:
            return tavro::Answer::No;
        case tavro::MsgButtons::Ok:
            return tavro::Answer::Ok;
        case tavro::MsgButtons::AbortRetryIgnore:
            return tavro::Answer::Abort;
        default:
            return tavro::Answer::Cancel;
        }
    }
    std::optional<QString> inputText(const QString &caption, const QString &, const QString &) override
    {
        note(QStringLiteral("unexpected input box \"%1\"").arg(caption));
        return std::nullopt;
    }
    std::optional<tavro::FileDialogResult> openFile(const tavro::FileDialogRequest &r) override
    {
        note(QStringLiteral("unexpected file dialog \"%1\"").arg(r.caption));
        return std::nullopt;
    }
    std::optional<tavro::FileDialogResult> saveFile(const tavro::FileDialogRequest &r) override
    {
        note(QStringLiteral("unexpected file dialog \"%1\"").arg(r.caption));
        return std::nullopt;
    }
    std::optional<QColor> color(const QColor &) override
    {
        note(QStringLiteral("unexpected colour dialog"));
        return std::nullopt;
    }
    std::optional<tavro::FontResult> font(const tavro::FontRequest &) override
    {
        note(QStringLiteral("unexpected font dialog"));
        return std::nullopt;
    }
};

// The prompter is installed before the home folder is made, so anything asked while the home is
// built is logged rather than shown.
Context::Context() : prompter_(std::make_unique<QuietPrompter>())
{
    if (!dir_.isValid())
        throw std::runtime_error("cannot make a temporary folder: " + dir_.errorString().toStdString());
    tavro::setPrompter(prompter_.get());
    // Windows made in this process keep their settings here, not beside the executable.
    qputenv("TAVRO_HOME", QFile::encodeName(freshHome()));
}

// The global prompter is set to null here, before prompter_ is destroyed.
Context::~Context() { tavro::setPrompter(nullptr); }

QString Context::freshFolder(const QString &prefix)
{
    // The counter is bumped before use, so names run "home-1", "home-2" and so on, and no two
    // calls share a folder.
    const QString path = dir_.filePath(QStringLiteral("%1-%2").arg(prefix).arg(++folders_));
    if (!QDir().mkpath(path))
        throw std::runtime_error("cannot make " + path.toStdString());
    return path;
}

QString Context::freshHome()
{
    const QString home = freshFolder(QStringLiteral("home"));
    // The clip elements a first start would build and announce (a question nobody answers
    // here); a returning user has them in place.
    tavro::Tags200 elements;
    // The elements are written as htm40.itm in the new home before any window starts.
    tavro::BuildHtmlElements(elements, tavro::HtmlVersion::Html40);
    std::string error;
    if (!tavro::SaveItemFile((home + QStringLiteral("/htm40.itm")).toStdString(), elements, error))
        throw std::runtime_error("cannot write the clip elements: " + error);
    return home;
}

// The document is built and written on the first call only, and later calls return the cached
// path.
const QString &Context::bigDocument()
{
    if (big_.isEmpty()) {
        const QString path = dir_.filePath(QStringLiteral("big.html"));
        std::string text;
        // 100 << 20 is 104857600 bytes, which is 100 MiB.
        const double made = seconds([&] { text = makeHtmlDocument(std::size_t(100) << 20); });
        writeDocument(path, text);
        const auto lines = std::count(text.begin(), text.end(), '\n');
        std::size_t foos = 0;
        // The search moves three bytes past each hit, so matches are counted without overlap.
        for (auto at = text.find("foo"); at != std::string::npos; at = text.find("foo", at + 3))
            ++foos;
        note(QStringLiteral("test document: %1 bytes, %2 lines, %3 \"foo\", made in %4 s")
                 .arg(text.size())
                 .arg(lines)
                 .arg(foos)
                 .arg(made, 0, 'f', 2));
        big_ = path;
    }
    return big_;
}

// The same lazy build as bigDocument, at a target of 1024 bytes.
const QString &Context::smallDocument()
{
    if (small_.isEmpty()) {
        const QString path = dir_.filePath(QStringLiteral("small.html"));
        writeDocument(path, makeHtmlDocument(1024));
        small_ = path;
    }
    return small_;
}

namespace {

// xorshift64*: the same text on every machine and every run.
class Random {
public:
    // Three shift-and-xor steps, then a multiply. The top 32 bits of the 64-bit product are
    // returned.
    std::uint32_t next()
    {
        state_ ^= state_ >> 12;
        state_ ^= state_ << 25;
        state_ ^= state_ >> 27;
        return static_cast<std::uint32_t>((state_ * 0x2545F4914F6CDD1DULL) >> 32);
    }
    // Maps a draw into [0, n). For example, below(4) gives 0 to 3, so the indent below is 0, 2, 4
    // or 6 spaces.
    std::uint32_t below(std::uint32_t n) { return next() % n; }

private:
    // A fixed non-zero start state, so the sequence is the same on every run.
    std::uint64_t state_ = 0x9E3779B97F4A7C15ULL;
};

// No word holds "foo", and words are always separated, so every "foo" is one we put there.
constexpr std::array<std::string_view, 32> kWords = {
    "alpha", "bar",    "baz",     "quux",   "lorem",  "ipsum",   "dolor",  "sit",
    "amet",  "editor", "window",  "line",   "text",   "market",  "river",  "stone",
    "paper", "garden", "silver",  "thread", "number", "orange",  "yellow", "winter",
    "table", "cell",   "caption", "anchor", "image",  "station", "letter", "morning"};

struct Element {
    std::string_view open, close;
};
constexpr std::array<Element, 8> kElements = {{{"<p>", "</p>"},
                                               {"<li>", "</li>"},
                                               {"<td class=\"cell\">", "</td>"},
                                               {"<span>", "</span>"},
                                               {"<div id=\"box\">", "</div>"},
                                               {"<h2>", "</h2>"},
                                               {"<a href=\"page.html\">", "</a>"},
                                               {"<em>", "</em>"}}};

constexpr std::string_view kHead = "<!DOCTYPE html>\r\n<html>\r\n<head>\r\n<meta charset=\"utf-8\">\r\n"
                                   "<title>Benchmark</title>\r\n</head>\r\n<body>\r\n";
constexpr std::string_view kTail = "</body>\r\n</html>\r\n";

} // namespace

// The loop stops once the text plus the tail reaches `bytes`, so the result can exceed `bytes` by
// part of a line plus the tail, which is why 256 extra bytes are reserved.
std::string makeHtmlDocument(std::size_t bytes)
{
    std::string out;
    out.reserve(bytes + 256);
    out.append(kHead);
    Random rnd;
    // Lines average about 70 bytes; two lines in three hold one "foo".
    while (out.size() + kTail.size() < bytes) {
        out.append(2 * rnd.below(4), ' ');
        const Element &e = kElements[rnd.below(kElements.size())];
        out.append(e.open);
        const std::uint32_t words = 6 + rnd.below(5);
        // below(3) gives 0, 1 or 2, and only 0 means no "foo".
        const bool foo = rnd.below(3) != 0;
        // fooAt is one of words+1 slots. Without a "foo" it is set to words+1, which the loop
        // index never reaches.
        const std::uint32_t fooAt = foo ? rnd.below(words + 1) : words + 1;
        // With a "foo" the line holds one extra token. For example, words = 7 and fooAt = 0 give
        // "foo" followed by seven list words.
        for (std::uint32_t w = 0; w < words + (foo ? 1 : 0); ++w) {
            if (w > 0)
                out.push_back(' ');
            out.append(w == fooAt ? std::string_view("foo") : kWords[rnd.below(kWords.size())]);
        }
        out.append(e.close);
        out.append("\r\n");
    }
    out.append(kTail);
    return out;
}

// A short write counts as a failure as well as a failed open. Truncate replaces any earlier file.
void writeDocument(const QString &path, const std::string &bytes)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || f.write(bytes.data(), static_cast<qint64>(bytes.size())) != static_cast<qint64>(bytes.size()))
        throw std::runtime_error("cannot write " + path.toStdString() + ": " + f.errorString().toStdString());
}

// The vector is taken by value and sorted. {3,1,2} gives 2, {4,1,3,2} gives (2+3)/2 = 2.5, and an
// empty vector gives 0.
double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// Finds the line that starts with "VmHWM:", skips those six characters, and lets stol read past
// the spaces and stop before " kB". Without the line it returns -1.
long peakMemoryKiB()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0)
            return std::stol(line.substr(6));
    return -1;
}

// If the file cannot be opened, nothing is written and no error is reported.
void resetPeakMemory()
{
    // Writing 5 to clear_refs resets VmHWM to the current resident size.
    std::ofstream("/proc/self/clear_refs") << "5";
}

void note(const QString &text)
{
    // Each line is prefixed with "# " and flushed at once, so notes show up in order with other
    // output.
    std::fprintf(stderr, "# %s\n", text.toLocal8Bit().constData());
    std::fflush(stderr);
}

} // namespace bench
