#pragma once
// The lists generator's text and the count fields of the lists generator and the count prompt.
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tavro {

inline constexpr const char *kListsTitle = "List Generator";
// Caption of the boxes the generator shows: its operation and the program.
inline constexpr const char *kListsErrorCaption = "List - Tavro";
inline constexpr int kListsHelpContext = 128;
inline constexpr std::array<const char *, 2> kListTypes = {"OL ( Ordered List )", "UL ( Unordered List )"};
inline constexpr std::array<const char *, 5> kOrderedStyles = {
    "1, 2, 3, ... ( arabic numbers )", "a, b, c, ... ( lower alpha )", "A, B, C, ... ( upper alpha )",
    "i, ii, iii, ... ( lower roman )", "I, II, III, ... ( upper roman )"};
inline constexpr std::array<const char *, 3> kUnorderedStyles = {"disc", "circle", "square"};
inline constexpr std::array<const char *, 3> kListAttributes = {"class=", "style=", "id="};
inline constexpr int kMaxListItems = 300;

struct ListOptions {
    bool ordered = true;
    int style = 0;                  // index into kOrderedStyles or kUnorderedStyles
    std::vector<std::string> items; // grid cells, one per row; no rows reads as one empty row
    bool blankLines = false;        // chkSline
    bool attribute = false;         // chkCI
    int attributeKind = 0;          // index into kListAttributes
    std::string attributeValue;     // edtCI, written verbatim
};

struct ListText {
    std::string text;  // "\r\n" form; PrepareInsertion gives the mode's form
    std::size_t caret; // offset in text directly after the first "<LI> "
};

ListText BuildList(const ListOptions &options);

// The lists generator's count field after a change: the text it shows and the rows the grid
// gets; nullopt when the text is not a whole number (the field keeps it, the error is reported).
struct CountField {
    std::string text;
    int value = 0;
};
std::optional<CountField> NormalizeListCount(std::string_view text);

// The count prompt (TfrmIdecide).
inline constexpr const char *kIdecideCaption = "User's choice";
inline constexpr const char *kIdecideErrorCaption = "User's choice - Tavro";
inline constexpr const char *kIdecideDefaultLabel = "Input desired number :";
inline constexpr int kMaxIdecideCount = 1000;

// The prompt's field after a change: empty gives "1", above 1000 gives "1000", negative gives
// "1", 0 stays; nullopt when not a whole number.
std::optional<CountField> NormalizeIdecideCount(std::string_view text);
// The Up and Down arrow keys on the prompt's value: Down stops at 0.
int IdecideStep(int value, bool up);
// The number the caller reads when the prompt closes; nullopt when the conversion fails.
std::optional<int> ReadIdecideCount(std::string_view text);

} // namespace tavro
