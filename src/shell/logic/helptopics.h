#pragma once
// The help pages and the context numbers that open them: each window that has a Help button or
// answers F1 names a number, and each number has its page.
#include <string>
#include <vector>

namespace tavro {

struct HelpTopic {
    int context;
    std::string page; // file name among the help pages
};

inline constexpr int kContentsHelpContext = 23;
// The page that explains the help window itself.
inline const std::string kUsingHelpPage = "usinghelp.html";

// Every context number the program uses, with its page.
const std::vector<HelpTopic> &HelpTopics();
// The page of a context; the contents page for a number no window uses.
std::string HelpPageFor(int context);

} // namespace tavro
