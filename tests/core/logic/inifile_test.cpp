#include "core/logic/inifile.h"

#include "support/fileio_testutil.h"
#include "support/timelimit.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include <sys/resource.h>
#include <sys/stat.h>

using tavro::IniFile;
namespace fs = std::filesystem;

namespace {

const std::string kHandWritten =
    "; Tavro settings, edited by hand\r\n"
    "[MAIN]\r\n"
    "abracket = 1\r\n"
    "Top=100\r\n"
    "this line has no equals sign\r\n"
    "\r\n"
    "[Plugins]\r\n"
    "Colour=\"blue\"\r\n"
    "; kept\r\n"
    "[menu]\r\n"
    "CRLF=0\r\n";

TEST(IniFile, ParseThenSerializeGivesTheSameBytes)
{
    const std::vector<std::string> files = {
        kHandWritten,
        "[Main]\nTop=1\n\n[Bars]\nStatusBar=0\n",
        "[Main]\r\nTop=1\nLeft=2\r\n",          // mixed endings stay per line
        "[Main]\nTop=1",                         // no final line break
        "junk before any section\n=nokey\n[a",   // odd lines
        std::string("[M\0in]\r\nk=\0v\r\r\n\r", 16),
        "",
    };
    for (const auto &f : files)
        EXPECT_EQ(IniFile::parse(f).serialize(), f);
}

TEST(IniFile, LooksUpWithoutCaseTrimsAndUnquotes)
{
    IniFile ini = IniFile::parse(kHandWritten + "[Odd]\n  Spaced Key  =   a value  \nq1='single'\nq2=\"half\nq3=\"\"\n");
    struct Case {
        const char *section, *key;
        std::optional<std::string> value;
    };
    const Case cases[] = {
        {"Main", "ABracket", "1"},
        {"main", "TOP", "100"},
        {"Menu", "crlf", "0"},
        {"Plugins", "colour", "blue"},
        {"Odd", "Spaced Key", "a value"},
        {"Odd", "q1", "single"},
        {"Odd", "q2", "\"half"},
        {"Odd", "q3", ""},
        {"Main", "this line has no equals sign", std::nullopt},
        {"Main", "Colour", std::nullopt},   // belongs to another section
        {"Nowhere", "Top", std::nullopt},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ini.get(c.section, c.key), c.value) << c.section << "/" << c.key;
}

TEST(IniFile, SetKeepsSpellingPlaceAndUnknownLines)
{
    IniFile ini = IniFile::parse(kHandWritten);
    ini.writeBool("Main", "ABRACKET", false);
    ini.writeInt("Main", "Width", 640);          // new key: after the section's last line, before the blank
    ini.writeString("Menu", "SNM", "1");         // new key at the end of the last section
    ini.writeString("Rich", "Fnt", "Fixedsys");  // new section at the end
    EXPECT_EQ(ini.serialize(),
              "; Tavro settings, edited by hand\r\n"
              "[MAIN]\r\n"
              "abracket = 0\r\n"
              "Top=100\r\n"
              "this line has no equals sign\r\n"
              "Width=640\r\n"
              "\r\n"
              "[Plugins]\r\n"
              "Colour=\"blue\"\r\n"
              "; kept\r\n"
              "[menu]\r\n"
              "CRLF=0\r\n"
              "SNM=1\r\n"
              "[Rich]\r\n"
              "Fnt=Fixedsys\r\n");
}

TEST(IniFile, NewLinesFollowTheFilesLineEnding)
{
    struct Case {
        std::string before, after;
    };
    const Case cases[] = {
        {"", "[Main]\r\nTop=5\r\n"},
        {"[Bars]\nX=1\n", "[Bars]\nX=1\n[Main]\nTop=5\n"},
        {"[Main]\nLeft=1", "[Main]\nLeft=1\nTop=5"},
        {"[Main]", "[Main]\r\nTop=5"},
    };
    for (const auto &c : cases) {
        IniFile ini = IniFile::parse(c.before);
        ini.writeInt("Main", "Top", 5);
        EXPECT_EQ(ini.serialize(), c.after) << c.before;
    }
}

TEST(IniFile, DuplicateSectionsAndKeysUseTheFirst)
{
    IniFile ini = IniFile::parse("[A]\nk=1\n[B]\n[a]\nk=2\nj=3\n");
    EXPECT_EQ(ini.get("A", "k"), "1");
    EXPECT_EQ(ini.get("A", "j"), "3");
    ini.writeString("A", "k", "9");
    ini.writeString("A", "n", "new");
    EXPECT_EQ(ini.serialize(), "[A]\nk=9\nn=new\n[B]\n[a]\nk=2\nj=3\n");
    EXPECT_EQ(ini.sections(), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(ini.keys("a"), (std::vector<std::string>{"k", "n", "j"}));
}

TEST(IniFile, RefusesNamesThatWouldReadBackDifferently)
{
    IniFile ini = IniFile::parse("[Main]\nTop=1\n");
    const std::string before = ini.serialize();
    EXPECT_FALSE(ini.set("Main", "", "x"));
    EXPECT_FALSE(ini.set("Main", "a=b", "x"));
    EXPECT_FALSE(ini.set("Main", ";comment", "x"));
    EXPECT_FALSE(ini.set("Main", "[x", "x"));
    EXPECT_FALSE(ini.set("Ma]in", "k", "x"));
    EXPECT_FALSE(ini.set("Main", "k\nj", "x"));
    EXPECT_EQ(ini.serialize(), before);

    EXPECT_TRUE(ini.set("Main", "Top", "first\r\nsecond=2"));
    EXPECT_EQ(ini.serialize(), "[Main]\nTop=first\n");
}

TEST(IniFile, IntegersReadLikeProfileIntegers)
{
    struct Case {
        const char *value; // nullptr: key missing
        int expected;
    };
    const Case cases[] = {
        {nullptr, 42}, {"", 42}, {"abc", 42}, {"-", 42}, {"0x10", 0},
        {"7", 7}, {"+7", 7}, {"-1", -1}, {"12abc", 12}, {"  5  ", 5}, {"\"3\"", 3},
        {"-2147483643", -2147483643}, {"2147483653", -2147483643}, {"4294967296", 42},
        {"-2147483648", -2147483647 - 1}, {"-2147483649", 42},
    };
    for (const auto &c : cases) {
        IniFile ini;
        if (c.value)
            ini.set("S", "k", c.value);
        EXPECT_EQ(ini.readInt("S", "k", 42), c.expected) << (c.value ? c.value : "(missing)");
    }
}

TEST(IniFile, BoolsAndStrings)
{
    IniFile ini = IniFile::parse("[Bools]\nBUP=2\nNbin=0\nIIE=-1\nOneC=yes\n[Main]\nDXT=\n");
    EXPECT_TRUE(ini.readBool("Bools", "BUP", false));   // any other number is true
    EXPECT_TRUE(ini.readBool("Bools", "IIE", false));
    EXPECT_FALSE(ini.readBool("Bools", "Nbin", true));
    EXPECT_TRUE(ini.readBool("Bools", "OneC", true));   // not a number: default
    EXPECT_FALSE(ini.readBool("Bools", "OneC", false));
    EXPECT_TRUE(ini.readBool("Bools", "Quotes", true)); // missing: default
    EXPECT_EQ(ini.readString("Main", "DXT", "txt"), ""); // present but empty is not missing
    EXPECT_EQ(ini.readString("Main", "fTEXT", "dflt"), "dflt");

    ini.writeBool("Bools", "Nbin", true);
    ini.writeBool("Bools", "BUP", false);
    EXPECT_EQ(ini.get("Bools", "Nbin"), "1");
    EXPECT_EQ(ini.get("Bools", "BUP"), "0");
}

// UTF-16 bytes of `units` after the byte-order mark, low byte first or high byte first.
std::string utf16(std::u16string_view units, bool bigEndian)
{
    std::string out = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
    for (char16_t u : units) {
        const char hi = static_cast<char>(u >> 8), lo = static_cast<char>(u & 0xFF);
        out += bigEndian ? hi : lo;
        out += bigEndian ? lo : hi;
    }
    return out;
}

// A byte-order mark or UTF-16 hides no section: the file reads like any other, comes back byte for
// byte when nothing changed, and a change is written in the file's own encoding.
TEST(IniFile, ByteOrderMarkAndUtf16FilesAreReadAndWrittenInTheirEncoding)
{
    struct Case {
        const char *name;
        std::string before, after; // each with a line that does not decode cleanly
    };
    const std::u16string before16 = u"[Main]\r\nDXT=htm\r\nName=Gr\u00FC\u00DFe \U0001F600\r\n; odd \xD800 unit\r\n";
    const std::u16string after16 =
        u"[Main]\r\nDXT=txt\r\nName=Gr\u00FC\u00DFe \U0001F600\r\n; odd \xD800 unit\r\nNew=\u00FC\r\n";
    const std::vector<Case> cases = {
        {"utf-8 with mark", "\xEF\xBB\xBF[Main]\r\nDXT=htm\r\nName=Gr\xC3\xBC\xC3\x9F" "e \xF0\x9F\x98\x80\r\n; odd \xFF byte\r\n",
         "\xEF\xBB\xBF[Main]\r\nDXT=txt\r\nName=Gr\xC3\xBC\xC3\x9F" "e \xF0\x9F\x98\x80\r\n; odd \xFF byte\r\nNew=\xC3\xBC\r\n"},
        // An odd last byte stays last.
        {"utf-16le", utf16(before16, false) + "!", utf16(after16, false) + "!"},
        {"utf-16be", utf16(before16, true), utf16(after16, true)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        IniFile ini = IniFile::parse(c.before);
        EXPECT_EQ(ini.serialize(), c.before);
        EXPECT_EQ(ini.sections(), std::vector<std::string>{"Main"});
        EXPECT_EQ(ini.get("main", "DXT"), "htm");
        EXPECT_EQ(ini.get("Main", "Name"), "Gr\xC3\xBC\xC3\x9F" "e \xF0\x9F\x98\x80");
        ASSERT_TRUE(ini.set("Main", "DXT", "txt"));
        ASSERT_TRUE(ini.set("Main", "New", "\xC3\xBC"));
        EXPECT_EQ(ini.serialize(), c.after);
        EXPECT_EQ(IniFile::parse(c.after).get("Main", "New"), "\xC3\xBC");
    }
    // UTF-16 holds text only: bytes that are not UTF-8 are refused rather than written as something else.
    IniFile wide = IniFile::parse(utf16(before16, false));
    EXPECT_FALSE(wide.set("Main", "Path", "/tmp/\xFF"));
    EXPECT_EQ(wide.serialize(), utf16(before16, false));
}

// A scratch folder per test, removed afterwards.
class IniFileSave : public ::testing::Test {
protected:
    fs::path dir;
    void SetUp() override
    {
        std::string tmpl = (fs::temp_directory_path() / "tavro-ini-XXXXXX").string();
        ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
        dir = tmpl;
    }
    void TearDown() override { fs::remove_all(dir); }

    static std::string slurp(const fs::path &p)
    {
        std::ifstream in(p, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
    static void spit(const fs::path &p, const std::string &bytes)
    {
        std::ofstream(p, std::ios::binary) << bytes;
    }
    size_t entries() const { return static_cast<size_t>(std::distance(fs::directory_iterator(dir), {})); }
};

TEST_F(IniFileSave, MissingOrUnreadableLoadsEmpty)
{
    EXPECT_EQ(IniFile::load((dir / "absent.ini").string()).serialize(), "");
    EXPECT_EQ(IniFile::load(dir.string()).serialize(), "");

    // A pipe in the settings file's place, with a writer or without one, is not waited on.
    const std::string held = (dir / "held.ini").string(), bare = (dir / "bare.ini").string();
    fileio_testutil::HeldFifo withWriter(held);
    ASSERT_TRUE(withWriter.made());
    ASSERT_EQ(::mkfifo(bare.c_str(), 0644), 0);
    tavro::test::TimeLimit limit(10);
    EXPECT_EQ(IniFile::load(held).serialize(), "");
    EXPECT_EQ(IniFile::load(bare).serialize(), "");
}

TEST_F(IniFileSave, ReplacesTheFileKeepingModeAndLeavesNoTemporary)
{
    fs::path file = dir / "tavro.ini";
    spit(file, "[Main]\nTop=1\n");
    ASSERT_EQ(::chmod(file.c_str(), 0640), 0);

    IniFile ini = IniFile::load(file.string());
    ini.writeInt("Main", "Top", 2);
    ASSERT_TRUE(ini.save(file.string()));

    EXPECT_EQ(slurp(file), "[Main]\nTop=2\n");
    EXPECT_EQ(fs::status(file).permissions() & fs::perms::mask, fs::perms(0640));
    EXPECT_EQ(entries(), 1u);
}

TEST_F(IniFileSave, WritesThroughSymbolicLinks)
{
    fs::create_directory(dir / "real");
    fs::path target = dir / "real" / "tavro.ini";
    spit(target, "[Main]\r\nTop=1\r\n");
    fs::create_symlink("real/tavro.ini", dir / "link.ini");

    IniFile ini = IniFile::load((dir / "link.ini").string());
    ini.writeInt("Main", "Top", 3);
    ASSERT_TRUE(ini.save((dir / "link.ini").string()));

    EXPECT_TRUE(fs::is_symlink(dir / "link.ini"));
    EXPECT_EQ(slurp(target), "[Main]\r\nTop=3\r\n");

    // A dangling link creates the file it names.
    fs::create_symlink("real/new.ini", dir / "dangling.ini");
    ASSERT_TRUE(ini.save((dir / "dangling.ini").string()));
    EXPECT_EQ(slurp(dir / "real" / "new.ini"), "[Main]\r\nTop=3\r\n");
}

TEST_F(IniFileSave, FailureReturnsFalseAndKeepsTheOldFile)
{
    IniFile ini = IniFile::parse(std::string(4096, ';') + "\n[Main]\nTop=9\n");

    spit(dir / "plain", "not a folder");
    EXPECT_FALSE(ini.save((dir / "plain" / "tavro.ini").string()));
    fs::create_directory(dir / "folder.ini");
    EXPECT_FALSE(ini.save((dir / "folder.ini").string()));
    fs::create_symlink("loop.ini", dir / "loop.ini");
    EXPECT_FALSE(ini.save((dir / "loop.ini").string()));

    // A write that fails halfway (file size limit; works as root too) must not touch the old file.
    fs::path file = dir / "tavro.ini";
    spit(file, "[Main]\nTop=1\n");
    struct rlimit old {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
    auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = old;
    small.rlim_cur = 100;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    bool saved = ini.save(file.string());
    ::setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_FALSE(saved);
    EXPECT_EQ(slurp(file), "[Main]\nTop=1\n");
    EXPECT_EQ(entries(), 4u); // plain, folder.ini, loop.ini, tavro.ini: no temporary left
}

} // namespace

TEST_F(IniFileSave, AFileItCouldNotReadWholeIsNeverWrittenOver)
{
    // Larger than it reads: the lines of its start count (a line cut by the limit does not),
    // and nothing is written over the rest.
    const fs::path big = dir / "big.ini";
    const std::string head = "; mine\n[Main]\nTop=5\n";
    spit(big, head);
    fs::resize_file(big, IniFile::kLoadLimit - 3);
    {
        std::ofstream out(big, std::ios::binary | std::ios::app);
        out << "\nLeft=7\n[Mine]\nkept=1\n";
    }
    const auto size = fs::file_size(big);
    IniFile ini = IniFile::load(big.string());
    EXPECT_EQ(ini.source(), IniFile::Source::Start);
    EXPECT_EQ(ini.get("Main", "Top"), "5");
    EXPECT_EQ(ini.get("Main", "Left"), std::nullopt); // "Le" was all of it within the limit
    ini.writeInt("Main", "Top", 1);
    EXPECT_FALSE(ini.save(big.string()));
    EXPECT_EQ(fs::file_size(big), size);
    std::ifstream in(big, std::ios::binary);
    std::string start(head.size(), '\0');
    in.read(start.data(), std::streamsize(start.size()));
    EXPECT_EQ(start, head);

    // What it cannot read at all: a loop of links, a folder. Nothing is written there.
    fs::create_symlink("loop.ini", dir / "loop.ini");
    fs::create_directory(dir / "folder.ini");
    for (const fs::path &p : {dir / "loop.ini", dir / "folder.ini"}) {
        IniFile none = IniFile::load(p.string());
        EXPECT_EQ(none.source(), IniFile::Source::Unreadable) << p;
        EXPECT_NE(none.loadError(), "") << p;
        none.writeInt("Main", "Top", 1);
        EXPECT_FALSE(none.save(p.string())) << p;
    }
    EXPECT_TRUE(fs::is_symlink(dir / "loop.ini"));
    EXPECT_TRUE(fs::is_directory(dir / "folder.ini"));

    // Missing, or a link to nothing yet: a new file is written.
    EXPECT_EQ(IniFile::load((dir / "new.ini").string()).source(), IniFile::Source::Missing);
    fs::create_symlink("absent.ini", dir / "dangling.ini");
    EXPECT_EQ(IniFile::load((dir / "dangling.ini").string()).source(), IniFile::Source::Missing);
}
