/*
 * Checks the disk-space verdict given before a write and the messages built from it.
 * CheckDiskSpace takes the new length, the existing file's length (none for a new file) and a
 * callable that reports free bytes. The callable is consulted when the write grows the file, a new
 * file always counting as growing, and not otherwise. A negative report counts as a drive that
 * could not be examined. SpaceMessages turns a refused verdict into captioned messages, putting a
 * backup shortage message ahead of the plain one for Save when backup details are passed.
 */
#include "document/logic/spaceverdict.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>

namespace {

// Wraps a fixed free-space figure as the probe CheckDiskSpace calls, so each case controls what
// the drive reports.
std::function<std::int64_t()> Free(std::int64_t bytes)
{
    return [bytes] { return bytes; };
}

} // namespace

TEST(SpaceVerdict, GrowthNeedsMoreThanItselfPlusOne)
{
    struct Case {
        std::int64_t free;
        bool enough;
    };
    // A file of 5000 bytes saved with 6000: it grows by 1000.
    for (const auto &c : {Case{1000, false}, Case{1001, false}, Case{1002, true}}) {
        // With a growth of 1000, free 1000 and 1001 are refused and 1002 is accepted, so free
        // space must exceed the growth plus one; bytes reports the growth and freeBytes the
        // probe's figure.
        const auto v = tavro::CheckDiskSpace(6000, 5000, Free(c.free));
        EXPECT_EQ(v.enough, c.enough) << c.free;
        EXPECT_EQ(v.bytes, 1000);
        EXPECT_EQ(v.freeBytes, c.free);
    }
}

TEST(SpaceVerdict, ANewFileNeedsItsWholeLength)
{
    EXPECT_FALSE(tavro::CheckDiskSpace(10, std::nullopt, Free(11)).enough);
    const auto v = tavro::CheckDiskSpace(10, std::nullopt, Free(12));
    EXPECT_TRUE(v.enough);
    EXPECT_EQ(v.bytes, 10);
    // An empty text still asks the drive: a new file always counts as growing.
    EXPECT_TRUE(tavro::CheckDiskSpace(0, std::nullopt, Free(2)).driveExamined);
}

TEST(SpaceVerdict, AWriteThatDoesNotGrowNeverAsksTheDrive)
{
    const auto never = [] () -> std::int64_t {
        ADD_FAILURE() << "the drive was examined";
        return 0;
    };
    // A new length of 6000 against 6000 or 7000 bytes on disk does not grow the file; bytes then
    // holds the new length itself, not a growth.
    for (const std::int64_t size : {6000, 7000}) {
        const auto v = tavro::CheckDiskSpace(6000, size, never);
        EXPECT_TRUE(v.enough);
        EXPECT_FALSE(v.driveExamined);
        EXPECT_EQ(v.bytes, 6000);
    }
}

TEST(SpaceVerdict, ADriveThatCannotBeExaminedLetsTheWriteReportItself)
{
    for (const std::optional<std::int64_t> existing : {std::optional<std::int64_t>(), std::optional<std::int64_t>(4)}) {
        // Free(-1) is a drive whose free space could not be read: the verdict lets the write go
        // ahead and gives no message, so the write's own failure is what the user sees.
        const auto v = tavro::CheckDiskSpace(10, existing, Free(-1));
        EXPECT_TRUE(v.enough);
        EXPECT_TRUE(v.driveExamined);
        EXPECT_TRUE(tavro::SpaceMessages(v, tavro::WriteCommand::Save, "/mnt/usb").empty());
    }
}

TEST(SpaceVerdict, MessagesOfARefusedWrite)
{
    const auto refused = tavro::CheckDiskSpace(6000, 5000, Free(1001));
    const std::string shortage = "Unable to save it !\n\nNot enough space !\nPlease free up at least 1000 bytes on "
                                 "drive \"/home\" and try again !\n\nCurrently 1001 bytes available.";

    // The trailing true and 6000 ask for the backup message on Save; it asks for 6001 bytes, the
    // 6000 passed plus one, while the second message asks for the growth of 1000.
    const auto save = tavro::SpaceMessages(refused, tavro::WriteCommand::Save, "/home", true, 6000);
    ASSERT_EQ(save.size(), 2u);
    EXPECT_EQ(save[0].caption, "Save ( Back up ) - Tavro");
    EXPECT_EQ(save[0].text,
              "Not enough space for a backup copy!\nPlease free up at least 6001 bytes on drive \"/home\" and try "
              "again !\n\nCurrently 1001 bytes available.\n\nOr just turn off the \"Create backup\" Option from the "
              "More Options dialog box.");
    EXPECT_EQ(save[1].caption, "Save - Tavro");
    EXPECT_EQ(save[1].text, shortage);
    EXPECT_TRUE(save[0].centrePointer && save[1].centrePointer);

    EXPECT_EQ(tavro::SpaceMessages(refused, tavro::WriteCommand::Save, "/home").size(), 1u);

    struct Case {
        tavro::WriteCommand command;
        const char *caption;
        bool centrePointer;
    };
    const Case cases[] = {
        {tavro::WriteCommand::SaveAs, "Save As - Tavro", true},
        {tavro::WriteCommand::SaveCopyAs, "Save Copy As - Tavro", true},
        {tavro::WriteCommand::SaveSelectionAs, "Save Selection As - Tavro", false},
        {tavro::WriteCommand::MoveRename, "Move/Rename - Tavro", true},
    };
    for (const auto &c : cases) {
        // Backup applies to Save alone.
        const auto messages = tavro::SpaceMessages(refused, c.command, "/home", true, 6000);
        ASSERT_EQ(messages.size(), 1u) << c.caption;
        EXPECT_EQ(messages[0].caption, c.caption);
        EXPECT_EQ(messages[0].text, shortage);
        EXPECT_EQ(messages[0].centrePointer, c.centrePointer) << c.caption;
    }

    const auto enough = tavro::CheckDiskSpace(6000, 5000, Free(1002));
    EXPECT_TRUE(tavro::SpaceMessages(enough, tavro::WriteCommand::Save, "/home", true, 6000).empty());
}
