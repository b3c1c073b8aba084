/*
 * Builds the preview file's path, chooses what the browser opens, and formats the preview hint and
 * messages, all from the arguments alone, with no shared state.
 */
#include "html/logic/preview.h"

#include "document/logic/docname.h"

namespace tavro {

std::string PreviewFilePath(std::string_view fileName, bool onDisk, std::string_view dataFolder)
{
    // An empty folder stays empty and gives the bare kPreviewFileName; a non-empty one gets a '/'
    // only if it lacks one, so "docs" and "docs/" both give "docs/tvr_~0.htm".
    std::string folder = onDisk ? FolderPart(std::string(fileName)) : std::string(dataFolder);
    if (!folder.empty() && folder.back() != '/')
        folder += '/';
    return folder + kPreviewFileName;
}

PreviewSource ChoosePreviewSource(bool onDisk, bool modified)
{
    // An untitled document goes through the preview file whether modified or not; so does a saved
    // one with unsaved changes.
    return onDisk && !modified ? PreviewSource::DocumentFile : PreviewSource::PreviewFile;
}

bool HasDesignatedBrowser(std::string_view designated)
{
    return !designated.empty() && designated != kNoDesignatedBrowser;
}

std::string BrowserButtonHint(std::string_view designated)
{
    return "View in Browser(F9) (R):" + std::string(designated)
           + " (F10)|View current HTML documet with the default or an external(right-click) web browser";
}

std::string PreviewDiskFullText(std::uint64_t needed, std::string_view drive, std::uint64_t available)
{
    return "Unable to create a temporary file !\n\nDisk full ?\nIf so, free up at least " + std::to_string(needed)
           + " bytes on drive \"" + std::string(drive) + "\" and try again !\n\nCurrently "
           + std::to_string(available) + " bytes available.";
}

} // namespace tavro
