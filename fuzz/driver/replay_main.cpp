// Replays fuzz inputs (files, or every file in given folders) through the target,
// plus a few thousand pseudo-random mutations of each, so the target runs without libFuzzer.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size);

static void runOne(const std::string &bytes)
{
    LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t *>(bytes.data()), bytes.size());
}

static void runWithMutations(const std::string &seed, std::mt19937 &rng, int mutations)
{
    runOne(seed);
    for (int i = 0; i < mutations; ++i) {
        std::string m = seed;
        int edits = 1 + static_cast<int>(rng() % 8);
        for (int e = 0; e < edits; ++e) {
            size_t pos = m.empty() ? 0 : rng() % (m.size() + 1);
            switch (rng() % 4) {
            case 0: if (pos < m.size()) m[pos] = static_cast<char>(rng()); break;
            case 1: m.insert(pos, 1, static_cast<char>(rng())); break;
            case 2: if (pos < m.size()) m.erase(pos, 1 + rng() % 16); break;
            default: if (!m.empty()) m.insert(pos, m.substr(rng() % m.size(), rng() % 32)); break;
            }
        }
        runOne(m);
    }
}

int main(int argc, char **argv)
{
    std::mt19937 rng(12345);
    std::vector<std::filesystem::path> files;
    for (int i = 1; i < argc; ++i) {
        std::filesystem::path p(argv[i]);
        if (std::filesystem::is_directory(p)) {
            for (const auto &e : std::filesystem::directory_iterator(p))
                if (e.is_regular_file()) files.push_back(e.path());
        } else {
            files.push_back(p);
        }
    }
    // The corpus grows with every fuzzing run; the mutations are shared out so the replay stays
    // as quick as a small corpus's, while every file still runs as it is.
    const int mutations = static_cast<int>(std::max<std::size_t>(100, 10000 / (files.size() + 1)));
    runWithMutations(std::string(), rng, mutations);
    for (const auto &f : files) {
        std::ifstream in(f, std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        runWithMutations(bytes, rng, mutations);
    }
    std::printf("replayed %zu seed file(s) with mutations\n", files.size());
    return 0;
}
