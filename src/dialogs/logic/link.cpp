/*
 * Turns LinkOptions into an anchor start tag or a whole element and applies the dialog's presets
 * for Enable All and the mailto protocol. Each optional attribute goes through one helper that
 * writes it only when its box is ticked.
 */
#include "dialogs/logic/link.h"

#include <cctype>

namespace tavro {

std::string ProtocolText(int protocol, bool lower)
{
    // protocol is used as an index without a check, so the caller must pass 0..5.
    std::string text = kLinkProtocols[static_cast<std::size_t>(protocol)];
    if (!lower)
        for (char &c : text)
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

const char *LinkAddressLabel(bool localFile, int protocol)
{
    if (localFile)
        return "Local File";
    return protocol == kLinkMailto ? "E-mail" : "URL";
}

namespace {

void attribute(std::string &out, const char *name, const LinkField &field)
{
    if (!field.ticked)
        return;
    out += ' ';
    out += name;
    out += "=\"";
    out += field.value;
    out += '"';
}

} // namespace

std::string BuildLinkStart(const LinkOptions &o)
{
    std::string s = "<A href=\"";
    // A local file's address is written as typed, with no protocol before it.
    if (!o.localFile)
        s += ProtocolText(o.protocol, o.lowerProtocol);
    s += o.url;
    s += '"';
    attribute(s, "target", o.target);
    attribute(s, "type", o.type);
    attribute(s, "name", o.name);
    attribute(s, "title", o.title);
    attribute(s, "lang", o.lang);
    attribute(s, "rel", o.rel);
    attribute(s, "rev", o.rev);
    // Item 0 is the caption row and writes nothing; the other items already end in "=", so item 1
    // with "x" gives class="x".
    if (o.classItem > 0 && o.classItem < static_cast<int>(kLinkClassItems.size())) {
        s += ' ';
        s += kLinkClassItems[static_cast<std::size_t>(o.classItem)];
        s += '"';
        s += o.classValue;
        s += '"';
    }
    attribute(s, "charset", o.charset);
    attribute(s, "onclick", o.onclick);
    s += '>';
    return s;
}

LinkText BuildLink(const LinkOptions &options)
{
    LinkText t;
    t.text = BuildLinkStart(options) + options.description;
    // The caret is taken before kLinkEnd is appended, so it sits between the description and
    // "</A>".
    t.caret = t.text.size();
    t.text += kLinkEnd;
    return t;
}

void EnableAllLink(LinkOptions &o, bool ticked)
{
    for (LinkField *f : {&o.target, &o.name, &o.rel, &o.type, &o.title, &o.lang, &o.rev, &o.charset, &o.onclick})
        f->ticked = ticked;
    // Ticking selects "class=" (item 1); clearing returns to the caption row.
    o.classItem = ticked ? 1 : 0;
}

void ChooseLinkProtocol(LinkOptions &o, int protocol)
{
    o.protocol = protocol;
    if (protocol != kLinkMailto)
        return;
    // mailto first clears every optional attribute and the class row, then ticks only title; any
    // other protocol changes nothing but the index.
    EnableAllLink(o, false);
    o.title.ticked = true;
}

} // namespace tavro
