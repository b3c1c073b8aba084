// tavro-bench: each case prints "<case> tavro=<s> reference=<s> ratio=<tavro/reference>".
//   tavro-bench              every case
//   tavro-bench CASE...      only the named cases
#include "bench.h"

#include <QApplication>

#include <cstdio>
#include <cstring>
#include <exception>
#include <vector>

namespace {

// Pairs the name given on the command line with the function that runs that case and returns its
// two medians.
struct BenchCase {
    const char *name;
    bench::Timing (*run)(bench::Context &);
};

// Every case, in the order a full run takes them.
constexpr BenchCase kCases[] = {
    {"keystroke-100mb", bench::keystroke100mb},
    {"keystroke-100mb-recovery", bench::keystroke100mbRecovery},
    {"startup", bench::startup},
    {"open-100mb", bench::open100mb},
    {"open-100mb-vs-wc", bench::open100mbVsWc},
    {"open-100mb-coloured", bench::open100mbColoured},
    {"save-100mb", bench::save100mb},
    {"replace-all-100mb", bench::replaceAll100mb},
    {"replace-all-regex-100mb", bench::replaceAllRegex100mb},
    {"strip-tags-100mb", bench::stripTags100mb},
    {"trim-100mb", bench::trim100mb},
    {"prefix-100mb", bench::prefix100mb},
    {"count-100mb", bench::count100mb},
    {"open-rtf-10mb", bench::openRtf10mb},
    {"open-rtf-dense", bench::openRtfDense},
    {"open-20mb-line", bench::open20mbLine},
    {"keystroke-long-line", bench::keystrokeLongLine},
    {"select-grow-14mb", bench::selectGrow14mb},
    {"wrap-end-8mb-line", bench::wrapEndLongLine},
};

// Linear, case-sensitive search of kCases for an exact name; returns null when nothing matches.
const BenchCase *findCase(const QString &name)
{
    for (const BenchCase &c : kCases)
        if (name == QLatin1String(c.name))
            return &c;
    return nullptr;
}

} // namespace

int main(int argc, char **argv)
{
    // Checked before any QApplication exists, because the reference-window path builds its own
    // application and event loop.
    if (argc > 1 && std::strcmp(argv[1], "--reference-window") == 0)
        return bench::runReferenceWindow(argc, argv);

    // With no display and no chosen platform, the offscreen platform lets the cases run on a
    // headless machine.
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    std::vector<const BenchCase *> chosen;
    // Skips the program name. A name given twice is run twice.
    const QStringList names = QCoreApplication::arguments().mid(1);
    for (const QString &name : names) {
        const BenchCase *c = findCase(name);
        // One unknown name stops the run with exit code 2 before any case starts, listing the
        // valid names.
        if (!c) {
            std::fprintf(stderr, "tavro-bench: unknown case \"%s\"; cases:", name.toLocal8Bit().constData());
            for (const BenchCase &k : kCases)
                std::fprintf(stderr, " %s", k.name);
            std::fprintf(stderr, "\n");
            return 2;
        }
        chosen.push_back(c);
    }
    // No names given means every case, in table order.
    if (chosen.empty())
        for (const BenchCase &c : kCases)
            chosen.push_back(&c);

    try {
        // One Context serves every chosen case, so the big document is generated once per run.
        bench::Context ctx;
        for (const BenchCase *c : chosen) {
            const bench::Timing t = c->run(ctx);
            std::printf("%s tavro=%.4f reference=%.4f ratio=%.3f\n", c->name, t.tavro, t.reference,
                        t.reference > 0 ? t.tavro / t.reference : 0.0);
            // Flushed per case so each result line appears as soon as its case ends.
            std::fflush(stdout);
        }
    } catch (const std::exception &e) {
        // Any exception from a case ends the whole run with exit code 1; later cases do not run.
        std::fprintf(stderr, "tavro-bench: %s\n", e.what());
        return 1;
    }
    return 0;
}
