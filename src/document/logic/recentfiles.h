#pragma once
// The recent-files list: full paths, entry 0 the most recent, compared exactly (file names are case-sensitive).
// It normally holds exactly 20 entries (empty texts where no path is); loading it from the
// settings may leave 21, the last never shown or saved.
#include <functional>
#include <string>
#include <vector>

namespace tavro {

class RecentFiles {
public:
    static constexpr int kCapacity = 20; // entries shown in the menu and saved

    // Twenty empty entries.
    RecentFiles();

    // Replaces the list with the values of the settings keys "1" to "20", in key order: the
    // non-empty ones, then, when k of them were empty, k + 1 empty entries.
    void LoadFromSettings(const std::vector<std::string> &keyValues);
    // The values to write as keys "1" to "20": entries 0 to 19.
    std::vector<std::string> SettingsValues() const;

    const std::vector<std::string> &Entries() const { return entries_; }
    int Size() const { return int(entries_.size()); }
    // Entry i, or an empty text when i is outside the list.
    const std::string &At(int i) const;

    // Index of the first entry equal to path, or -1.
    int FindRecentFile(const std::string &path) const;
    // Removes entry i; the later entries move up and the last becomes empty, so the size
    // stays. -1 (and any index outside the list) removes nothing.
    void RemoveRecentEntry(int i);
    // Puts path first, once; the list does not grow past 21 entries. A path the settings file
    // cannot hold as it is (a line break in it, say) is left out.
    void AddRecentFile(const std::string &path);

    // After menu item k (0-based) opened successfully: its entry moves to the top.
    void MoveToTop(int k);
    // "Refresh List": entries of missing files go, duplicates go (the later occurrence stays,
    // moved up), the paths close ranks at the top. exists tells whether a path names a file.
    void RefreshList(const std::function<bool(const std::string &)> &exists);
    // "Remove All": the twenty shown entries become empty.
    void RemoveAll();

private:
    std::vector<std::string> entries_;
};

} // namespace tavro
