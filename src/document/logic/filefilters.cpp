/*
 * Builds each dialog filter text once, in a function-local static, and maps a document's file kind
 * to the 1-based entry to preselect. Join turns description and pattern pairs into one
 * "|"-separated text. The index functions hard-code the entry order of those lists, so reordering
 * a list means changing its matching switch. OpenFilterIndex counts against OpenFilter, and
 * ChooseSaveFilterIndex against SaveFilter or the RTF-less selection filter.
 */
#include "document/logic/filefilters.h"

#include "document/logic/filekinds.h"

#include "document/logic/docname.h"

#include <algorithm>

#include <initializer_list>
#include <iterator>
#include <string_view>
#include <utility>
#include <vector>

namespace tavro {

namespace {

using Entry = std::pair<const char *, const char *>;

// Each pair adds its description, '|' and its patterns, with a '|' before every pair but the
// first: {A,a},{B,b} gives "A|a|B|b", and no pairs give "".
template <typename Entries>
std::string Join(const Entries &entries)
{
    std::string out;
    for (const auto &[description, patterns] : entries) {
        if (!out.empty())
            out += '|';
        out += description;
        out += '|';
        out += patterns;
    }
    return out;
}

} // namespace

const std::string &OpenFilter()
{
    // Built on the first call and kept for the program's life, so callers share one string. The
    // leading Supported entry makes Text Files entry 2.
    static const std::string filter = Join(std::initializer_list<Entry>{
        {"Supported (*.txt,rtf,ini,htm(l),shtm(l),css,js,vbs,wri,c,cpp,cxx,cc,h,hpp,pas,mak,bpr,dpr,bat)",
         "*.txt; *.rtf; *.ini; *.htm; *.html; *.shtm; *.shtml; *.css; *.js; *.vbs; *.wri; *.c; *.h; *.hpp; "
         "*.cpp; *.cxx; *.cc; *.pas; *.mak; *.bpr; *.dpr; *.bat"},
        {"Text Files (*.txt)", "*.txt"},
        {"HTML Files (*.htm(l),*.shtm(l))", "*.htm; *.html; *.shtm; *.shtml"},
        {"C, C++ Files (*.c,*.cpp,*.cxx,*.cc)", "*.cpp; *.c; *.cxx; *.cc"},
        {"Header Files (*.h,*.hpp)", "*.h; *.hpp"},
        {"CSS Files (*.css)", "*.css"},
        {"Java Files (*.js,*.java)", "*.js; *.java"},
        {"VB Script (*.vbs)", "*.vbs"},
        {"RTF Files (*.rtf)", "*.rtf"},
        {"PHP Files (*.php,*.php3,*.php4)", "*.php; *.php3; *.php4"},
        {"Perl Files (*.pl,*.pm,*.cgi)", "*.pl; *.pm; *.cgi"},
        {"Ini Files (*.ini)", "*.ini"},
        {"All Files (*.*)", "*.*"},
    });
    return filter;
}

const std::string &SaveFilter()
{
    static const std::string filter = Join(std::initializer_list<Entry>{
        {"Text Files (*.txt)", "*.txt"},
        {"HTML Files (*.htm(l),*.shtm(l))", "*.htm; *.html; *.shtm; *.shtml"},
        {"C, C++ Files (*.c,*.cpp,*.cxx,*.cc)", "*.cpp; *.c; *.cxx; *.cc"},
        {"Header Files (*.h,*.hpp)", "*.h; *.hpp"},
        {"CSS Filess (*.css)", "*.css"},
        {"Java Script (*.js)", "*.js"},
        {"VB Script (*.vbs)", "*.vbs"},
        {"RTF Files (*.rtf)", "*.rtf"},
        {"PHP Files (*.php,*.php3,*.php4)", "*.php; *.php3; *.php4"},
        {"Perl Files (*.pl,*.pm,*.cgi)", "*.pl; *.pm; *.cgi"},
        {"Ini Files (*.ini)", "*.ini"},
        {"All Files (*.*)", "*.*"},
    });
    return filter;
}

const std::string &SelectionFilter(bool withRtfEntry)
{
    static constexpr Entry kRtf = {"RTF Files (*.rtf)", "*.rtf"};
    static constexpr Entry kBefore[] = {
        {"Text Files(*.txt)", "*.txt"},
        {"HTML Files (*.htm(l),*.shtm(l))", "*.htm; *.html; *.shtm;*.shtml"},
        {"C, C++ Files (*.c,*.cpp,*.cxx,*.cc)", "*.cpp; *.c; *.cxx; *.cc"},
        {"Header Files (*.h,*.hpp)", "*.h; *.hpp"},
        {"CSS Files (*.css)", "*.css"},
        {"Java Script (*.js)", "*.js"},
        {"VB Script (*.vbs)", "*.vbs"},
    };
    static constexpr Entry kAfter[] = {
        {"PHP Files (*.php,*.php3,*.php4)", "*.php; *.php3; *.php4"},
        {"Perl Files (*.pl,*.pm,*.cgi)", "*.pl; *.pm; *.cgi"},
        {"Ini Files (*.ini)", "*.ini"},
        {"All Files (*.*)", "*.*"},
    };
    // Both variants are built once, on the first call. The RTF entry goes between VB Script and
    // PHP, so with it RTF is 8 and PHP 9; without it PHP is 8 and All Files 11.
    static const auto build = [](bool rtf) {
        std::vector<Entry> entries(std::begin(kBefore), std::end(kBefore));
        if (rtf)
            entries.push_back(kRtf);
        entries.insert(entries.end(), std::begin(kAfter), std::end(kAfter));
        return Join(entries);
    };
    static const std::string withRtf = build(true);
    static const std::string withoutRtf = build(false);
    return withRtfEntry ? withRtf : withoutRtf;
}

int OpenFilterIndex(const std::string &fileName, bool rtfMode)
{
    // RTF mode wins over the name: entry 9 of OpenFilter is RTF Files.
    if (rtfMode)
        return 9;
    switch (KindOfFile(fileName).kind) {
    case FileKind::Text: return 2;
    case FileKind::Html: return 3;
    case FileKind::C: return 4;
    case FileKind::Header: return 5;
    case FileKind::Css: return 6;
    case FileKind::JavaScript: return 7;
    case FileKind::VbScript: return 8;
    case FileKind::Rtf: return 9;
    case FileKind::Php: return 10;
    case FileKind::Perl: return 11;
    case FileKind::Ini: return 12;
    // Kinds without a case here (Other, Java, Xml, Asp, Image) fall back to entry 1, the Supported
    // list.
    default: return 1;
    }
}

int ChooseSaveFilterIndex(const std::string &fileName, bool withRtfEntry, bool rtfMode)
{
    // Entries after VB Script sit one place lower when the RTF entry is missing.
    const int shift = withRtfEntry ? 0 : 1;
    switch (KindOfFile(fileName).kind) {
    case FileKind::Text: return 1;
    case FileKind::Html: return 2;
    case FileKind::C: return 3;
    case FileKind::Header: return 4;
    case FileKind::Css: return 5;
    case FileKind::JavaScript: return 6;
    case FileKind::VbScript: return 7;
    // With shift 1, meaning there is no RTF entry, a .php name gives 8, the PHP entry of the
    // RTF-less selection filter; with the RTF entry it gives 9.
    case FileKind::Php: return 9 - shift;
    case FileKind::Perl: return 10 - shift;
    case FileKind::Ini: return 11 - shift;
    default: break;
    }
    // Kinds without a case here, Rtf included, get RTF Files only when RTF mode is on and the
    // entry exists. Otherwise they get All Files: 12, or 11 without RTF.
    if (rtfMode && withRtfEntry)
        return kSaveFilterRtfIndex;
    return 12 - shift;
}

} // namespace tavro
