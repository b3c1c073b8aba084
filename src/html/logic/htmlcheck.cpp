#include "html/logic/htmlcheck.h"

#include <tidy/tidy.h>
#include <tidy/tidybuffio.h>

#include <algorithm>
#include <climits>

namespace tavro {

namespace {

// Tidy reads the bytes through this source, so a check can be stopped and its progress seen.
struct Source {
    std::string_view bytes;
    std::size_t next = 0;
    std::vector<unsigned char> pushedBack;
    HtmlCheckControl *control = nullptr;

    bool stopped() const { return control && control->cancel.load(std::memory_order_relaxed); }
};

int getByte(void *data)
{
    auto *s = static_cast<Source *>(data);
    if (!s->pushedBack.empty()) {
        const int b = s->pushedBack.back();
        s->pushedBack.pop_back();
        return b;
    }
    if (s->next >= s->bytes.size() || s->stopped())
        return static_cast<int>(EndOfStream);
    const int b = static_cast<unsigned char>(s->bytes[s->next++]);
    if (s->control && (s->next & 0xFFFF) == 0)
        s->control->bytesRead.store(s->next, std::memory_order_relaxed);
    return b;
}

void ungetByte(void *data, byte b) { static_cast<Source *>(data)->pushedBack.push_back(b); }

Bool atEnd(void *data)
{
    auto *s = static_cast<Source *>(data);
    return s->pushedBack.empty() && (s->next >= s->bytes.size() || s->stopped()) ? yes : no;
}

struct Collector {
    std::vector<HtmlCheckMessage> messages;
};

Bool collect(TidyMessage m)
{
    auto *out = static_cast<Collector *>(tidyGetAppData(tidyGetMessageDoc(m)));
    const TidyReportLevel level = tidyGetMessageLevel(m);
    const bool error = level == TidyError || level == TidyBadDocument || level == TidyFatal;
    if (out && (error || level == TidyWarning)) {
        HtmlCheckMessage msg;
        msg.error = error;
        msg.line = std::max(tidyGetMessageLine(m), 0);
        msg.column = msg.line > 0 ? std::max(tidyGetMessageColumn(m), 1) : 0;
        const char *prefix = tidyGetMessagePrefix(m);
        const char *text = tidyGetMessage(m);
        msg.text = std::string(prefix ? prefix : "") + (text ? text : "");
        out->messages.push_back(std::move(msg));
    }
    return no; // nothing goes to Tidy's own output
}

bool declaresDoctype(TidyDoc doc)
{
    for (TidyNode n = tidyGetChild(tidyGetRoot(doc)); n; n = tidyGetNext(n))
        if (tidyNodeGetType(n) == TidyNode_DocType)
            return true;
    return false;
}

// Tidy's document and its message sink, released on every way out.
struct TidyRun {
    TidyDoc doc = tidyCreate();
    TidyBuffer sink{};
    TidyRun() { tidyBufInit(&sink); }
    ~TidyRun()
    {
        tidyRelease(doc);
        tidyBufFree(&sink);
    }
    TidyRun(const TidyRun &) = delete;
    TidyRun &operator=(const TidyRun &) = delete;
};

// Characters Tidy counts in a column: every one but the line ends and the control characters it drops.
bool counted(unsigned char b, bool utf8)
{
    if (b < 0x20)
        return b == '\t';
    return !utf8 || (b & 0xC0) != 0x80;
}

} // namespace

HtmlCheckResult CheckHtml(std::string_view bytes, const HtmlCheckOptions &options, HtmlCheckControl *control)
{
    HtmlCheckResult result;
    Collector collector;
    // Messages in English, as every other text of the program, whatever the locale says.
    tidySetLanguage("en");
    TidyRun run;
    const TidyDoc doc = run.doc;
    tidySetAppData(doc, &collector);
    tidySetMessageCallback(doc, collect);
    tidySetErrorBuffer(doc, &run.sink);
    tidyOptSetInt(doc, TidyAccessibilityCheckLevel, 0);
    // A tab is one column, as one character of the line.
    tidyOptSetInt(doc, TidyTabSize, 1);
    tidyOptSetInt(doc, TidyShowErrors, INT_MAX);
    tidyOptSetBool(doc, TidyShowWarnings, yes);
    tidyOptSetValue(doc, TidyInCharEncoding, options.utf8 ? "utf8" : "latin1");

    Source source{bytes, 0, {}, control};
    TidyInputSource input;
    tidyInitSource(&input, &source, getByte, ungetByte, atEnd);
    tidyParseSource(doc, &input);
    if (source.stopped()) {
        result.cancelled = true;
        return result;
    }
    if (control)
        control->bytesRead.store(bytes.size(), std::memory_order_relaxed);
    // A page that declares its version is checked against it; otherwise against the option's.
    if (!declaresDoctype(doc)) {
        if (options.spec == HtmlSpec::Html32)
            tidyOptSetValue(doc, TidyDoctype, "-//W3C//DTD HTML 3.2 Final//EN");
        else
            tidyOptSetValue(doc, TidyDoctype, "loose");
    }
    tidyCleanAndRepair(doc);
    tidyRunDiagnostics(doc);
    result.messages = std::move(collector.messages);
    LocateTidyPlaces(bytes, options.utf8, result.messages);
    return result;
}

void LocateTidyPlaces(std::string_view bytes, bool utf8, std::vector<HtmlCheckMessage> &messages)
{
    std::stable_sort(messages.begin(), messages.end(), [](const HtmlCheckMessage &a, const HtmlCheckMessage &b) {
        return a.line != b.line ? a.line < b.line : a.column < b.column;
    });
    std::size_t at = 0;
    // Tidy reads a UTF-8 byte-order mark as UTF-8 whatever it was told, and skips it.
    if (bytes.substr(0, 3) == "\xEF\xBB\xBF") {
        at = 3;
        utf8 = true;
    }
    const std::size_t size = bytes.size();
    int line = 1;
    std::size_t lineStart = 0; // where the line's byte columns count from
    int column = 1;            // Tidy's column of the character at `at`
    auto isEnd = [&](std::size_t i) { return bytes[i] == '\n' || bytes[i] == '\r'; };
    for (HtmlCheckMessage &m : messages) {
        if (m.line <= 0) {
            m.line = m.column = 0;
            m.position = -1;
            continue;
        }
        // Forward to the message's line, or to the last line there is.
        while (line < m.line && at < size) {
            while (at < size && !isEnd(at))
                ++at;
            if (at >= size)
                break;
            at += bytes[at] == '\r' && at + 1 < size && bytes[at + 1] == '\n' ? 2 : 1;
            ++line;
            lineStart = at;
            column = 1;
        }
        if (line == m.line) {
            // Forward to the column, never past the line's end.
            for (;;) {
                while (at < size && !isEnd(at) && !counted(static_cast<unsigned char>(bytes[at]), utf8))
                    ++at;
                if (column >= m.column || at >= size || isEnd(at))
                    break;
                ++at;
                ++column;
            }
        } else {
            at = size;
        }
        m.position = static_cast<std::int64_t>(at);
        m.column = static_cast<int>(std::min<std::size_t>(at - lineStart, INT_MAX - 1)) + 1;
    }
}

std::uint64_t HtmlCheckMemoryNeed(std::uint64_t size)
{
    constexpr std::uint64_t kPerByte = 24;
    constexpr std::uint64_t kBase = 64u << 20;
    return size > (UINT64_MAX - kBase) / kPerByte ? UINT64_MAX : size * kPerByte + kBase;
}

} // namespace tavro
