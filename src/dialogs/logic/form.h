#pragma once
// The form generator's start and end tags.
#include "html/logic/insertion.h"

#include <array>
#include <string>

namespace tavro {

inline constexpr const char *kFormTitle = "Form Generator";
inline constexpr int kFormHelpContext = 126;
inline constexpr std::array<const char *, 2> kFormMethods = {"POST", "GET"};
inline constexpr std::array<const char *, 12> kFormEvents = {
    "onsubmit=",   "onreset=",    "onclick=",    "ondblclick=", "onmousedown=", "onmouseup=",
    "onmouseover=", "onmousemove=", "onmouseout=", "onkeypress=", "onkeyup=",    "onkeydown="};
inline constexpr std::array<const char *, 4> kTargetItems = {"_top", "_self", "_blank", "_parent"};
inline constexpr const char *kFormVerticalCaption = "Align attributes in the vertical";

struct FormOptions {
    bool name = true;          // chkName
    std::string nameText;      // edtName
    bool action = false;       // chkAction
    std::string actionText;    // edtAction
    bool method = true;        // chkMethod
    std::string methodText = "POST"; // cbMethod
    bool enctype = false;      // chkEnctype
    std::string enctypeText = "application/x-www-form-urlencoded"; // edtEnctype
    bool event = true;         // chkEvnts
    int eventItem = 0;         // cbEvnts, index into kFormEvents: "onsubmit="
    std::string eventScript;   // edtEvnts
    bool event2 = true;        // chkEvnts2
    int event2Item = 1;        // cbEvnts2: "onreset="
    std::string event2Script;  // edtEvnts2
    bool classAttr = false;    // chkClass
    std::string classText;     // edtClass
    bool style = false;        // chkStyle
    std::string styleText;     // edtStyle
    bool title = false;        // chkTitle
    std::string titleText;     // edtTitle
    bool target = false;       // chkTarget
    std::string targetText = "_top"; // cbTarget
    bool vertical = false;     // chkOneline: every attribute on its own line
};

// The start and end tags in their "\r\n" form, to go through PlanInsertion: a selection is
// wrapped, otherwise the caret ends between the tags.
TagTexts BuildForm(const FormOptions &options);

// "Enable All" of the first group (name, action, method, enctype, both events) and of the second
// (class, style, title, target).
void SetFormMainGroup(FormOptions &options, bool ticked);
void SetFormExtraGroup(FormOptions &options, bool ticked);

// The item an event list settles on when chosen while the other list shows other:
// a clash moves it to the next item, or from the last item two back.
int DistinctFormEvent(int chosen, int other);

} // namespace tavro
