// RTF reader: any bytes read without crash or hang, and what was read survives the writer:
// read -> write -> read gives the same document, and writing again the same bytes.
#include "document/logic/rtfreader.h"
#include "document/logic/rtfwriter.h"
#include "document/logic/utf8.h"
#include "fuzzcheck.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

using namespace tavro;

namespace {

// Returns false at the first font, paragraph or run that breaks a limit of the document model. The
// limits cover font name length and UTF-8, tab count, run text, font index and size.
bool wellFormed(const RtfDocument &doc)
{
    for (const std::string &f : doc.fonts)
        if (f.empty() || f.size() > kRtfMaxFontName || !isValidUtf8(f.data(), f.size()))
            return false;
    for (std::size_t i = 0; i < doc.paragraphCount(); ++i) {
        const RtfParagraph p = doc.paragraph(i);
        if (static_cast<int>(p.tabs.size()) > kRtfMaxTabs)
            return false;
        for (const RtfRun &r : p.runs) {
            if (r.text.empty() || !isValidUtf8(r.text.data(), r.text.size()))
                return false;
            // -1 is allowed and any other value must index doc.fonts, so with no fonts only -1
            // passes.
            if (r.format.font < -1 || r.format.font >= static_cast<int>(doc.fonts.size()))
                return false;
            if (r.format.halfPoints < kRtfMinHalfPoints || r.format.halfPoints > kRtfMaxHalfPoints)
                return false;
            // No control byte other than tab or line feed may reach a run's text.
            for (unsigned char c : r.text)
                if (c < 0x20 && c != '\t' && c != '\n')
                    return false;
        }
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const std::string_view input(reinterpret_cast<const char *>(data), size);
    RtfReadNotes notes;
    const RtfDocument doc = ReadRtf(input, &notes);
    check(wellFormed(doc));
    (void)RtfToPlainText(input);

    const std::string rtf = WriteRtf(doc);
    // Every byte the writer emits must be below 0x80.
    for (unsigned char c : rtf)
        check(c < 0x80);
    RtfReadNotes again;
    const RtfDocument back = ReadRtf(rtf, &again);
    // The writer's own output must read back as signed, complete RTF that never hits the nesting
    // limit.
    check(again.signature && again.complete && !again.tooDeep);
    check(back == doc);
    // After one read, writing is a fixed point: writing the re-read document reproduces the very
    // same bytes.
    check(WriteRtf(back) == rtf);
    return 0;
}
