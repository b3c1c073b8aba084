#pragma once
// The editing and HTML layers' insertion on the small frame: the document, insertion, the
// line-break and indent choices, the typing aids and the HTML bar, with both layers' views.
// A test adds the controller it is about, wires it and shows the frame.
#include "dialogs/dialogsrows.h"
#include "dialogs/generatorcontroller.h"
#include "document/documentcontroller.h"
#include "editing/editcontroller.h"
#include "editing/editingrows.h"
#include "editing/typingcontroller.h"
#include "html/htmlbarcontroller.h"
#include "html/htmlrows.h"
#include "html/insertioncontroller.h"
#include "support/fakeframe.h"

namespace tavro::test {

struct HtmlBench : Bench {
    DocumentController document{ctx};
    InsertionController insertion{ed(), settings};
    EditController edit{ctx, document};
    TypingController typing{ctx, insertion};
    HtmlBarController htmlBar{ctx, insertion, *frame.htmlBar()};
    HtmlBench()
    {
        frame.addRows(editingRows());
        frame.addRows(htmlRows());
        htmlBar.build();
        edit.wire();
        typing.wire();
        htmlBar.wire();
    }
};

// With the generators, which insert what their dialogs build; shown.
struct GeneratorBench : HtmlBench {
    GeneratorController generators{ctx, insertion, htmlBar, document};
    GeneratorBench()
    {
        frame.addRows(dialogsRows());
        generators.wire();
        show();
    }
    // The line-break and Auto-indent choices, as the user sets them.
    void modes(bool lf, bool autoIndent)
    {
        setChecked(lf ? QStringLiteral("mnuLf") : QStringLiteral("mnuCrlf"), true);
        setChecked(QStringLiteral("mnuIndent"), autoIndent);
    }
};

} // namespace tavro::test
