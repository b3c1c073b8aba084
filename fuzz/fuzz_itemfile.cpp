// Clip item files: any bytes must load without a crash into items the file format can
// hold, and what is saved must load back to the very same collection.
#include "cliptext/logic/clipinsert.h"
#include "cliptext/logic/clipsets.h"
#include "cliptext/logic/tags200.h"
#include "fuzzcheck.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

using tavro::ClipItem;
using tavro::Tags200;

namespace {

// Every clip in file order, the unshown ones after the held ones.
std::vector<std::string> allClips(const Tags200 &tags)
{
    std::vector<std::string> out;
    for (const auto *list : {&tags.Items(), &tags.Unshown()})
        for (const ClipItem &item : *list) {
            out.push_back(item.Title);
            out.push_back(item.Body);
        }
    return out;
}

void checkHoldable(const Tags200 &tags)
{
    check(tags.Count() >= 0 && tags.Count() <= Tags200::kCapacity);
    check(tags.Unshown().empty() || tags.Count() == Tags200::kCapacity);
    check(tags.Description().size() <= Tags200::kDescriptionMax);
    check(tags.Description().find_first_of("\r\n") == std::string::npos);
    check(tags.Description().find("$=") == std::string::npos);
    for (int i = 0; i < tags.Count(); ++i) {
        const ClipItem &item = tags.Item(i);
        check(item.Index == i);
        check(item.Title.size() <= Tags200::kTitleMax && item.Title.find_first_of("\r\n") == std::string::npos);
        check(item.Body.size() <= Tags200::kBodyMax && item.Body.find('$') == std::string::npos);
        check(tags.GetText(i, true) == &item.Title);
    }
}

// Save, load back, compare, and check the second save is byte for byte the first.
void roundTrip(const Tags200 &tags)
{
    const std::string saved = tags.Save();
    Tags200 again;
    check(again.Load(saved));
    check(again.Description() == tags.Description());
    check(allClips(again) == allClips(tags));
    check(again.Save() == saved);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const std::string input(reinterpret_cast<const char *>(data), size);
    Tags200 tags;
    check(tags.Load(input) == !input.empty());
    check(tags.IsModified());
    checkHoldable(tags);
    roundTrip(tags);

    // Every clip through every group's insertion rule, with each box setting.
    for (int i = 0; i < tags.Count() && i < 40; ++i)
        for (int group = 0; group < tavro::kClipGroupCount; ++group)
            for (int boxes = 0; boxes < 4; ++boxes) {
                tavro::ClipInsertOptions options;
                options.startTag = boxes & 1;
                options.endTag = boxes & 2;
                options.indent = boxes == 3 ? "\t " : "";
                const auto ins = tavro::ClipInsertionFor(group, tags.Item(i).Title, tags.Item(i).Body, options);
                if (ins) {
                    check(ins->caretOffset() <= ins->text().size());
                    const auto edit = tavro::ApplyClipInsertion(*ins, tags.Item(i).Title);
                    check(edit.selStart + edit.selLength <= edit.text.size());
                }
            }

    // Edits carved from the input keep the collection holdable and its file faithful.
    const size_t half = size / 2;
    tags.Insert(static_cast<int>(size % 7), input.substr(0, half % 40), input.substr(half, 64));
    tags.Remove(static_cast<int>(size % 5));
    tags.Modify(0, input.substr(half), input.substr(0, half));
    tags.CapitalizeAll();
    tags.InvertCaseAll();
    // A body's "$" cannot be stored; only bodies free of it are expected to come back.
    bool storable = true;
    for (const ClipItem &item : tags.Items())
        storable = storable && item.Body.find('$') == std::string::npos;
    if (storable)
        roundTrip(tags);
    return 0;
}
