#include "exporttable.h"

namespace {

// What only the editor needs: places, sizes, layers and locks; looks (styles, fonts, colours,
// pens, stretching); the absolute twins of relative file paths (they name the author's disks);
// the page's grid, size and style; the page password; the state of a preview.
const char* const editorOnlyElements[] = {
    // page settings
    "version", "xSize", "ySize", "windowSize", "bgColour", "gridColour", "xSnap", "ySnap", "QuestionStyle",
    "tickFileAbs", "crossFileAbs", "questionAudioAbs", "ovpsswrd",
    // every object
    "groupID", "userAnswer", "ShownStep", "Candidate",
    // background
    "bgFilePathAbs", "bgPosition", "bgWidth", "bgHeight",
    // texts
    "TextLayer", "textLeft", "textTop", "textWidth", "textHeight", "TextStyleAdjust", "TextLockPosition",
    "TextStyle", "scrollbars", "ovFontName", "ovFontSize", "ovFontColour", "ovBold", "ovItalic", "ovUnderline",
    "ovAlignment",
    // pictures
    "PictureLayer", "PictureLeft", "PictureTop", "PictureWidth", "PictureHeight", "PictureLockPosition",
    "picPosition", "picFilePathAbs", "picOverFilePathAbs", "picDownFilePathAbs", "picAudioAbs",
    // shapes
    "ShapeLayer", "ShapeLeft", "ShapeTop", "ShapeWidth", "ShapeHeight", "ShapeLockPosition", "ShapeStyle",
    "SStyle", "ShapeColor", "ShapePenColour", "ShapePenStyle", "ShapePenWidth", "ShapeTransparent",
    // buttons
    "ButtonLayer", "buttonLeft", "buttonTop", "buttonWidth", "buttonHeight", "ButtonLockPosition", "ButtonStyle",
    "buttonStretch", "ButtonSound1", "ButtonSound2", "ButtonSound3",
    // answer fields
    "FieldLeft", "FieldTop", "FieldWidth", "FieldHeight", "FieldLockPosition", "FieldStyle", "FieldBorder",
    "FieldBackColour", "FieldFontColour", "FieldFontName", "FieldFontSize", "FieldFontStyle",
    // menus
    "MenuLeft", "MenuTop", "MenuWidth", "MenuLockPosition", "MenuStyle", "MenuBackColour", "MenuFontColour",
    "MenuFontName", "MenuFontSize", "MenuFontStyle",
    // drag items
    "DragLeft", "DragTop", "DragWidth", "DragHeight", "DragLockPosition", "DragStyle", "DragBorder", "DragColour",
    "DragFontColour", "DragFontName", "DragFontSize", "DragFontStyle", "dragFilePathAbs", "dragOverFilePathAbs",
    "dragDownFilePathAbs",
    // feedback boxes
    "FeedbackLeft", "FeedbackTop", "FeedbackWidth", "FeedbackHeight", "FeedbackLockPosition", "FeedbackStyle",
    "FBStyle", "FeedbackColor", "FeedbackAudioAbs",
    // videos
    "VideoLeft", "VideoTop", "VideoWidth", "VideoHeight", "VideoLockPosition", "videoPosition", "videoStretch",
    "videoFilePathAbs",
};

// Each approval is an element of its own, "Approval" and the user's name: one entry per
// approval removed, each taking the first one left.
constexpr int approvalsRemoved = 50;

const exportdefinition::Pair plainNames[] = {
    {"ovQuestion", "Question"}, {"qSettings", "Settings"}, {"ovBackground", "Background"},
    {"ovText", "Text"},         {"ovButton", "Button"},    {"ovField", "Field"},
    {"ovMenu", "Menu"},         {"ovDrag", "DragItem"},    {"ovPicture", "Picture"},
    {"ovShape", "Shape"},       {"ovVideo", "Video"},      {"ovFeedback", "Feedback"},
    {"ovString", "String"},     {"ovrule", "Rule"},
};

} // namespace

exportdefinition::Definition shippedExportDefinition()
{
    exportdefinition::Definition definition;
    definition.removeTags.assign(std::begin(editorOnlyElements), std::end(editorOnlyElements));
    definition.removeTags.insert(definition.removeTags.end(), approvalsRemoved, "-Approval");
    // The editor's mark of an empty value becomes the empty value it stands for.
    definition.replacePhrases = {{"-empty45646-", ""}};
    definition.questionTags.assign(std::begin(plainNames), std::end(plainNames));
    return definition;
}
