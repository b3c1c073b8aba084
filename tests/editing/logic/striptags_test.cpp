#include "editing/logic/striptags.h"

#include <gtest/gtest.h>

#include <string>

using namespace tavro;
using namespace std::string_literals;

TEST(StripHtmlTags, TagsCommentsAndEntities)
{
    struct Case {
        std::string text, result;
    } cases[] = {
        {"<B>bold</B> &amp; <!-- x > y --> end", "bold &  end"},
        {"&copy; a > b", "&copy; a > b"},
        {"a < b <i>c", "a < b c"},                // a second "<" moves the tag start
        {"&nbsp;&amp;&quot;&lt;&gt;&#39;", " &\"<>'"},
        {"&xnbsp;", " "},                         // only the bytes right before ";" count
        {"&amp;lt;", "&lt;"},                     // decoded once
        {"&lt", "&lt"},
        {"a&;b", "a&;b"},
        {"a<", "a<"},                             // "<" at the end opens nothing
        {"a>", "a>"},
        {"x<!---->y", "xy"},
        {"x<!-- a <b> -- c -->y", "xy"},
        {"x<!-- a -> b --> c", "x c"},
        {"x<a href=\"?a=1&amp;b\">y</a>", "xy"},
        {"&nb<i>sp;", " "},                       // the tag goes first, then the name is whole
        {"&a<nbsp;x>y", " x>y"},                  // the entity took the "<" with it
        {"a\0<b>c\0"s, "a\0c\0"s},
        {"", ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(StripHtmlTags(c.text), c.result) << c.text;
}
