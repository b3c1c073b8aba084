#pragma once
// A shown window, or any root with an editor, whose document is set and read as text with "|"
// marking the caret, or "[" and "]" around the selection.
#include "support/shownwindow.h"

#include <cstdint>
#include <string>

namespace tavro::test {

template <class Root> struct Marked : Root {
    void load(std::string marked)
    {
        const auto open = marked.find_first_of("|[");
        const auto start = static_cast<std::int64_t>(open);
        marked.erase(open, 1);
        std::int64_t end = start;
        if (const auto close = marked.find(']'); close != std::string::npos) {
            end = static_cast<std::int64_t>(close);
            marked.erase(close, 1);
        }
        this->ed().loadBytes(marked);
        this->ed().select(start, end - start);
        QApplication::processEvents();
    }
    std::string marked()
    {
        std::string t = this->ed().text();
        const auto s = static_cast<std::size_t>(this->ed().selStart());
        const auto n = static_cast<std::size_t>(this->ed().selLength());
        if (n == 0)
            return t.insert(s, "|");
        t.insert(s + n, "]");
        return t.insert(s, "[");
    }
};
using MarkedWindow = Marked<ShownWindow>;

} // namespace tavro::test
