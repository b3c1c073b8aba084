// Typed numbers of the generator dialogs: any text must leave each field in its range, digits
// only where the field takes digits, and a step must stay inside the caps.
#include "dialogs/logic/fields.h"
#include "dialogs/logic/frameset.h"
#include "dialogs/logic/input.h"
#include "dialogs/logic/table.h"
#include "fuzzcheck.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

using namespace tavro;

namespace {

// An empty string counts as digits only.
bool digitsOnly(std::string_view s)
{
    return std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // The same bytes are fed to every parser, including ones whose results are not checked, so a
    // crash in any of them ends the run.
    const std::string_view text(reinterpret_cast<const char *>(data), size);
    (void)ParseWholeNumber(text);
    for (const TableField f :
         {TableField::Border, TableField::Rows, TableField::Columns, TableField::Spacing, TableField::Padding}) {
        const FieldRange range = TableFieldRange(f);
        // The cleaned text, not the raw input, is what the value and step checks use.
        const FieldCheck checked = CheckTableField(f, text, true);
        const int value = TableFieldValue(f, checked.text);
        check(value >= range.min && value <= range.max);
        // Stepping up and down from the cleaned text must both give a value inside the field's
        // range.
        for (const bool up : {true, false}) {
            const int stepped = TableFieldValue(f, StepTableField(f, checked.text, up));
            check(stepped >= range.min && stepped <= range.max);
        }
    }
    (void)CheckTableWidth(text, 0);
    (void)CheckTableWidth(text, 1);
    (void)CheckTableHeight(text);
    // A margin must be all digits and at most four characters long.
    const std::string margin = FrameMarginText(text);
    check(digitsOnly(margin) && margin.size() <= 4);
    check(digitsOnly(InputNumberText(text)));
    check(digitsOnly(TabindexText(text)));
    (void)FrameborderText(text);
    // Keeping digits with a limit of 10 must leave digits only.
    check(digitsOnly(KeepDigits(text, 10)));
    return 0;
}
