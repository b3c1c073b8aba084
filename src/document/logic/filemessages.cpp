/*
 * Builds the exact user-facing texts of loading, inserting, reloading, saving and moving files.
 * Each function only joins fixed wording with the paths, sizes or causes it is given, and none
 * touches the file system. Captions depend on the LoadEntry a load started from.
 */
#include "document/logic/filemessages.h"

namespace tavro {

const char *BinaryQuestionCaption(LoadEntry entry)
{
    switch (entry) {
    case LoadEntry::OpenDialog: return "Open - Tavro";
    case LoadEntry::CommandLine: return "Sent to-> Tavro";
    case LoadEntry::Drop: return "Drag & Drop - Tavro";
    case LoadEntry::RecentFile: return "MRU File - Tavro";
    case LoadEntry::QuickOpen: return kQuickOpenCaption;
    case LoadEntry::Reload: return kReloadCaption;
    }
    // Reached only for a value outside the enumerators, which the switch covers in full.
    return "";
}

const char *LoadCaption(LoadEntry entry)
{
    // The command line's failure messages use kCommandLineErrorCaption, which differs from its
    // binary-question caption; every other entry uses one caption for both.
    return entry == LoadEntry::CommandLine ? kCommandLineErrorCaption : BinaryQuestionCaption(entry);
}

std::string UnloadableFileText(std::string_view verb, std::string_view path, const LoadCheck &check)
{
    // Every refusal starts with the same head, then a blank line: verb "open" and path "/tmp/x"
    // give Cannot open "/tmp/x": followed by two newlines.
    std::string text = "Cannot " + std::string(verb) + " \"" + std::string(path) + "\":\n\n";
    const char *regularOnly = " Tavro reads regular files only.";
    switch (check.problem) {
    // None falls through to return the bare head, with no reason after it.
    case LoadProblem::None: break;
    case LoadProblem::Folder: return text + "it is a folder, not a file.";
    case LoadProblem::Device: return text + "it is a device, not a file." + regularOnly;
    case LoadProblem::Fifo: return text + "it is a pipe (FIFO), not a file." + regularOnly;
    case LoadProblem::Socket: return text + "it is a socket, not a file." + regularOnly;
    case LoadProblem::NotRegular: return text + "it is not a regular file." + regularOnly;
    // check.size and check.limit are printed as plain decimal byte counts by std::to_string.
    case LoadProblem::TooBigForEditor:
        return text + "it holds " + std::to_string(check.size) + " bytes; the editor holds at most " +
               std::to_string(check.limit) + " bytes.";
    case LoadProblem::TooBigForMemory:
        return text + "it holds " + std::to_string(check.size) + " bytes, more than the memory available now (" +
               std::to_string(check.limit) + " bytes) allows.";
    }
    return text;
}

std::string OutOfMemoryText(std::string_view verb, std::string_view path)
{
    return "Cannot " + std::string(verb) + " \"" + std::string(path) + "\":\n\nthere is not enough memory.";
}

std::string CannotStartWindowText(std::string_view path)
{
    return "Cannot start another Tavro window for \"" + std::string(path) + "\".";
}

std::string ReplaceExistingQuestion(std::string_view path)
{
    return "\"" + std::string(path) + "\" already exists.\n\nDo you want to replace it?";
}

std::string ChangedOnDiskQuestion(std::string_view path, bool modifiedHere)
{
    return "\"" + std::string(path) + "\" has been changed by another program.\n\nReload it from disk?" +
           (modifiedHere ? " Undo brings your changes in Tavro back." : "") +
           "\n\nNo keeps the text in Tavro; saving it then replaces the file on disk.";
}

std::string ChangedOnDiskBeforeSaveQuestion(std::string_view path)
{
    return "\"" + std::string(path) +
           "\" has been changed by another program since Tavro read it.\n\nYes reloads it from disk (Undo brings "
           "your changes back), No saves the text in Tavro over it, Cancel saves nothing.";
}

std::string DeletedOnDiskText(std::string_view path)
{
    return "\"" + std::string(path) +
           "\" has been deleted or moved by another program.\n\nThe text stays in Tavro; Save writes it to the "
           "same name again.";
}

std::string ErrorOpeningText(std::string_view path) { return "Error opening " + std::string(path) + " !"; }

std::string TooLongForRichViewText(std::string_view path, const RtfParagraphExtent &longest)
{
    // The paragraph length is named only when it exceeds kRichViewMaxParagraph. Otherwise the
    // message names the longest run without a space, against kRichViewMaxUnbroken.
    const std::string what = longest.characters > kRichViewMaxParagraph
        ? "a paragraph of " + std::to_string(longest.characters) + " characters; the RTF view shows paragraphs of up to "
            + std::to_string(kRichViewMaxParagraph) + "."
        : std::to_string(longest.unbroken) + " characters without a space in one paragraph; the RTF view shows up to "
            + std::to_string(kRichViewMaxUnbroken) + ".";
    return "\"" + std::string(path) + "\" has " + what + "\n\nThe file is opened as plain text.";
}

std::string TooBigForRichViewText(std::string_view path, std::uint64_t needBytes, std::uint64_t availableBytes)
{
    // Shifting right by 20 divides by 1,048,576 and drops the remainder, so 3,000,000 bytes show
    // as 2 MB.
    return "The RTF view needs about " + std::to_string(needBytes >> 20) + " MB of memory to show \"" + std::string(path)
        + "\", and " + std::to_string(availableBytes >> 20) + " MB are available.\n\nThe file is opened as plain text.";
}

std::string CannotReloadText(std::string_view path)
{
    return "Cannot reload the file :\n\n\"" + std::string(path) + "\"";
}

QuickOpenFailure QuickOpenFailureMessage(std::string_view first, std::string_view second)
{
    // With no next entry, the text ends after the path and offerNext is false. Otherwise it names
    // the next file and asks, with offerNext true.
    if (second.empty())
        return {"Cannot open the file :\n\n\"" + std::string(first) + "\"\n", false};
    return {"Cannot open the file :\n\n\"" + std::string(first) + "\"\n\nThe next file in order is\n\n\"" +
                std::string(second) + "\".\n\nOpen it instead?",
            true};
}

std::string TextLimitText(std::int64_t limit)
{
    return "The change was not made: the text would grow past " + std::to_string(limit) +
           " bytes, the most the editor holds.";
}

std::string MoveFailedText(std::string_view cause)
{
    const std::string_view text = kMoveFailedText;
    // The cause goes after the first line, "Move( Rename ) Operation Failed !". Then the rest
    // follows from that first newline on, so the blank line and the result line come after the
    // cause.
    const std::size_t firstLine = text.find('\n');
    return std::string(text.substr(0, firstLine)) + "\n" + std::string(cause) + std::string(text.substr(firstLine));
}

std::string KeptCopyQuestion(std::string_view file, std::string_view copy, std::uint64_t size, std::string_view when)
{
    // size is printed in bytes, and when is inserted exactly as given.
    return "A save of \"" + std::string(file) + "\" was cut short, and the file may hold part of the new text.\n\n"
           "Its content from before that save was kept in \"" + std::string(copy) + "\" (" + std::to_string(size) +
           " bytes, " + std::string(when) + ").\n\nRestore puts that content back into the file, Discard keeps the "
           "file as it is and removes the copy, Show opens the copy in a window of its own and keeps it.";
}

std::string OneByteRefusalText(std::string_view characterUtf8)
{
    // characterUtf8 is inserted as given, so it must already be UTF-8 text.
    return "This document holds one byte a character and cannot hold \"" + std::string(characterUtf8) +
           "\".\nNothing was inserted.";
}

} // namespace tavro
