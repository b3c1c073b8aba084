#pragma once
// File-type filters of the open and save dialogs and the rules that preselect an entry.
// A filter is one text: description and pattern list alternating, separated by "|".
// Indexes count from 1, as the dialogs do.
#include <string>

namespace tavro {

// The Open and Insert File dialogs' filter (13 entries, "All Files (*.*)" last).
const std::string &OpenFilter();
// The filter of Save As, Save Copy As and Move (12 entries, RTF at kSaveFilterRtfIndex).
const std::string &SaveFilter();
// The Save Selection As filter: 12 entries with the RTF entry (RTF mode), 11 without (plain mode).
const std::string &SelectionFilter(bool withRtfEntry);

// The open filter entry preselected for the current document; RTF mode always gives RTF Files.
int OpenFilterIndex(const std::string &fileName, bool rtfMode);
// "Text Files (*.txt)" in the open filter: the Insert File dialog's fixed index.
inline constexpr int kInsertFileFilterIndex = 2;

// The save filter entry preselected for the current document, in the save filter (withRtfEntry)
// or the plain-mode selection filter; a name of no known kind gives RTF Files in RTF mode.
int ChooseSaveFilterIndex(const std::string &fileName, bool withRtfEntry, bool rtfMode);
// The save filter entry that writes RTF; every other entry writes plain text.
inline constexpr int kSaveFilterRtfIndex = 8;
// Whether a Save As / Save Copy As chosen with this entry of the save filter writes RTF.
inline bool SaveFilterWritesRtf(int index) { return index == kSaveFilterRtfIndex; }

} // namespace tavro
