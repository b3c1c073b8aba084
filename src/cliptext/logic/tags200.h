#pragma once
// The clip collection of the cliptext window and its ".itm" item file format.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tavro {

struct ClipItem {
    int Index = 0;     // the item's slot, written into the file
    std::string Title; // at most 30 bytes, one line
    std::string Body;  // at most 510 bytes; may hold CR LF and the caret marker "^|"
};

// At most 200 clips in list order, a description of the set and a modified flag.
//
// Decisions of this implementation:
// - Insert into a full collection stores nothing and returns false, like Add, so no
//   held item is ever pushed out.
// - A refused Add or Insert leaves the modified flag alone: nothing changed.
// - Indices out of range are clamped by Insert and ignored by Modify and Remove.
// - Items a file holds beyond the 200th are not shown, but kept and written back after
//   the held ones, so the first write-back never deletes them from the user's file.
// - Cutting to 30/510/19 bytes backs off to a character boundary inside UTF-8 text.
class Tags200 {
public:
    static constexpr int kCapacity = 200;
    static constexpr std::size_t kTitleMax = 30;
    static constexpr std::size_t kBodyMax = 510;
    static constexpr std::size_t kDescriptionMax = 19;

    // False, storing nothing, when 200 items are held.
    bool Add(std::string_view title, std::string_view body);
    // Slot 0..Count(); Count() appends. False, storing nothing, when 200 items are held.
    bool Insert(int index, std::string_view title, std::string_view body);
    void Modify(int index, std::string_view title, std::string_view body);
    void Remove(int index);
    // Drops every item (the unshown ones too) and the description.
    void Clear();

    int Count() const { return static_cast<int>(items_.size()); }
    // Title or body of slot `index`; null for an empty slot.
    const std::string *GetText(int index, bool wantTitle) const;
    const ClipItem &Item(int index) const { return items_[static_cast<std::size_t>(index)]; }
    const std::vector<ClipItem> &Items() const { return items_; }
    // Items read from a file past the 200th; Save writes them after the held ones.
    const std::vector<ClipItem> &Unshown() const { return unshown_; }

    bool IsModified() const { return modified_; }
    // A successful write of Save()'s bytes calls this.
    void MarkSaved() { modified_ = false; }

    const std::string &Description() const { return description_; }
    // Cut to 19 bytes; does not touch the modified flag (nor does the file's description).
    void SetDescription(std::string_view description);

    // Replaces the collection by the items of an item file's bytes. False, with the
    // collection cleared, when there are no bytes. Always leaves the modified flag set.
    bool Load(std::string_view bytes);
    // The item file in its canonical form.
    std::string Save() const;

    void UpperCaseAll();
    void LowerCaseAll();
    void CapitalizeAll();
    void InvertCaseAll();

private:
    void renumber(std::size_t from);
    template <class F> void eachText(F f);

    std::vector<ClipItem> items_;
    std::vector<ClipItem> unshown_;
    std::string description_;
    bool modified_ = false;
};

// The file ends a body at its first "$" and has no escape for one: a body holding "$"
// would come back cut short, so the item editor refuses such a body.
inline bool BodyFitsItemFile(std::string_view body) { return body.find('$') == std::string_view::npos; }

// ASCII-only case rules of the case commands, on one text.
std::string CapitalizeClipText(std::string_view text);
std::string InvertClipTextCase(std::string_view text);

// The largest item file read: what the editor could hold.
inline constexpr std::uint64_t kItemFileLimit = 0x7FFFFFF0;
// Reads an item file into `tags`. False with the collection cleared and `error` set
// when the file is missing, unreadable, not a regular file, too large or empty.
bool LoadItemFile(const std::string &path, Tags200 &tags, std::string &error);
// Writes `tags` to an item file through a temporary file and a rename, so a crash or a
// full disk leaves the old file whole. Clears the modified flag only on success.
bool SaveItemFile(const std::string &path, Tags200 &tags, std::string &error);

} // namespace tavro
