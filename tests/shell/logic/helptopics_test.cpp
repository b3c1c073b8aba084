// Every help context number the program uses opens a page that is there, and every link
// between the pages leads to a page that is there.
#include "shell/logic/helptopics.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <string>

namespace {

namespace fs = std::filesystem;

const fs::path kHelp = fs::path(TAVRO_SOURCE) / "shell" / "help";

std::string readAll(const fs::path &p)
{
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The context numbers named in the sources: each window's constant ends in "HelpContext".
std::set<int> contextsInSources()
{
    std::set<int> found;
    const std::regex constant(R"(HelpContext\s*=\s*(\d+))");
    for (const auto &entry : fs::recursive_directory_iterator(TAVRO_SOURCE)) {
        const std::string ext = entry.path().extension().string();
        if (ext != ".h" && ext != ".cpp")
            continue;
        const std::string text = readAll(entry.path());
        for (std::sregex_iterator m(text.begin(), text.end(), constant), end; m != end; ++m)
            found.insert(std::stoi((*m)[1]));
    }
    return found;
}

bool inTable(int context)
{
    for (const tavro::HelpTopic &t : tavro::HelpTopics())
        if (t.context == context)
            return true;
    return false;
}

} // namespace

TEST(HelpTopics, EveryContextTheProgramUsesHasAPageThatExists)
{
    std::set<int> used = contextsInSources();
    // The contents (Help > Topics) and the three pages of the options dialog.
    used.insert({23, 75, 77, 79});
    EXPECT_GE(used.size(), 13u) << "the scan found too few windows: has the constants' naming changed?";
    for (int context : used) {
        EXPECT_TRUE(inTable(context)) << "context " << context << " has no page";
        EXPECT_TRUE(fs::is_regular_file(kHelp / tavro::HelpPageFor(context))) << context;
    }
    EXPECT_EQ(tavro::HelpPageFor(23), "index.html");
    EXPECT_EQ(tavro::HelpPageFor(93), "table.html");
    // A number no window uses opens the contents.
    EXPECT_EQ(tavro::HelpPageFor(4711), "index.html");
}

TEST(HelpTopics, EveryPageIsAResourceAndEveryLinkLeadsToAPage)
{
    const std::string qrc = readAll(fs::path(TAVRO_SOURCE) / "shell" / "help.qrc");
    const std::regex href(R"(href="([^"#:]*)(#[^"]*)?")");
    const std::regex title(R"(<title>[^<]+</title>)");
    int pages = 0;
    for (const auto &entry : fs::directory_iterator(kHelp)) {
        const std::string name = entry.path().filename().string();
        ++pages;
        EXPECT_NE(qrc.find("help/" + name + "<"), std::string::npos) << name << " is not in help.qrc";
        const std::string text = readAll(entry.path());
        EXPECT_TRUE(std::regex_search(text, title)) << name << " has no title";
        for (std::sregex_iterator m(text.begin(), text.end(), href), end; m != end; ++m)
            EXPECT_TRUE(fs::is_regular_file(kHelp / (*m)[1].str())) << name << " links to " << (*m)[1];
    }
    EXPECT_TRUE(fs::is_regular_file(kHelp / tavro::kUsingHelpPage));
    EXPECT_GE(pages, 20);
}
