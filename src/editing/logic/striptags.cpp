/*
 * Strips HTML tags and comments and decodes six entities in place in an output buffer the size of
 * the input, which is never outgrown because each decoded entity writes one byte for at least
 * three. Three markers (tag, comment, entity) hold the output position where an open construct
 * began, or kClosed. Runs without any of the four marker bytes are copied in bulk; each marker
 * byte updates the markers and may move the output position back.
 */
#include "editing/logic/striptags.h"

#include <array>
#include <cstring>

namespace tavro {

namespace {

constexpr std::size_t kClosed = std::string_view::npos;

struct Entity {
    std::string_view name;
    char character;
};
constexpr std::array<Entity, 6> kEntities = {
    {{"nbsp", ' '}, {"amp", '&'}, {"quot", '"'}, {"lt", '<'}, {"gt", '>'}, {"#39", '\''}}};

// The four bytes that can open or close a construct; every other byte is copied without a check.
constexpr std::array<bool, 256> kMarkers = [] {
    std::array<bool, 256> t{};
    for (unsigned char c : {'<', '>', '&', ';'})
        t[c] = true;
    return t;
}();

bool isMarker(char c)
{
    return kMarkers[static_cast<unsigned char>(c)];
}

// A marker at or after `from` lies in output that was just removed or rewritten, so it is closed.
void closeFrom(std::size_t &marker, std::size_t from)
{
    if (marker != kClosed && marker >= from)
        marker = kClosed;
}

} // namespace

// Every byte is copied to the output position p first; a closing byte may then move p back to
// where its tag, comment or entity began. Whatever p moves back over is gone, so a marker that
// began there closes with it.
std::string StripHtmlTags(std::string_view text)
{
    const std::size_t n = text.size();
    std::string out(n, '\0');
    char *o = out.data();
    std::size_t p = 0;
    std::size_t tag = kClosed, comment = kClosed, entity = kClosed;
    for (std::size_t i = 0; i < n; ++i) {
        if (!isMarker(text[i])) {
            std::size_t j = i + 1;
            while (j < n && !isMarker(text[j]))
                ++j;
            std::memcpy(o + p, text.data() + i, j - i);
            p += j - i;
            i = j - 1;
            continue;
        }
        const char c = text[i];
        o[p] = c;
        const bool more = i + 1 < n;
        if (c == '<') {
            // A "<" or "&" as the last byte opens nothing and stays in the output.
            if (more) {
                tag = p;
                if (i + 3 < n && text[i + 1] == '!' && text[i + 2] == '-' && text[i + 3] == '-')
                    comment = p;
            }
            ++p;
        } else if (c == '&') {
            if (more)
                entity = p;
            ++p;
        } else if (c == '>') {
            ++p;
            if (tag != kClosed) {
                p = tag;
                tag = kClosed;
                closeFrom(entity, p);
                closeFrom(comment, p + 1); // the comment that opened with this very "<" goes on
            }
            // The closing "--" is checked in the input, so only a ">" right after two hyphens ends
            // a comment.
            if (comment != kClosed && i >= 2 && text[i - 2] == '-' && text[i - 1] == '-') {
                p = comment;
                comment = kClosed;
                closeFrom(tag, p);
                closeFrom(entity, p);
            }
        } else { // ';'
            ++p;
            if (entity != kClosed) {
                const std::size_t nameEnd = p - 1;
                // Example: "&lt;" written from position e leaves p at e + 4, nameEnd at e + 3 and
                // 2 bytes of name, "lt" matches and p goes back to e to write "<". Names are
                // matched at the end of the name bytes.
                const std::size_t available = nameEnd - (entity + 1);
                for (const Entity &e : kEntities) {
                    if (e.name.size() <= available &&
                        std::string_view(o + nameEnd - e.name.size(), e.name.size()) == e.name) {
                        p = entity;
                        o[p++] = e.character;
                        closeFrom(tag, p);
                        closeFrom(comment, p);
                        break;
                    }
                }
                // A ";" that ends no known entity still closes it, and the bytes stay as written.
                entity = kClosed;
            }
        }
    }
    out.resize(p);
    return out;
}

} // namespace tavro
