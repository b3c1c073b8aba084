// The recovery file is read back after a crash: what was written comes back byte for byte, and
// anything else is refused with a reason, never half read.
#include "document/logic/recoveryfile.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

namespace tavro {
namespace {

TEST(RecoveryFile, WhatIsWrittenComesBackWithEveryByte)
{
    const std::string text("line\r\none\0two\rthree\n\xff\xfe", 25);
    RecoveryInfo info;
    info.path = std::string("/home/ann/odd\nname \xe9.htm", 24);
    info.rtf = true;
    info.lf = true;
    info.time = 1800000000;
    info.disk = FileStamp{2049, 123456, 25, 1799999999, 999999999, true};
    const std::string file = RecoveryHeader(info, text.size()) + text;

    std::string why;
    const auto doc = ParseRecoveryFile(file, why);
    ASSERT_TRUE(doc) << why;
    EXPECT_EQ(doc->text, text);
    EXPECT_EQ(doc->info.path, info.path);
    EXPECT_TRUE(doc->info.rtf);
    EXPECT_TRUE(doc->info.lf);
    EXPECT_EQ(doc->info.time, info.time);
    ASSERT_TRUE(doc->info.disk);
    EXPECT_EQ(*doc->info.disk, *info.disk);

    // The head alone, from the first bytes and the file's size, says the same.
    const auto head = ParseRecoveryHead(std::string_view(file).substr(0, file.size() - 3), file.size(), why);
    ASSERT_TRUE(head) << why;
    EXPECT_EQ(head->info.path, info.path);
    EXPECT_EQ(head->textSize, text.size());

    RecoveryInfo untitled;
    untitled.path = "Untitled";
    const auto empty = ParseRecoveryFile(RecoveryHeader(untitled, 0), why);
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
    const std::string good = RecoveryHeader(info, 4) + "abcd";
    auto with = [&](const std::string &from, const std::string &to) {
        std::string s = good;
        s.replace(s.find(from), from.size(), to);
        return s;
    };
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
    };
    for (const auto &c : cases) {
        std::string why;
        EXPECT_FALSE(ParseRecoveryFile(c.file, why)) << c.what;
        EXPECT_FALSE(why.empty()) << c.what;
    }
}

TEST(RecoveryFile, NamesStartArgumentsAndTheQuestion)
{
    EXPECT_EQ(RecoveryIdOf("1800000000-42-1.tavro-recovery"), "1800000000-42-1");
    EXPECT_FALSE(RecoveryIdOf(".tavro-recovery"));
    EXPECT_FALSE(RecoveryIdOf("1800000000-42-1.lock"));
    EXPECT_FALSE(RecoveryIdOf(".hidden.tavro-recovery"));

    const RecoveryStart start{true, 7, "/s/recovery/1-2-3.tavro-recovery"};
    const auto back = RecoveryStartOf(RecoveryStartArgs(start));
    ASSERT_TRUE(back);
    EXPECT_TRUE(back->show);
    EXPECT_EQ(back->lockFd, 7);
    EXPECT_EQ(back->file, start.file);
    // Anything else is a file to open, as before.
    for (const std::vector<std::string> &args : std::vector<std::vector<std::string>>{
             {"--recovery", "restore", "x", "/f"}, {"--recovery", "eat", "3", "/f"}, {"--recovery", "show", "3"},
             {"a.txt", "restore", "3", "/f"}, {"--recovery", "show", "-1", "/f"}})
        EXPECT_FALSE(RecoveryStartOf(args)) << args[1];

    ::setenv("TZ", "UTC", 1);
    ::tzset();
    EXPECT_EQ(RecoveryTimeText(1800000000), "2027-01-15 08:00");
    EXPECT_EQ(RecoveryQuestionText({{"/home/ann/page.htm", "2027-01-15 08:00", ""},
                                    {"/s/recovery/9.tavro-recovery", "", "its kind is damaged"}}),
              "Tavro ended without saving the changes to:\n\n"
              "\"/home/ann/page.htm\", written 2027-01-15 08:00\n"
              "\"/s/recovery/9.tavro-recovery\": cannot be read, its kind is damaged\n\n"
              "Restore opens the changed text as unsaved documents. Show opens it read-only beside each file. "
              "Discard deletes it.");
    ::unsetenv("TZ");
    ::tzset();
}

} // namespace
} // namespace tavro
