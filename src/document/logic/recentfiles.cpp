#include "document/logic/recentfiles.h"

#include "core/logic/inifile.h"

#include <algorithm>

namespace tavro {

namespace {

// File names here are case-sensitive: /x/A.txt and /x/a.txt are two files, two entries.
bool SamePath(const std::string &a, const std::string &b) { return a == b; }

} // namespace

RecentFiles::RecentFiles() : entries_(kCapacity) {}

void RecentFiles::LoadFromSettings(const std::vector<std::string> &keyValues)
{
    entries_.clear();
    int empty = 0;
    for (int key = 0; key < kCapacity; ++key) {
        const std::string value = key < int(keyValues.size()) ? keyValues[key] : std::string();
        if (value.empty())
            ++empty;
        else
            entries_.push_back(value);
    }
    if (empty > 0)
        entries_.resize(entries_.size() + empty + 1);
}

std::vector<std::string> RecentFiles::SettingsValues() const
{
    std::vector<std::string> values(kCapacity);
    for (int i = 0; i < kCapacity; ++i)
        values[i] = At(i);
    return values;
}

const std::string &RecentFiles::At(int i) const
{
    static const std::string none;
    return i >= 0 && i < Size() ? entries_[i] : none;
}

int RecentFiles::FindRecentFile(const std::string &path) const
{
    for (int i = 0; i < Size(); ++i)
        if (SamePath(entries_[i], path))
            return i;
    return -1;
}

void RecentFiles::RemoveRecentEntry(int i)
{
    if (i < 0 || i >= Size())
        return;
    entries_.erase(entries_.begin() + i);
    entries_.emplace_back();
}

void RecentFiles::AddRecentFile(const std::string &path)
{
    // Kept in the list, a name the settings file cannot hold would come back cut: another file.
    if (!IniFile::keeps(path))
        return;
    const int old = FindRecentFile(path);
    entries_.insert(entries_.begin(), path);
    if (old != -1)
        RemoveRecentEntry(old + 1);
    if (Size() > kCapacity)
        entries_.erase(entries_.begin() + kCapacity);
}

void RecentFiles::MoveToTop(int k)
{
    if (k < 0 || k >= Size())
        return;
    const std::string path = entries_[k];
    entries_.insert(entries_.begin(), path);
    RemoveRecentEntry(k + 1);
    // Removing the old place left an empty last entry: drop it so the size stays.
    entries_.pop_back();
}

void RecentFiles::RefreshList(const std::function<bool(const std::string &)> &exists)
{
    for (auto &entry : entries_)
        if (entry.empty() || !exists(entry))
            entry.clear();

    // Empty entries equal each other, so these passes also push them to the end.
    for (int pass = 0; pass < kCapacity; ++pass)
        for (int i = 0; i < Size(); ++i) {
            const int a = FindRecentFile(entries_[i]);
            if (a != -1 && a != i)
                RemoveRecentEntry(a);
        }

    std::vector<std::string> fresh;
    int empty = 0;
    for (const auto &entry : entries_) {
        if (entry.empty())
            ++empty;
        else
            fresh.push_back(entry);
    }
    if (empty > 0)
        fresh.resize(fresh.size() + empty + 1);
    for (int i = 0; i < kCapacity && i < int(fresh.size()) && i < Size(); ++i)
        entries_[i] = fresh[i];
}

void RecentFiles::RemoveAll()
{
    for (int i = 0; i < kCapacity && i < Size(); ++i)
        entries_[i].clear();
}

} // namespace tavro
