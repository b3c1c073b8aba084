/*
 * Pins the exact captions and message texts shown when a file looks binary or fails to load. Each
 * way a load can start has its own caption.
 */
#include "document/logic/filemessages.h"

#include <gtest/gtest.h>

TEST(FileMessages, CaptionsOfTheBinaryQuestion)
{
    using tavro::LoadEntry;
    // STREQ compares the characters, not the pointers, so the captions may come from any storage.
    EXPECT_STREQ(tavro::BinaryQuestionCaption(LoadEntry::OpenDialog), "Open - Tavro");
    EXPECT_STREQ(tavro::BinaryQuestionCaption(LoadEntry::CommandLine), "Sent to-> Tavro");
    EXPECT_STREQ(tavro::BinaryQuestionCaption(LoadEntry::Drop), "Drag & Drop - Tavro");
    EXPECT_STREQ(tavro::BinaryQuestionCaption(LoadEntry::RecentFile), "MRU File - Tavro");
    EXPECT_STREQ(tavro::BinaryQuestionCaption(LoadEntry::QuickOpen), "Quick Open - Tavro");
    // The failed command-line load has a blank before the arrow, the question none.
    EXPECT_STREQ(tavro::kCommandLineErrorCaption, "Sent to -> Tavro");
}

TEST(FileMessages, FailureTextsCarryThePaths)
{
    EXPECT_EQ(tavro::ErrorOpeningText("/home/u/MyNotes.txt"), "Error opening /home/u/MyNotes.txt !");
    EXPECT_EQ(tavro::CannotReloadText("/d/a.txt"), "Cannot reload the file :\n\n\"/d/a.txt\"");
    // Byte counts are shown in whole megabytes rounded down, so (100 << 20) + 5 shows as 100.
    EXPECT_EQ(tavro::TooBigForRichViewText("/d/a.rtf", 300u << 20, (100u << 20) + 5),
              "The RTF view needs about 300 MB of memory to show \"/d/a.rtf\", and 100 MB are available.\n\n"
              "The file is opened as plain text.");

    // An empty next path means there is nothing to offer, and the text then ends after a single
    // newline.
    const auto alone = tavro::QuickOpenFailureMessage("/d/a.txt", "");
    EXPECT_EQ(alone.text, "Cannot open the file :\n\n\"/d/a.txt\"\n");
    EXPECT_FALSE(alone.offerNext);

    // Given a next file, the text names it and asks a question, and offerNext tells the caller to
    // show a yes/no choice.
    const auto withNext = tavro::QuickOpenFailureMessage("/d/a.txt", "/d/b.htm");
    EXPECT_EQ(withNext.text, "Cannot open the file :\n\n\"/d/a.txt\"\n\nThe next file in order is\n\n\"/d/b.htm\"."
                             "\n\nOpen it instead?");
    EXPECT_TRUE(withNext.offerNext);
}
