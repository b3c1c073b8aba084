// The recovery file is read back after a crash: what was written comes back byte for byte, and
// anything else is refused with a reason, never half read.
#include "document/logic/recoveryfile.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <vector>

namespace tavro {
namespace {

TEST(RecoveryFile, WhatIsWrittenComesBackWithEveryByte)
{
    // The length argument keeps the bytes after the embedded NUL. Every kind of line break and
    // bytes that are not UTF-8 must come back unchanged.
    const std::string text("line\r\none\0two\rthree\n\xff\xfe", 25);
    RecoveryInfo info;
    // The path holds a line break and a high byte, so the format cannot end the name at a newline.
    // It is written with a length instead, as the "path 10" line for the 10-byte /tmp/a.txt in the
    // next test shows.
    info.path = std::string("/home/ann/odd\nname \xe9.htm", 24);
    info.rtf = true;
    info.lf = true;
    info.time = 1800000000;
    info.disk = FileStamp{2049, 123456, 25, 1799999999, 999999999, true};
    const std::string file = RecoveryFileBytes(info, text);

    std::string why;
    const auto doc = ParseRecoveryFile(file, why);
    ASSERT_TRUE(doc) << why;
    EXPECT_EQ(doc->text, text);
    EXPECT_EQ(doc->damage, "");
    EXPECT_EQ(doc->info.path, info.path);
    EXPECT_TRUE(doc->info.rtf);
    EXPECT_TRUE(doc->info.lf);
    EXPECT_EQ(doc->info.time, info.time);
    ASSERT_TRUE(doc->info.disk);
    // disk is optional: set here it must come back set and equal, and the untitled case below
    // leaves it unset and gets it back unset.
    EXPECT_EQ(*doc->info.disk, *info.disk);

    // The head alone, from the first bytes and the file's size, says the same.
    const auto head = ParseRecoveryHead(std::string_view(file).substr(0, file.size() - 3), file.size(), why);
    ASSERT_TRUE(head) << why;
    EXPECT_EQ(head->info.path, info.path);
    EXPECT_EQ(head->textSize, text.size());

    RecoveryInfo untitled;
    untitled.path = "Untitled";
    // An empty text with no disk stamp and rtf off still makes a file that parses.
    const auto empty = ParseRecoveryFile(RecoveryFileBytes(untitled, ""), why);
    ASSERT_TRUE(empty) << why;
    EXPECT_TRUE(empty->text.empty());
    EXPECT_FALSE(empty->info.disk);
    EXPECT_FALSE(empty->info.rtf);
}

TEST(RecoveryFile, AnythingElseIsRefusedWithWhy)
{
    RecoveryInfo info;
    info.path = "/tmp/a.txt";
    info.time = 5;
    const std::string good = RecoveryFileBytes(info, "abcd");
    // Copies the good file with the first occurrence of from replaced, so each case differs from a
    // readable file in one place only.
    auto with = [&](const std::string &from, const std::string &to) {
        std::string s = good;
        s.replace(s.find(from), from.size(), to);
        return s;
    };
    // Each case breaks one thing: the length (cut short, one byte over, cut inside the header), a
    // number (a sign, a leading zero, more than 64 bits), an unknown kind or break style, an empty
    // time, a text length past the end, a disk line, or the sum line. "abcdefghijklm" has the
    // length of a sum line such as "sum e3069283\n", so only its content is wrong. The last 9
    // bytes are the eight hex digits and the newline, so sum digits must be lowercase.
    const struct {
        const char *what;
        std::string file;
    } cases[] = {
        {"empty", ""},
        {"another file", "hello world"},
        {"cut short", good.substr(0, good.size() - 1)},
        {"too long", good + "e"},
        {"cut in the header", good.substr(0, 30)},
        {"name longer than the file", with("path 10\n", "path 99999\n")},
        {"name length with a sign", with("path 10\n", "path +10\n")},
        {"name length with a leading zero", with("path 10\n", "path 010\n")},
        {"name length past 64 bits", with("path 10\n", "path 99999999999999999999999\n")},
        {"unknown kind", with("kind plain", "kind html")},
        {"unknown line breaks", with("breaks crlf", "breaks cr")},
        {"no time", with("time 5\n", "time \n")},
        {"text length past the end", with("text 4\n", "text 18446744073709551615\n")},
        {"damaged file state", with("disk none", "disk 1 2")},
        {"no sum line", good.substr(0, good.size() - kRecoverySumLineSize) + "abcdefghijklm"},
        {"sum line not hex", with("sum ", "sum x")},
        {"sum line in capitals", good.substr(0, good.size() - 9) + "ABCDEF12\n"},
    };
    for (const auto &c : cases) {
        // Every refusal must also leave a reason in why.
        std::string why;
        EXPECT_FALSE(ParseRecoveryFile(c.file, why)) << c.what;
        EXPECT_FALSE(why.empty()) << c.what;
    }
}

TEST(RecoveryFile, ADamagedTextIsReadAndSaidToBeDamaged)
{
    // The standard check value of CRC-32C, in one go and in pieces.
    EXPECT_EQ(RecoveryChecksum(0, "123456789"), 0xE3069283u);
    // Passing the sum so far as the start value continues it, so a text summed in pieces gives the
    // same value as one pass.
    EXPECT_EQ(RecoveryChecksum(RecoveryChecksum(0, "1234"), "56789"), 0xE3069283u);
    // A sum line is "sum ", eight lowercase hex digits and a newline.
    EXPECT_EQ(RecoverySumLine(0xE3069283u), "sum e3069283\n");

    RecoveryInfo info;
    info.path = "/home/ann/page.htm";
    info.time = 1800000000;
    const std::string text = "<p>typed before the crash, long enough to span a few steps of eight</p>";
    const std::string good = RecoveryFileBytes(info, text);
    const std::size_t textAt = good.find(text);
    // One changed bit anywhere, the name and the sum line included: still read, never taken
    // for what was written.
    std::string digitChanged = good;
    // good.size() - 2 is the last hex digit of the sum line, just before its newline. Setting it
    // to '1' if it was '0', else '0', always changes it.
    char &digit = digitChanged[good.size() - 2];
    digit = digit == '0' ? '1' : '0';
    std::vector<std::string> damaged{digitChanged};
    // Offset 30 lies past the 17-byte first line; the others are the first, tenth and last bytes
    // of the text. XOR with 0x04 flips one bit at each.
    for (const std::size_t at : {std::size_t(30), textAt, textAt + 9, textAt + text.size() - 1}) {
        damaged.push_back(good);
        damaged.back()[at] = char(good[at] ^ 0x04);
    }
    for (const std::string &bad : damaged) {
        std::string why;
        const auto doc = ParseRecoveryFile(bad, why);
        ASSERT_TRUE(doc) << why;
        // A damaged copy still parses: the fault goes into damage instead of failing the read.
        EXPECT_EQ(doc->damage, "its text is not what was written (its checksum differs)") << bad;
    }

    // A copy from before the checksum: the text runs to the end, and it reads as whole.
    std::string old = RecoveryHeader(info, text.size()) + text;
    // The first 17 bytes are the version line. Writing version 1 there marks a file from before
    // the checksum, whose text then runs to the end.
    old.replace(0, 17, "Tavro recovery 1\n");
    std::string why;
    const auto doc = ParseRecoveryFile(old, why);
    ASSERT_TRUE(doc) << why;
    EXPECT_EQ(doc->text, text);
    EXPECT_EQ(doc->damage, "");
    const auto head = ParseRecoveryHead(old.substr(0, 200), old.size(), why);
    ASSERT_TRUE(head) << why;
    // summed is false for such a head, and its text size still comes from the header.
    EXPECT_FALSE(head->summed);
    EXPECT_EQ(head->textSize, text.size());
    // The same bytes claiming the checksum's version lack their sum line.
    EXPECT_FALSE(ParseRecoveryFile(RecoveryHeader(info, text.size()) + text, why));
}

TEST(RecoveryFile, NamesStartArgumentsAndTheQuestion)
{
    // The id is the file name without the .tavro-recovery suffix. An empty stem, another suffix or
    // a leading dot gives none.
    EXPECT_EQ(RecoveryIdOf("1800000000-42-1.tavro-recovery"), "1800000000-42-1");
    EXPECT_EQ(NewRecoveryId(1800000000, 42, 1, "0a1b2c3d"), "1800000000-42-1-0a1b2c3d");
    EXPECT_FALSE(RecoveryIdOf(".tavro-recovery"));
    EXPECT_FALSE(RecoveryIdOf("1800000000-42-1.lock"));
    EXPECT_FALSE(RecoveryIdOf(".hidden.tavro-recovery"));

    // A start goes through RecoveryStartArgs and back through RecoveryStartOf unchanged. The
    // rejected lists below have a non-numeric or negative number, an unknown second word, one
    // argument too few, or something other than --recovery first.
    const RecoveryStart start{true, 7, 2, "/s/recovery/1-2-3.tavro-recovery"};
    const auto back = RecoveryStartOf(RecoveryStartArgs(start));
    ASSERT_TRUE(back);
    EXPECT_TRUE(back->show);
    EXPECT_EQ(back->lockFd, 7);
    EXPECT_EQ(back->place, 2);
    EXPECT_EQ(back->file, start.file);
    // Anything else is a file to open, as before.
    for (const std::vector<std::string> &args : std::vector<std::vector<std::string>>{
             {"--recovery", "restore", "x", "1", "/f"}, {"--recovery", "eat", "3", "1", "/f"},
             {"--recovery", "show", "3", "1"}, {"a.txt", "restore", "3", "1", "/f"},
             {"--recovery", "show", "-1", "1", "/f"}, {"--recovery", "show", "3", "-1", "/f"},
             {"--recovery", "show", "3", "/f"}})
        EXPECT_FALSE(RecoveryStartOf(args)) << args[1] << " " << args.size();

    ::setenv("TZ", "UTC", 1);
    ::tzset();
    // TZ is set to UTC above so the text does not depend on the machine's zone; it is
    // year-month-day with 24-hour time.
    EXPECT_EQ(RecoveryTimeText(1800000007), "2027-01-15 08:00:07");
    // The last two arguments are the copy number and the count. With 1 of 1 the "(copy n of m)"
    // note is left out, and a size of 1 says "byte".
    EXPECT_EQ(RecoveryQuestionText({"/home/ann/page.htm", "2027-01-15 08:00:07", 1, ""}, 1, 1),
              "Tavro ended without saving the changes to:\n\n"
              "\"/home/ann/page.htm\", written 2027-01-15 08:00:07, 1 byte\n\n"
              "Restore opens the changed text as an unsaved document. Show opens it read-only beside the file. "
              "Discard deletes it.");
    // A damage reason adds ": damaged" and the reason, and changes what Restore and Show are said
    // to do.
    EXPECT_EQ(RecoveryQuestionText({"/home/ann/page.htm", "2027-01-15 08:00:09", 1234, "its text is not what was "
                                    "written (its checksum differs)"}, 2, 3),
              "Tavro ended without saving the changes to (copy 2 of 3):\n\n"
              "\"/home/ann/page.htm\", written 2027-01-15 08:00:09, 1234 bytes: damaged, its text is not what was "
              "written (its checksum differs)\n\n"
              "Restore and Show open it read-only beside the file, as it may not be what you typed. "
              "Discard deletes it.");
    // Here there is no time and no size but a reason, and the text says the file cannot be read.
    // It names the recovery file's own path.
    EXPECT_EQ(RecoveryQuestionText({"/s/recovery/9.tavro-recovery", "", 0, "its kind is damaged"}, 3, 3),
              "Tavro ended without saving the changes to (copy 3 of 3):\n\n"
              "\"/s/recovery/9.tavro-recovery\": cannot be read, its kind is damaged\n\n"
              "Discard deletes it. Restore and Show keep it for you to look at.");
    ::unsetenv("TZ");
    ::tzset();
}

TEST(RecoveryFile, WindowsOpenBesideTheOneThatAsked)
{
    const WindowBounds screen{0, 0, 1280, 1000};
    // Bounds read as left, top, width, height, as the sums show. Right of a window at 10 width 500
    // starts at 510; at 700 there is no room on the right, so 700 - 500 = 200. Each later place
    // moves 32 down and right, so place 2 is 542, 52. A 853-wide window fits neither side and
    // takes the 640-wide half of the screen away from its middle: 100 + 426 = 526 is left of 640,
    // so x is 640. Steps are clamped so the window stays on screen: 200 + 19 * 32 = 808 becomes
    // 1280 - 500 = 780.
    const struct {
        const char *what;
        WindowBounds original;
        int place;
        WindowBounds want;
    } cases[] = {
        {"room on the right", {10, 20, 500, 400}, 1, {510, 20, 500, 400}},
        {"room on the left only", {700, 20, 500, 400}, 1, {200, 20, 500, 400}},
        {"the second a step further", {10, 20, 500, 400}, 2, {542, 52, 500, 400}},
        {"no room: the half away from its middle", {100, 50, 853, 666}, 1, {640, 50, 640, 666}},
        {"no room, its middle on the right", {400, 50, 853, 666}, 1, {0, 50, 640, 666}},
        {"as big as the screen", {0, 0, 1280, 1000}, 1, {640, 0, 640, 1000}},
        {"steps stay on the screen", {700, 500, 500, 500}, 20, {780, 500, 500, 500}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(BesideBounds(c.original, screen, c.place), c.want) << c.what;
}

} // namespace
} // namespace tavro
