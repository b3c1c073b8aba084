#pragma once
// A file's bytes, read and written whole, for tests that check what the program saved.
#include <QString>

#include <fstream>
#include <iterator>
#include <string>

namespace tavro::test {

inline std::string slurp(const QString &path)
{
    std::ifstream in(path.toStdString(), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void spit(const QString &path, const std::string &bytes)
{
    std::ofstream out(path.toStdString(), std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), std::streamsize(bytes.size()));
}

} // namespace tavro::test
