// Writes the page templates of the program folder's "Templates" folder, the pages File New
// starts from, through the suite's file envelope:
//   maketemplates <program folder>
// A template is one entry of the table below: its folder, name, page settings and objects, each
// object made from its kind's default property text with the values that differ. Only kinds
// that exist can stand in a template.
#include "ovbackground.h"
#include "ovbutton.h"
#include "ovfile.h"
#include "ovshape.h"
#include "ovtext.h"
#include "questionpage.h"
#include "tagtext.h"

#include <filesystem>
#include <iostream>
#include <string>
#include <utility>
#include <vector>

namespace {

using Values = std::vector<std::pair<const char*, std::string>>;

struct TemplateObject {
    const char* kind;
    std::string props;
};

struct PageTemplate {
    const char* folder; // "" for the Templates folder itself
    const char* name;
    Values settings;    // changed from a new page's
    std::vector<TemplateObject> objects;
};

std::string withValues(std::string props, const Values& values)
{
    for (const auto& [tag, value] : values)
        props = setTag(props, tag, value);
    return props;
}

TemplateObject shape(const char* id, const char* name, const Values& values)
{
    return {"ovShape", withValues(ovShape::defaultProps(), values) + "<id>" + id + "</id><ShapeName>" + name + "</ShapeName>"};
}

TemplateObject text(const char* id, const char* name, const char* shown, int left, int top)
{
    return {"ovText", withValues(ovText::defaultProps("0", shown), {{"textLeft", std::to_string(left)},
                                                                     {"textTop", std::to_string(top)}}) +
                          "<id>" + id + "</id><textName>" + name + "</textName>"};
}

TemplateObject button(const char* id, const char* name, const Values& values)
{
    return {"ovButton", withValues(ovButton::defaultProps(), values) + "<id>" + id + "</id><ButtonName>" + name + "</ButtonName>"};
}

// A select button at the start of answer row k (from 0), right when selected or not.
TemplateObject choice(int k, bool right)
{
    static const char* const ids[] = {"B00000000001", "B00000000002", "B00000000003", "B00000000004"};
    static const char* const names[] = {"Choice A", "Choice B", "Choice C", "Choice D"};
    return button(ids[k], names[k], {{"buttonLeft", "30"}, {"buttonTop", std::to_string(90 + 60 * k)},
                                     {"buttonMarkIfSelected", right ? "1" : "0"}});
}

TemplateObject answerText(int k)
{
    static const char* const ids[] = {"T00000000002", "T00000000003", "T00000000004", "T00000000005"};
    static const char* const names[] = {"Answer A", "Answer B", "Answer C", "Answer D"};
    return text(ids[k], names[k], names[k], 70, 92 + 60 * k);
}

// Waiting for their kinds: "Questions/Text entry" (texts and an answer field), "Questions/Drag and
// drop" (texts and drag items).
const std::vector<PageTemplate> templates = {
    {"", "Blank page with frame", {},
     {shape("S00000000001", "Frame",
            {{"ShapeLeft", "10"}, {"ShapeTop", "10"}, {"ShapeWidth", "620"}, {"ShapeHeight", "414"},
             {"ShapeShape", "1"}, {"ShapePenWidth", "2"}, {"ShapePenColour", "clNavy"}, {"ShapeStyle", "1"},
             {"ShapeLayer", "9"}, {"SStyle", "1"}}),
      shape("S00000000002", "Title bar",
            {{"ShapeLeft", "10"}, {"ShapeTop", "10"}, {"ShapeWidth", "620"}, {"ShapeHeight", "50"},
             {"ShapeShape", "1"}, {"ShapePenWidth", "0"}, {"ShapeColor", "clNavy"}, {"ShapeLayer", "8"},
             {"SStyle", "1"}})}},
    {"Questions", "Multiple choice", {{"numSelections", "1"}},
     {text("T00000000001", "Question", "Type the question here, and an answer beside each button.", 20, 20),
      choice(0, true), answerText(0), choice(1, false), answerText(1), choice(2, false), answerText(2),
      choice(3, false), answerText(3)}},
    {"Questions", "True or false", {},
     {text("T00000000001", "Statement", "Type a statement here: the left half of the button says it is true, "
                                        "the right half that it is false.", 20, 20),
      button("B00000000001", "True or false", {{"buttonLeft", "30"}, {"buttonTop", "90"}, {"buttonType", "1"}})}},
};

std::string pageTextOf(const PageTemplate& page)
{
    std::string elements = questionpage::element("ovBackground", ovBackground::defaultProps());
    for (const TemplateObject& object : page.objects)
        elements += questionpage::element(object.kind, object.props);
    return questionpage::pageText(withValues(questionpage::newPageSettings, page.settings), elements);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: maketemplates <program folder>\n";
        return 2;
    }
    for (const PageTemplate& page : templates) {
        const std::filesystem::path folder = std::filesystem::path(argv[1]) / "Templates" / page.folder;
        std::error_code error;
        std::filesystem::create_directories(folder, error);
        const std::string file = (folder / (std::string(page.name) + ".ovq")).string();
        if (!saveOvFile(pageTextOf(page), file)) {
            std::cerr << "maketemplates: cannot write " << file << "\n";
            return 1;
        }
    }
    return 0;
}
