#pragma once
// Browser preview: where the temporary preview file lies, what a preview shows, and the
// preview commands' hint and messages.
#include <cstdint>
#include <string>
#include <string_view>

namespace tavro {

inline constexpr char kPreviewFileName[] = "tvr_~0.htm";

// The preview file: in the document's folder when the document is on disk, otherwise in
// the data folder. The commands that replace or rename the document delete this same file,
// so a file of that name elsewhere (the working folder) is never touched.
std::string PreviewFilePath(std::string_view fileName, bool onDisk, std::string_view dataFolder);

// What the browser is given: the document's own file when it is saved and unchanged,
// else the preview file freshly written from the editor.
enum class PreviewSource { DocumentFile, PreviewFile };
PreviewSource ChoosePreviewSource(bool onDisk, bool modified);
// Whether writing the preview file needs the disk-space test first (a document on disk).
inline bool PreviewNeedsSpaceCheck(bool onDisk, bool modified) { return onDisk && modified; }

// An external browser is designated unless the setting is empty or the "none" entry.
inline constexpr char kNoDesignatedBrowser[] = "( none : default )";
bool HasDesignatedBrowser(std::string_view designated);

// The hint of the HTML bar's browser button, rebuilt as the mouse moves over it.
std::string BrowserButtonHint(std::string_view designated);

inline constexpr char kDefaultBrowserCaption[] = "View in Default Browser - Tavro";
inline constexpr char kExternalBrowserCaption[] = "View in External Browser - Tavro";
inline constexpr char kNoExternalBrowserCaption[] = "View in external browser - Tavro";
inline constexpr char kNoExternalBrowserQuestion[] =
    "No external browser is listed on the browser list.It can be done through the 'More Options' dialog "
    "box.Shall I bring it up now to designate external browsers for HTML?";
inline constexpr char kNotAssociatedText[] =
    "HTML Documents are not currently associated with the Netscape or the Internet Explorer or with the "
    "Opera!\n\nCheck out the association or select an external browser via \"More Options...\" menu item.";
inline constexpr char kLaunchFailedText[] = "Unable to launch the Browser!\nOperation Failed!";
// The disk-full message: bytes needed, the drive (mount point) and the bytes available there.
std::string PreviewDiskFullText(std::uint64_t needed, std::string_view drive, std::uint64_t available);

} // namespace tavro
