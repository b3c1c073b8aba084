// The layers link only downwards: every #include of ours and every forward declaration of one of
// our types is checked against the edges in src/layers.txt (the table CMake links by), so an
// upward dependency fails here instead of hiding in a declaration. Command, menu and view ids
// too: a layer names an id of a layer above it neither by the constant (an include) nor by
// its text in a string.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

using Edges = std::map<std::string, std::set<std::string>>;

// Parses layers.txt into a map from a layer to the layers it may use, so a line "html: core
// document" gives edges["html"] = {core, document}. Lines that are empty, start with '#' or lack a
// colon are skipped. The name before the colon is taken untrimmed, and a layer named on two lines
// gets the union of both. An unreadable file gives an empty map.
Edges readEdges()
{
    Edges edges;
    std::ifstream in(fs::path(TAVRO_SOURCE) / "layers.txt");
    std::string line;
    while (std::getline(in, line)) {
        const auto colon = line.find(':');
        if (line.empty() || line[0] == '#' || colon == std::string::npos)
            continue;
        // operator[] enters the layer even when no words follow the colon, so such a layer is
        // known and may use only itself.
        auto &allowed = edges[line.substr(0, colon)];
        std::istringstream words(line.substr(colon + 1));
        for (std::string w; words >> w;)
            allowed.insert(w);
    }
    return edges;
}

// One scanned file. rel is relative to the source root and layer is its first folder. logic marks
// a path holding a /logic/ folder below the layer, and lines is the text split at line ends. The
// tests below also build these by hand.
struct SourceFile {
    fs::path rel;
    std::string layer;
    bool logic = false;
    std::vector<std::string> lines;
};

std::vector<SourceFile> sources()
{
    std::vector<SourceFile> files;
    const fs::path src = TAVRO_SOURCE;
    for (const auto &entry : fs::recursive_directory_iterator(src)) {
        const std::string ext = entry.path().extension().string();
        if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp"))
            continue;
        const fs::path rel = fs::relative(entry.path(), src);
        // A one-part relative path is a file in the source root itself, which belongs to no layer.
        if (std::next(rel.begin()) == rel.end())
            continue; // main.cpp sits above the layers
        SourceFile f{rel, rel.begin()->string(), rel.string().find("/logic/") != std::string::npos, {}};
        std::ifstream in(entry.path());
        for (std::string line; std::getline(in, line);)
            f.lines.push_back(line);
        files.push_back(std::move(f));
    }
    return files;
}

// A layer missing from the table may use nothing, not even itself, while a known layer may always
// use itself. With edges {html: {core}}, html→core and html→html pass, html→app fails, and an
// unknown misc→misc fails.
bool edgeAllowed(const Edges &edges, const std::string &from, const std::string &to)
{
    const auto it = edges.find(from);
    return it != edges.end() && (to == from || it->second.contains(to));
}

// Works in two passes. The first records every layer that defines a class or struct of a given
// name at column 0 of a header. The second checks each line of each file and reports it as "path:
// line". The if/else chain reports a line at most once.
std::vector<std::string> violations(const Edges &edges, const std::vector<SourceFile> &files)
{
    // Only quoted includes whose first segment is lower-case letters count, so
    // "core/logic/settings.h" gives m[1] = core and m[2] = logic/settings.h.
    const std::regex ours(R"(^\s*#\s*include\s+"([a-z]+)/([^"]*)\")");
    const std::regex qt(R"(^\s*#\s*include\s+<Q)");
    // Top-level definitions and forward declarations (namespace bodies are not indented).
    const std::regex definition(R"(^(?:class|struct)\s+(\w+)\s*(?:final\s*)?[:{])");
    const std::regex declaration(R"(^(?:class|struct)\s+(\w+)\s*;)");

    std::map<std::string, std::set<std::string>> definedIn;
    for (const SourceFile &f : files)
        if (f.rel.extension() == ".h")
            for (const std::string &line : f.lines)
                if (std::smatch m; std::regex_search(line, m, definition))
                    definedIn[m[1]].insert(f.layer);

    std::vector<std::string> found;
    for (const SourceFile &f : files) {
        for (const std::string &line : f.lines) {
            std::smatch m;
            if (f.logic && std::regex_search(line, qt)) {
                found.push_back(f.rel.string() + ": " + line);
            } else if (std::regex_search(line, m, ours)) {
                // m[2] is the path after the layer folder, so the target counts as pure logic only
                // when it sits directly in that layer's logic folder.
                const bool targetLogic = m[2].str().starts_with("logic/");
                // Pure logic stays pure: it includes only other pure logic.
                if (!edgeAllowed(edges, f.layer, m[1]) || (f.logic && !targetLogic))
                    found.push_back(f.rel.string() + ": " + line);
            } else if (std::regex_search(line, m, declaration)) {
                const auto owners = definedIn.find(m[1]);
                if (owners == definedIn.end())
                    continue; // a Qt or component type
                // A name defined in several layers passes if any one of them is reachable. In the
                // forward-declaration test, Editor is defined only in document, which core may not
                // use, so it is reported; Own is core's own and passes.
                bool reachable = false;
                for (const std::string &owner : owners->second)
                    reachable = reachable || edgeAllowed(edges, f.layer, owner);
                if (!reachable)
                    found.push_back(f.rel.string() + ": " + line + " (a type of a layer it may not use)");
            }
        }
    }
    return found;
}

// Where each id is declared: `inline constexpr char Name[] = "value";` in a layer's ids header.
std::map<std::string, std::string> idOwners(const std::vector<SourceFile> &files)
{
    // The key is the quoted value, not the constant's name, because a string in another layer
    // spells the value.
    const std::regex declared(R"re(^inline constexpr char \w+\[\] = "([^"]+)";)re");
    std::map<std::string, std::string> owner;
    for (const SourceFile &f : files)
        if (f.rel.filename().string().ends_with("ids.h"))
            for (const std::string &line : f.lines)
                if (std::smatch m; std::regex_search(line, m, declared))
                    owner.emplace(m[1], f.layer);
    return owner;
}

// String literals, anywhere in a line, that spell an id a layer may not use.
std::vector<std::string> idViolations(const Edges &edges, const std::vector<SourceFile> &files,
                                      const std::set<std::string> &allowed)
{
    const auto owner = idOwners(files);
    // Only identifier-shaped literals are tried, so a literal with a space, a dot or a leading
    // digit is never taken for an id. An ids header's own declarations match too, but they pass
    // because the owner is the file's own layer.
    const std::regex literal(R"re("([A-Za-z_][A-Za-z0-9_]*)")re");
    std::vector<std::string> found;
    for (const SourceFile &f : files) {
        if (allowed.contains(f.rel.string()))
            continue;
        for (const std::string &line : f.lines)
            for (std::sregex_iterator it(line.begin(), line.end(), literal), end; it != end; ++it) {
                const auto o = owner.find((*it)[1]);
                if (o != owner.end() && !edgeAllowed(edges, f.layer, o->second))
                    found.push_back(f.rel.string() + ": \"" + o->first + "\" is an id of " + o->second);
            }
    }
    return found;
}

TEST(Layering, NoLayerSpellsAnIdOfALayerAboveIt)
{
    const Edges edges = readEdges();
    const std::vector<SourceFile> files = sources();
    // A floor on the number of ids: without the headers the map would be empty, and the loop below
    // would pass with nothing checked.
    EXPECT_GT(idOwners(files).size(), 200u) << "the ids headers were not found";
    for (const std::string &v : idViolations(edges, files, {}))
        ADD_FAILURE() << v;
}

TEST(Layering, AnUpwardIdFailsByTextAndByInclude)
{
    const Edges edges = readEdges();
    // Relies on the real table: html may use neither app nor editing, while app may use editing.
    // So window.cpp's "Undo1" passes, and only colors.cpp's two literals fail, in line order.
    std::vector<SourceFile> files = {
        {"app/appids.h", "app", false, {"inline constexpr char mnuClone[] = \"mnuClone\";"}},
        {"editing/editingids.h", "editing", false, {"inline constexpr char Undo1[] = \"Undo1\";"}},
        {"html/colors.cpp", "html", false, {"cmd.trigger(QStringLiteral(\"mnuClone\"));", "cmd.define(\"Undo1\");"}},
        {"html/more.cpp", "html", false, {"#include \"app/appids.h\""}},
        {"app/window.cpp", "app", false, {"cmd.define(\"mnuClone\");", "cmd.trigger(\"Undo1\");"}},
    };
    const auto byText = idViolations(edges, files, {});
    ASSERT_EQ(byText.size(), 2u);
    EXPECT_NE(byText[0].find("\"mnuClone\" is an id of app"), std::string::npos) << byText[0];
    EXPECT_NE(byText[1].find("\"Undo1\" is an id of editing"), std::string::npos) << byText[1];
    const auto byInclude = violations(edges, files);
    ASSERT_EQ(byInclude.size(), 1u);
    EXPECT_NE(byInclude[0].find("app/appids.h"), std::string::npos);
    EXPECT_TRUE(idViolations(edges, files, {"html/colors.cpp"}).empty());
}

TEST(Layering, IncludesAndDeclarationsFollowTheEdges)
{
    const Edges edges = readEdges();
    // Stops at once when the table was not read, instead of failing every file one line at a time.
    ASSERT_TRUE(edges.contains("platform") && edges.contains("app"));
    for (const std::string &v : violations(edges, sources()))
        ADD_FAILURE() << v;
}

TEST(Layering, AForwardDeclaredUpwardTypeFails)
{
    const Edges edges = readEdges();
    std::vector<SourceFile> files = {
        {"core/frame.h", "core", false, {"class Editor;", "class QWidget;", "struct Own;"}},
        {"core/own.h", "core", false, {"struct Own {", "};"}},
        {"document/editor.h", "document", false, {"class Editor : public QObject {", "};"}},
    };
    const auto found = violations(edges, files);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_NE(found[0].find("class Editor;"), std::string::npos);
}

TEST(Layering, EveryFolderIsALayer)
{
    const Edges edges = readEdges();
    // Only the top folders are checked. A folder missing from the table would make every include
    // and declaration in its files fail, because edgeAllowed rejects an unknown layer.
    for (const auto &entry : fs::directory_iterator(TAVRO_SOURCE))
        if (entry.is_directory())
            EXPECT_TRUE(edges.contains(entry.path().filename().string())) << entry.path();
}

} // namespace
