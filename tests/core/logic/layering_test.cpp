// The layers link only downwards: every #include of ours is checked against the edges below,
// so a new cycle fails here instead of growing unnoticed.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// What each folder may include besides itself.
const std::map<std::string, std::set<std::string>> kAllowed = {
    {"platform", {}},
    {"core", {"platform"}},
    {"document", {"core", "platform"}},
    {"html", {"document", "core", "platform"}},
    {"editing", {"html", "document", "core", "platform"}},
    {"cliptext", {"html", "document", "core", "platform"}},
    {"dialogs", {"editing", "html", "document", "core", "platform"}},
    {"shell", {"dialogs", "cliptext", "editing", "html", "document", "core", "platform"}},
    {"app", {"shell", "dialogs", "cliptext", "editing", "html", "document", "core", "platform"}},
};

struct Violation {
    std::string file;
    std::string include;
};

std::vector<Violation> violations()
{
    std::vector<Violation> found;
    const fs::path src = TAVRO_SOURCE;
    const std::regex ours(R"(^\s*#\s*include\s+"([a-z]+)/([^"]*)\")");
    const std::regex qt(R"(^\s*#\s*include\s+<Q)");
    for (const auto &entry : fs::recursive_directory_iterator(src)) {
        if (!entry.is_regular_file())
            continue;
        const std::string ext = entry.path().extension().string();
        if (ext != ".h" && ext != ".cpp")
            continue;
        const fs::path rel = fs::relative(entry.path(), src);
        if (rel.begin() == rel.end() || std::next(rel.begin()) == rel.end())
            continue; // main.cpp sits above the layers
        const std::string layer = rel.begin()->string();
        const bool logic = rel.string().find("/logic/") != std::string::npos;
        const auto allowed = kAllowed.find(layer);
        std::ifstream in(entry.path());
        std::string line;
        while (std::getline(in, line)) {
            std::smatch m;
            if (logic && std::regex_search(line, qt)) {
                found.push_back({rel.string(), line});
                continue;
            }
            if (!std::regex_search(line, m, ours))
                continue;
            const std::string target = m[1];
            const bool targetLogic = m[2].str().starts_with("logic/");
            const bool edgeOk = allowed != kAllowed.end()
                                && (target == layer || allowed->second.contains(target));
            // Pure logic stays pure: it includes only other pure logic.
            if (!edgeOk || (logic && !targetLogic))
                found.push_back({rel.string(), line});
        }
    }
    return found;
}

TEST(Layering, IncludesFollowTheAllowedEdges)
{
    for (const Violation &v : violations())
        ADD_FAILURE() << v.file << ": " << v.include;
}

TEST(Layering, EveryFolderIsALayer)
{
    for (const auto &entry : fs::directory_iterator(TAVRO_SOURCE))
        if (entry.is_directory())
            EXPECT_TRUE(kAllowed.contains(entry.path().filename().string())) << entry.path();
}

} // namespace
