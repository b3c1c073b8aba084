#pragma once
// A file's bytes, read and written whole, for tests that check what the program saved.
#include <QString>

#include <fstream>
#include <iterator>
#include <string>

namespace tavro::test {

// Named by the bytes of the path, which need not be UTF-8.
inline std::string slurpBytes(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void spitBytes(const std::string &path, const std::string &bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), std::streamsize(bytes.size()));
}

inline std::string slurp(const QString &path) { return slurpBytes(path.toStdString()); }
inline void spit(const QString &path, const std::string &bytes) { spitBytes(path.toStdString(), bytes); }

} // namespace tavro::test
