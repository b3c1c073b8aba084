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
    }
    return "";
}

std::string ErrorOpeningText(std::string_view path) { return "Error opening " + std::string(path) + " !"; }

std::string CannotReloadText(std::string_view path)
{
    return "Cannot reload the file :\n\n\"" + std::string(path) + "\"";
}

QuickOpenFailure QuickOpenFailureMessage(std::string_view first, std::string_view second)
{
    if (second.empty())
        return {"Cannot open the file :\n\n\"" + std::string(first) + "\"\n", false};
    return {"Cannot open the file :\n\n\"" + std::string(first) + "\"\n\nThe next file in order is\n\n\"" +
                std::string(second) + "\".\n\nOpen it instead?",
            true};
}

} // namespace tavro
