// open-rtf-10mb: opening a 10 MB RTF file in RTF mode through the window's own open path,
// against an outside RTF reader turning the same file into text (unrtf --text).
// open-rtf-dense: the same with 10 MB of one-word paragraphs, where memory per paragraph tells.
#include "bench.h"
#include "window.h"

#include "core/logic/settings.h"
#include "app/tform1.h"
#include "document/filecontroller.h"
#include "document/logic/rtfreader.h"
#include "document/tmyr.h"

#include <QCoreApplication>
#include <QProcess>
#include <QStandardPaths>

#include <algorithm>
#include <stdexcept>

namespace bench {

namespace {

// Fewer runs than the 100 MB cases, since each run here also waits for an outside process.
constexpr int kRuns = 3;

// Some words carry RTF escapes, so the reader has to decode them and the text comparison checks
// that decoding.
constexpr std::string_view kWords[] = {"alpha", "bar",    "baz",   "quux",   "lorem",  "ipsum",  "dolor", "sit",
                                       "amet",  "editor", "river", "stone",  "paper",  "garden", "silver", "thread",
                                       "caf\\'e9", "na\\'efve", "\\u8364?uro", "table", "winter", "letter"};

// A word processor's kind of RTF: tables of fonts and colours, skipped groups, paragraphs with
// indents and alignment, runs in bold, italic, underline, sizes and colours.
std::string makeRtfDocument(std::size_t bytes)
{
    // The header groups come before any paragraph, so readers must skip or parse them before the
    // first text.
    std::string out =
        "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\froman Times New Roman;}{\\f1\\fswiss Arial;}"
        "{\\f2\\fmodern Courier New;}}{\\colortbl;\\red0\\green0\\blue0;\\red200\\green0\\blue0;"
        "\\red0\\green100\\blue0;}{\\stylesheet{\\s0 Normal;}}{\\info{\\title Benchmark}{\\author Tavro}}"
        "{\\*\\generator Bench;}\\viewkind4\\uc1\r\n";
    out.reserve(bytes + 256);
    std::uint64_t state = 0x9E3779B97F4A7C15ULL;
    // A fixed-seed xorshift-style generator: the same bytes come out on every run. The result is
    // in [0, n), e.g. below(4) is 0 to 3.
    auto below = [&state](std::uint32_t n) {
        state ^= state >> 12;
        state ^= state << 25;
        state ^= state >> 27;
        return static_cast<std::uint32_t>((state * 0x2545F4914F6CDD1DULL) >> 32) % n;
    };
    static constexpr std::string_view kAlign[] = {"\\ql", "\\qc", "\\qr", "\\qj"};
    static constexpr std::string_view kStyle[] = {"\\b", "\\i", "\\ul", "\\strike", "\\cf2", "\\cf3", "\\fs28", "\\f2"};
    // A paragraph is appended whole, so the result can pass `bytes` by up to one paragraph; the
    // last check leaves room for the closing brace.
    while (out.size() + 8 < bytes) {
        out.append("\\pard");
        out.append(kAlign[below(4)]);
        // Indents step by 360: \li0, \li360, \li720 or \li1080; the font is \f0 or \f1.
        out.append("\\li").append(std::to_string(below(4) * 360)).append("\\f").append(std::to_string(below(2)));
        out.append("\\fs24 ");
        // Two to five runs a paragraph, each of three to eight words, about half of them in a
        // group of their own.
        const std::uint32_t runs = 2 + below(4);
        for (std::uint32_t r = 0; r < runs; ++r) {
            const bool styled = below(2) == 0;
            if (styled)
                out.append("{").append(kStyle[below(8)]).append(" ");
            const std::uint32_t words = 3 + below(6);
            for (std::uint32_t w = 0; w < words; ++w) {
                // A space before every word except the paragraph's first, so runs join with single
                // spaces.
                if (w > 0 || r > 0)
                    out.push_back(' ');
                out.append(kWords[below(std::size(kWords))]);
            }
            if (styled)
                out.append("}");
        }
        out.append("\\par\r\n");
    }
    out.append("}");
    return out;
}

} // namespace

namespace {

// A file of short paragraphs, one word each with now and then a bold one: what an exported
// list or a log saved as RTF looks like.
std::string makeDenseRtf(std::size_t bytes)
{
    std::string out = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Times New Roman;}}\r\n";
    std::size_t n = 0;
    while (out.size() < bytes) {
        const std::string_view word = kWords[n % std::size(kWords)];
        // Paragraphs 0, 7, 14 and so on are bold, giving one bold group in seven.
        if (n % 7 == 0)
            out.append("{\\b ").append(word).append("}");
        else
            out.append(word);
        out.append("\\par\r\n");
        ++n;
    }
    out.append("}");
    return out;
}

Timing openRtf(Context &ctx, const char *name, const std::string &rtf)
{
    // Fails before any file is written when the reference program cannot be found.
    const QString unrtf = QStandardPaths::findExecutable(QStringLiteral("unrtf"));
    if (unrtf.isEmpty())
        throw std::runtime_error(std::string(name) + " needs unrtf (the Debian package unrtf) as its reference");
    const QString document = ctx.freshFolder(QStringLiteral("rtf")) + QStringLiteral("/big.rtf");
    writeDocument(document, rtf);
    // The expected text is taken once from the same reader code and compared after every run.
    const std::string expected = tavro::RtfToPlainText(rtf);
    const std::string path = localPath(document);

    std::vector<double> tavro, reference;
    long peak = 0;
    for (int i = 0; i < kRuns; ++i) {
        {
            // A new window per run, so the peak measured is this open's alone and nothing is left
            // over from the last.
            Window window = showEmptyWindow();
            window->settings().autoConvertRtf = true;
            resetPeakMemory();
            const long before = peakMemoryKiB();
            tavro.push_back(seconds([&] {
                if (!window->files().OpenDocument(path))
                    throw std::runtime_error("the window did not open " + path);
                QCoreApplication::processEvents();
            }));
            peak = std::max(peak, peakMemoryKiB() - before);
            // A plain-text editor here means the file bypassed RTF conversion, and its timing
            // would not measure RTF parsing.
            if (window->editor()->plainText())
                throw std::runtime_error("the RTF file did not open in RTF mode");
            if (window->editor()->text() != expected)
                throw std::runtime_error("the window shows a different text than the file holds");
        }
        reference.push_back(seconds([&] {
            QProcess p;
            // unrtf's output goes to the null device: only its run time counts, and nothing is
            // collected into this process.
            p.setStandardOutputFile(QProcess::nullDevice());
            p.setStandardErrorFile(QProcess::nullDevice());
            p.start(unrtf, {QStringLiteral("--text"), document});
            // Five minutes at most; a hung or failing reader stops the case instead of giving a
            // timing.
            if (!p.waitForFinished(300000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
                throw std::runtime_error("unrtf --text failed on " + path);
        }));
    }
    // Ratio of memory growth to file size: 40960 KiB of growth over a 10 MiB file gives 40960 ×
    // 1024 / 10485760 = 4.00.
    note(QStringLiteral("%1 peak memory (VmHWM growth over the shown window): %2 KiB, %3 x the file")
             .arg(QLatin1String(name))
             .arg(peak)
             .arg(static_cast<double>(peak) * 1024 / static_cast<double>(rtf.size()), 0, 'f', 2));
    return {median(tavro), median(reference)};
}

} // namespace

// Both cases share openRtf and differ only in the document: mixed formatting here, one-word
// paragraphs in the dense one.
Timing openRtf10mb(Context &ctx) { return openRtf(ctx, "open-rtf-10mb", makeRtfDocument(std::size_t(10) << 20)); }

Timing openRtfDense(Context &ctx) { return openRtf(ctx, "open-rtf-dense", makeDenseRtf(std::size_t(10) << 20)); }

} // namespace bench
