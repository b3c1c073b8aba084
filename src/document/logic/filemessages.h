#pragma once
// The exact texts of opening, inserting, reloading, saving and moving files: dialog titles,
// questions, failure messages and captions. The window and the tests use these, never copies.
// Space shortage texts are in diskspace.h, recent-file menu texts in recentmenu.h.
#include "document/logic/docname.h"
#include "document/logic/rtfmodel.h"
#include "platform/logic/fileio.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace tavro {

// --- Opening -----------------------------------------------------------------------------

inline constexpr char kOpenDialogTitle[] = "Open";

// The question asked before loading a file that fails the binary test (Yes/No, question icon).
inline constexpr char kBinaryQuestion[] =
    "It seems to be an executable or a binary file which cannot be viewed properly with Tavro!\n\nOpen it anyway?";
// Where a load comes from; each asks the binary question under its own caption.
enum class LoadEntry { OpenDialog, CommandLine, Drop, RecentFile, QuickOpen, Reload };
const char *BinaryQuestionCaption(LoadEntry entry);
// The caption of the entry point's other messages (the command line's failures keep its blank).
const char *LoadCaption(LoadEntry entry);

// A file refused before reading: not a regular file, or more than the editor or the memory
// can hold. verb is "open" or "insert".
std::string UnloadableFileText(std::string_view verb, std::string_view path, const LoadCheck &check);
// Reading ran out of memory after all.
std::string OutOfMemoryText(std::string_view verb, std::string_view path);

// Further paths of the command line open in windows of their own; this one could not start.
std::string CannotStartWindowText(std::string_view path);

// A failed load of the command-line path (error icon); path is the long form.
inline constexpr char kCommandLineErrorCaption[] = "Sent to -> Tavro";
std::string ErrorOpeningText(std::string_view path);

// An RTF file whose paragraphs the RTF view cannot lay out in reasonable time opens as plain
// text after this message (warning icon, the entry's caption).
std::string TooLongForRichViewText(std::string_view path, const RtfParagraphExtent &longest);
// The RTF view would need more memory than the system has free; the file opens as plain text.
std::string TooBigForRichViewText(std::string_view path, std::uint64_t needBytes, std::uint64_t availableBytes);

// --- Insert File -------------------------------------------------------------------------

// An edit that would take the text past what the editor holds is not made.
inline constexpr char kTextLimitCaption[] = "Edit - Tavro";
std::string TextLimitText(std::int64_t limit);
// Text with a character a one-byte document cannot hold (given as UTF-8) is not put in.
std::string OneByteRefusalText(std::string_view characterUtf8);

inline constexpr char kInsertDialogTitle[] = "Insert File";
inline constexpr char kInsertButtonCaption[] = "&Insert"; // the open dialog's OK button while inserting
inline constexpr char kInsertFileCaption[] = "Insert File - Tavro";
inline constexpr char kInsertBinaryRefusal[] =
    "It's probably an executable or a binary file which cannot be opened for insertion!";
// The progress popup's texts, in the order shown; the second depends on the file being RTF.
inline constexpr char kProgressReading[] = "Reading...";
inline constexpr char kProgressParsingRtf[] = "Parsing the RTF file...";
inline constexpr char kProgressReadingFile[] = "Reading the file...";
inline constexpr char kProgressUpdating[] = "Updating...";
inline constexpr char kProgressDone[] = "Done !";
inline const char *InsertProgressSecondText(bool rtf) { return rtf ? kProgressParsingRtf : kProgressReadingFile; }
// How long "Done !" stays up before the popup goes.
inline constexpr int kInsertDoneDelayMs = 300;

// --- Reload and Quick Open ---------------------------------------------------------------

inline constexpr char kReloadCaption[] = "Reload - Tavro";
inline constexpr char kQuickOpenCaption[] = "Quick Open - Tavro";
// Reload failed (error icon); path is the document's name before the attempt.
std::string CannotReloadText(std::string_view path);

struct QuickOpenFailure {
    std::string text;
    bool offerNext = false; // true: Yes/No without icon, Yes reruns the command on the next entry; false: error icon
};
// Quick Open of first failed; second is the list's next entry (empty when there is none).
QuickOpenFailure QuickOpenFailureMessage(std::string_view first, std::string_view second);

// --- Saving ------------------------------------------------------------------------------

// Save of a binary document is refused in a plain message box titled with the application title.
inline constexpr const char *kSaveBinaryCaption = kAppTitle;
inline constexpr char kSaveBinaryRefusal[] =
    "I'm sorry but, binary files are not to be saved with Tavro. So the file is not saved.";

inline constexpr char kSaveAsDialogTitle[] = "Save As";
inline constexpr char kSaveCopyAsDialogTitle[] = "Save Copy As";
inline constexpr char kSaveSelectionAsDialogTitle[] = "Save Selection As";
// The default extension made the typed name that of an existing file (Yes/No, warning icon).
std::string ReplaceExistingQuestion(std::string_view path);

// The document's file was replaced, rewritten or deleted by another program since Tavro
// read or wrote it. On getting the focus back: Yes reloads, No (the default) keeps the editor's
// text (question icon, caption kReloadCaption). Before a save: Yes reloads, No saves over the
// file, Cancel (the default) stops (question icon, the save's caption). A reload of edited text
// is one step Undo takes back.
std::string ChangedOnDiskQuestion(std::string_view path, bool modifiedHere);
std::string ChangedOnDiskBeforeSaveQuestion(std::string_view path);
// The file is gone; the text stays, and Save writes it to the same name (information icon).
std::string DeletedOnDiskText(std::string_view path);
// Above this many characters, the reload after Save As changed the mode shows kProgressUpdating.
inline constexpr long kSaveAsReloadPopupThreshold = 150000;

// --- Move (Rename) -----------------------------------------------------------------------

inline constexpr char kMoveDialogTitle[] = "Move To (Rename As)";
inline constexpr char kMoveQuestionCaption[] = "Move To (Rename As) - Tavro";
inline constexpr char kMoveSaveQuestion[] = "Save changes bofore moving/renaming?";
inline constexpr char kMoveFailedCaption[] = "Move(Rename) File - Tavro";
inline constexpr char kMoveFailedText[] = "Move( Rename ) Operation Failed !\n\nResult - File Not Moved or Renamed !";
// kMoveFailedText with the system's reason on a line of its own after its first line.
std::string MoveFailedText(std::string_view cause);

// --- Copies a cut-short save kept ------------------------------------------------------------

inline constexpr char kKeptCopyCaption[] = "Kept Copy - Tavro";
// A save that rewrote file in place was cut short; copy holds the file's content from before it
// (size bytes, made at when). Buttons Restore, Show and Discard, Show the default.
std::string KeptCopyQuestion(std::string_view file, std::string_view copy, std::uint64_t size,
                             std::string_view when);

} // namespace tavro
