// The object records of a version 4 screen: one per text, shape, picture, button, menu, drag item
// and answer field of the page, with the links between them (results texts, drag targets matched
// to shapes) and the screen's results list.
#include "version4screen.h"

#include "base64.h"
#include "dragtargets.h"
#include "filebytes.h"
#include "filetags.h"
#include "hundredths.h"
#include "integertext.h"
#include "publishablemedia.h"
#include "tagtext.h"
#include "textoperations.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

namespace version4 {

namespace {

// Further elements of one kind are not exported.
constexpr int objectsPerKind = 100;
// Items of a menu and accepted answers of a field.
constexpr int entriesPerList = 100;
// A drag target matches a shape when their sides differ by less than this in all.
constexpr std::int64_t matchTolerance = 80;
// Texts in the top-left corner of the page are listed in the results like answers.
constexpr std::int32_t cornerLimit = 20;

constexpr int textStyle = 0, noteStyle = 4, cornerStyle = 5, dragStyle = 1;

std::string number(std::int64_t value)
{
    return std::to_string(clampToInt32(value));
}

std::string mark(std::string_view object, std::string_view tag)
{
    return std::to_string(hundredthsOf(getTag(object, tag)));
}

// The package counts layers the other way round.
std::string layerOf(std::string_view object, std::string_view tag, std::int32_t fallback)
{
    return number(11 - std::int64_t{getTagInt(object, tag, fallback)});
}

std::string styledText(int style, std::string_view text)
{
    return std::to_string(style) + "<ovs>0<ovs>" + std::string(text);
}

// An object's place and size as its tags hold them: prefix + "Left", "Top", "Width", "Height".
struct Box {
    std::int32_t left, top, width, height;
};

Box boxOf(std::string_view object, const std::string& prefix, std::int32_t width, std::int32_t height)
{
    return {getTagInt(object, prefix + "Left", 0), getTagInt(object, prefix + "Top", 0),
            getTagInt(object, prefix + "Width", width), getTagInt(object, prefix + "Height", height)};
}

// One object record: the id's element, its lines indented by a tab, the position block by two.
class Record {
public:
    explicit Record(std::string id) : id(std::move(id)) { text = "<" + this->id + ">\n"; }

    void line(std::string_view name, std::string_view value) { element(1, name, value); }
    // The position block: the elements named, in the order given.
    void position(std::initializer_list<std::pair<std::string_view, std::int64_t>> elements)
    {
        text += "\t<position>\n";
        for (const auto& [name, value] : elements)
            element(2, name, number(value));
        text += "\t</position>\n";
    }
    void position(const Box& box)
    {
        position({{"left", box.left}, {"top", box.top}, {"width", box.width}, {"height", box.height}});
    }
    // The record with its closing line.
    std::string close() const { return text + "</" + id + ">\n"; }

private:
    void element(int tabs, std::string_view name, std::string_view value)
    {
        text.append(static_cast<std::size_t>(tabs), '\t');
        text += "<" + std::string(name) + ">" + std::string(value) + "</" + std::string(name) + ">\n";
    }

    std::string id;
    std::string text;
};

// Cuts up to objectsPerKind elements of the kind out of the page, in order; an empty one ends it.
void eachObject(Screen& screen, std::string_view kind, void (*write)(Screen&, const std::string&))
{
    for (int n = 0; n < objectsPerKind; ++n) {
        const std::string object = cutTag(screen.pageText, kind);
        if (object.empty())
            return;
        write(screen, object);
    }
}

// The base64 of a picture the object names, when the file is a publishable picture that can be
// read: a page may come from anyone and the package is handed on, so no other file goes in.
std::optional<std::string> embeddedPicture(const Screen& screen, std::string object, std::string_view relativeTag,
                                           std::string_view absoluteTag)
{
    const std::string path = resolveFileTags(object, screen.folder, relativeTag, absoluteTag);
    if (path.empty() || !isPublishablePicture(path))
        return std::nullopt;
    const std::optional<std::string> bytes = filebytes::read(path);
    if (!bytes)
        return std::nullopt;
    return base64::encode(*bytes);
}

void writeText(Screen& screen, const std::string& object)
{
    const std::string shown = getTag(object, "ovString");
    const std::string name = getTag(object, "textName");
    if (name == "OVFileNameDisplay") {
        screen.screenName = shown;
        return;
    }
    const std::string id = screen.takeId();
    screen.textNames.push_back(name);
    screen.textIds.push_back(id);
    const std::int32_t left = getTagInt(object, "textLeft", 0);
    const std::int32_t top = getTagInt(object, "textTop", 0);
    int style = getTag(object, "TextSubStyle") == "Small Grey Note" ? noteStyle : textStyle;
    if (left < cornerLimit && top < cornerLimit) {
        style = cornerStyle;
        screen.resultsList += id + ";";
    }
    Record record(id);
    record.line("otype", "1");
    record.line("ovml", styledText(style, shown));
    record.position({{"left", left}, {"top", top}, {"width", getTagInt(object, "textWidth", 100)}});
    record.line("layer", layerOf(object, "TextLayer", 1));
    if (shown == "M")
        record.line("note", "2");
    screen.record += record.close();
}

// A page's shape enters the table unused and with its name placeholder; a target shape used and
// already named.
void addShape(Screen& screen, std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom,
              const std::string& id, bool targetShape)
{
    if (screen.shapes.size() < shapeTableSize)
        screen.shapes.push_back({clampToInt32(left), clampToInt32(top), clampToInt32(right), clampToInt32(bottom), id,
                                 targetShape, !targetShape});
}

void writeShape(Screen& screen, const std::string& object)
{
    const std::string id = screen.takeId();
    const Box box = boxOf(object, "Shape", 100, 100);
    addShape(screen, box.left, box.top, std::int64_t{box.left} + box.width, std::int64_t{box.top} + box.height, id, false);
    Record record(id);
    record.line("otype", "2");
    record.position(box);
    record.line("layer", layerOf(object, "ShapeLayer", 1));
    // A drag target that matches the shape puts its name here; the rest are emptied at the end.
    record.line("name", id + "_name");
    record.line("style", getTagInt(object, "SStyle", 0) == 0 ? "0" : "1");
    screen.record += record.close();
}

void writePicture(Screen& screen, const std::string& object)
{
    Record record(screen.takeId());
    record.line("otype", "3");
    record.position(boxOf(object, "Picture", 100, 100));
    record.line("layer", layerOf(object, "PictureLayer", 1));
    if (const auto image = embeddedPicture(screen, object, "picFilePathRel", "picFilePathAbs"))
        record.line("image", *image);
    screen.record += record.close();
}

// The owner's "<text_link>" line from the value of its results text: the first text record of
// the name between the value's first and last character, or else a hidden text showing the
// whole value, returned to follow the owner's record ("" when there is none).
std::string resultsLink(Screen& screen, Record& owner, const std::string& value, std::int64_t left, std::int64_t top,
                        int layer)
{
    if (value.empty())
        return {};
    const std::string name = value.size() < 2 ? std::string() : value.substr(1, value.size() - 2);
    for (std::size_t n = 0; n < screen.textNames.size(); ++n)
        if (screen.textNames[n] == name) {
            owner.line("text_link", screen.textIds[n]);
            return {};
        }
    if (name == "empty45646")
        return {};
    const std::string id = screen.takeId();
    owner.line("text_link", id);
    Record hidden(id);
    hidden.line("otype", "1");
    hidden.position({{"left", left + 20}, {"top", top + 50}, {"width", 100}});
    hidden.line("layer", std::to_string(layer));
    hidden.line("hidden", "2");
    hidden.line("ovml", styledText(textStyle, value));
    return hidden.close();
}

// The record of an answer object, begun with its type; the object is listed in the results.
Record answerRecord(Screen& screen, std::string_view type)
{
    const std::string id = screen.takeId();
    screen.resultsList += id + ";";
    Record record(id);
    record.line("otype", type);
    return record;
}

void writeButton(Screen& screen, const std::string& object)
{
    const bool select = getTagInt(object, "buttonType", 0) == 0;
    Record record = answerRecord(screen, select ? "4" : "6");
    if (select) {
        record.line("mark_if_selected", mark(object, "buttonMarkIfSelected"));
        record.line("mark_if_not_selected", mark(object, "buttonMarkIfNotSelected"));
    } else {
        record.line("mark_if_true_selected", mark(object, "buttonMarkIfTrueSelected"));
        record.line("mark_if_false_selected", mark(object, "buttonMarkIfFalseSelected"));
        record.line("mark_if_not_selected", mark(object, "buttonMarkIfNoTFSelection"));
    }
    const std::int32_t left = getTagInt(object, "buttonLeft", 0), top = getTagInt(object, "buttonTop", 0);
    record.position({{"left", left}, {"top", top}});
    record.line("layer", layerOf(object, "ButtonLayer", 9));
    const std::string hidden = resultsLink(screen, record, getTag(object, "buttonResultsText"), left, top, 9);
    screen.record += record.close() + hidden;
}

// Entries "item<q3m>mark" of the items itemTag + i (i below 100) that are not empty, joined by
// "<q6t>".
std::string marksArray(std::string_view object, std::string_view itemTag, std::string_view markTag)
{
    std::string entries;
    for (int i = 0; i < entriesPerList; ++i) {
        const std::string n = std::to_string(i);
        const std::string item = getTag(object, std::string(itemTag) + n);
        if (item.empty())
            continue;
        entries += (entries.empty() ? "" : "<q6t>") + item + "<q3m>" + mark(object, std::string(markTag) + n);
    }
    return entries;
}

void writeMenu(Screen& screen, const std::string& object)
{
    Record record = answerRecord(screen, "7");
    record.line("mark_if_not_selected", mark(object, "MenuMarkIfNotSelected"));
    const Box box = boxOf(object, "Menu", 100, 20);
    record.position(box);
    record.line("layer", layerOf(object, "MenuLayer", 7));
    record.line("marks_array", marksArray(object, "mi", "mt"));
    const std::string hidden = resultsLink(screen, record, getTag(object, "MenuResultsText"), box.left, box.top, 8);
    screen.record += record.close() + hidden;
}

std::string fieldType(std::int32_t editType)
{
    switch (editType) {
    case 0: return "1";
    case 1: return "3";
    case 2: return "5";
    case 3: return "4";
    default: return "0";
    }
}

void writeField(Screen& screen, const std::string& object)
{
    Record record = answerRecord(screen, "8");
    record.line("mark_if_not_selected", mark(object, "FieldMarkIfNotSelected"));
    record.line("mark_if_unmatched", mark(object, "FieldMarkIfIncorrect"));
    const Box box = boxOf(object, "Field", 20, 20);
    record.position(box);
    record.line("layer", "9");
    record.line("field_type", fieldType(getTagInt(object, "FieldEditType", 0)));
    record.line("marks_array", marksArray(object, "fa", "ft"));
    const std::string hidden = resultsLink(screen, record, getTag(object, "FieldResultsText"), box.left, box.top, 9);
    screen.record += record.close() + hidden;
}

std::string targetName(std::string_view stored)
{
    std::string name(stored);
    std::erase_if(name, [](char c) { return c == '\\' || c == '"' || c == '\r' || c == '\n'; });
    return name;
}

// The first shape whose rectangle overlaps the target's and whose sides lie near its sides.
ShapeEntry* matchingShape(Screen& screen, std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom)
{
    for (ShapeEntry& shape : screen.shapes) {
        const bool overlap = std::max<std::int64_t>(left, shape.left) < std::min<std::int64_t>(right, shape.right)
            && std::max<std::int64_t>(top, shape.top) < std::min<std::int64_t>(bottom, shape.bottom);
        const std::int64_t distance = std::abs(left - shape.left) + std::abs(right - shape.right)
            + std::abs(top - shape.top) + std::abs(bottom - shape.bottom);
        if (overlap && distance < matchTolerance)
            return &shape;
    }
    return nullptr;
}

// The marks entry of one target: a shape of the page it matches, named after the target, or a
// hidden target shape written at once.
std::string targetEntry(Screen& screen, const marking::TargetEntry& target)
{
    const std::string name = targetName(target.name);
    const std::int64_t left = target.rect.left, top = target.rect.top;
    const std::int64_t width = target.rect.width, height = target.rect.height;
    // The target's rectangle, shrunk a little so that a shape merely touching it does not count.
    const std::int64_t matchLeft = left + 1, matchTop = top + 1;
    const std::int64_t matchRight = left + width - 2, matchBottom = top + height - 2;
    std::string id;
    if (ShapeEntry* shape = matchingShape(screen, matchLeft, matchTop, matchRight, matchBottom)) {
        id = shape->id;
        shape->used = true;
        // The first target to claim a shape names it; later claims find no placeholder left.
        if (shape->unnamed)
            screen.record = replaceAll(screen.record, id + "_name", name);
        shape->unnamed = false;
    } else {
        id = screen.takeId();
        addShape(screen, matchLeft, matchTop, matchRight, matchBottom, id, true);
        Record record(id);
        record.line("otype", "2");
        record.position({{"left", left}, {"top", top}, {"width", width}, {"height", height}});
        record.line("layer", "1");
        record.line("name", name);
        record.line("hidden", "2");
        record.line("style", "0");
        screen.record += record.close();
    }
    return "<sid>" + id + "</sid><mk>" + std::to_string(hundredthsOf(target.mark)) + "</mk><tg>2</tg>";
}

void writeDrag(Screen& screen, const std::string& object)
{
    for (ShapeEntry& shape : screen.shapes)
        shape.used = false;
    std::string marks;
    const auto add = [&marks](const std::string& entry) { marks += (marks.empty() ? "" : "<q6t>") + entry; };
    const std::string targets = getTag(object, "targets");
    for (const marking::TargetEntry& target : marking::readTargetEntries(targets))
        add(targetEntry(screen, target));
    for (const ShapeEntry& shape : screen.shapes)
        if (!shape.used)
            add("<sid>" + shape.id + "</sid><mk>0</mk><tg>0</tg>");

    // The item's id comes after those of the target shapes written for it.
    Record record = answerRecord(screen, "9");
    record.line("ovml", styledText(dragStyle, getTag(object, "DragName")));
    record.line("mark_if_not_selected", mark(object, "DragMarkIfNotSelected"));
    record.position(boxOf(object, "Drag", 100, 20));
    record.line("layer", "9");
    record.line("marks_array", marks);
    if (const auto image = embeddedPicture(screen, object, "dragFilePathRel", "dragFilePathAbs")) {
        record.line("image", *image);
        record.line("background_style", "0");
    } else {
        record.line("background_style", "1");
    }
    screen.record += record.close();
}

} // namespace

void writeObjectList(Screen& screen)
{
    eachObject(screen, "ovText", writeText);
    eachObject(screen, "ovShape", writeShape);
    eachObject(screen, "ovPicture", writePicture);
    eachObject(screen, "ovButton", writeButton);
    eachObject(screen, "ovMenu", writeMenu);
    eachObject(screen, "ovDrag", writeDrag);
    eachObject(screen, "ovField", writeField);
}

} // namespace version4
