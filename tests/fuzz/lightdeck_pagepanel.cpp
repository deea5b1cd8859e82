// A page text from anyone taken through the simple set editor's page panel: the panel built, the
// last choice copied and removed as the choice buttons do, and the panel built again after each.
// The first byte chooses a read-only page (bit 0) and which command comes first (bit 1); the
// second the panel's width (40 to 1060 pixels, so the column may be narrower than its answers);
// the rest is the page text. The panel never grows beyond what a widget can be, and every build
// ends with the controls' change handlers enabled again.
#include "fuzzinput.h"
#include "lightdeckpanel.h"

#include "choiceobjects.h"
#include "pagepanel.h"

#include <string>

namespace {

using Panel = fuzzing::LightdeckPanel;

Panel& shownPanel()
{
    static Panel* made = fuzzing::makeLightdeckPanel();
    return *made;
}

PagePanel& generator()
{
    static auto* made = new PagePanel(shownPanel().model, shownPanel().area, *shownPanel().editors, {[](QObject*) {}, [](QObject*) {}});
    return *made;
}

void buildAndCheck(Panel& shown)
{
    generator().build();
    const QWidget* surface = shown.area.widget();
    fuzzing::require(surface->width() <= QWIDGETSIZE_MAX && surface->height() <= QWIDGETSIZE_MAX,
                     "the panel stays within what a widget can be");
    fuzzing::require(!shown.model.updatingControls, "a build enables the change handlers again");
    fuzzing::require(shown.model.choiceCount >= 0 && shown.model.choiceCount <= 20, "at most twenty choices");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzzing::Input input(data, size);
    const std::uint8_t flags = input.byte();
    const int width = 40 + 4 * input.byte();
    Panel& shown = shownPanel();
    MainFormModel& model = shown.model;
    model.setPaths[0] = fuzzing::freshFolder("set") + "/set.ovl";
    model.currentSet = model.pageSet = 0;
    model.currentQuestion = 0;
    model.pageModified[0][0] = 0;
    model.pageReadOnly = (flags & 1) != 0;
    model.pageText = std::string(input.rest());
    shown.area.resize(width, 400);

    buildAndCheck(shown);
    const bool addFirst = (flags & 2) != 0;
    for (int command = 0; command < 2; ++command) {
        if (model.choiceCount < 1)
            break;
        if ((command == 0) == addFirst)
            choiceobjects::addChoice(model);
        else
            choiceobjects::removeLastChoice(model);
        buildAndCheck(shown);
    }
    return 0;
}
