#pragma once
// The choices of a simple question page changed in its page text: a choice ("Choice " N) and its
// answer objects ("Button ", "Field " and "Menu " N) removed or copied by their names, moved up or
// down, and the page's number of selections. Every operation counts one change of the page being
// edited, whether it found its object or not; each examines at most the first 100 objects of its
// kind, which go behind the rest of the page in their order.

#include <string>
#include <string_view>

class MainFormModel;

namespace choiceobjects {

// One kind of object that a choice row holds: its element, name tag, id prefix and position tag.
struct Kind {
    std::string_view element;
    std::string_view nameTag;
    std::string_view idPrefix;
    std::string_view positionTag;
    std::string_view word; // the names' word before the number
};

// The text, the button, the field and the menu, in the order the choice commands take them.
extern const Kind choiceKinds[4];

// The name of kind's object of choice n: "Choice 3", "Button 3".
std::string nameOf(const Kind& kind, int n);

// Copies the first object of kind named sourceName: the copy, named newName with a new id from
// uniqueName(idPrefix), stands delta pixels lower and right behind its source; a button, menu or
// field copy gets "[Choice " choiceCount + 1 "]" as its results text, and a button copy the marks
// of an added choice (choicemarks::asAddedChoice).
void addChoiceObjects(MainFormModel& model, std::string_view kind, std::string_view nameTag, int delta,
                      std::string_view idPrefix, std::string_view positionTag, std::string_view newName,
                      std::string_view sourceName);
// Moves the first object of kind named name delta pixels down (up when negative).
void shiftObjects(MainFormModel& model, std::string_view kind, std::string_view nameTag, int delta,
                  std::string_view positionTag, std::string_view name);
// Deletes the first object of kind named name.
void removeObjectByName(MainFormModel& model, std::string_view kind, std::string_view nameTag, std::string_view name);

// The last choice (number choiceCount) and its answer objects deleted; the choices before it
// move down 30 pixels.
void removeLastChoice(MainFormModel& model);
// The last choice and its answer objects copied 60 pixels below as choice choiceCount + 1; then
// every choice moves up 30 pixels, so the choices stay evenly apart.
void addChoice(MainFormModel& model);

// The page's numSelections set to index in its qSettings, which then stand first in the page;
// one change.
void setNumSelections(MainFormModel& model, int index);

} // namespace choiceobjects
