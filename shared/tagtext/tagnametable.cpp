/*
 * Builds the table that turns a slot number into a tag name. A private list gives the filled slots
 * in order, and filledTable copies it to the front of a longer array whose other slots stay empty.
 * Only the finished array is visible outside, and it is constant, so it can be read by index at
 * any time.
 */
#include "tagnametable.h"

namespace {

// An entry's place in the list is its slot number, counted from 0. Each comment heads ten slots in
// two rows of five, so "ovString", first under 200-209, is slot 200. The repeated names have to
// stay: slots 5 and 205 both read as "bgColour", and without the second one every later name would
// move down by one. The number in a reservedSlot name equals its slot, which gives fixed points to
// count against. Names differ in their use of capitals and are kept exactly as spelled.
constexpr std::string_view namesInUse[] = {
    // 0-9
    "version", "ResultsText", "windowSize", "xSize", "ySize",
    "bgColour", "gridColour", "numSelections", "tickFileAbs", "tickFileRel",
    // 10-19
    "crossFileAbs", "crossFileRel", "questionAudioAbs", "questionAudioRel", "xSnap",
    "ySnap", "ShowAllFeedbackMatches", "bgFilePathAbs", "bgFilePathRel", "bgPosition",
    // 20-29
    "bgHeight", "bgWidth", "buttonMarkIfSelected", "buttonResultsText", "buttonStyle",
    "buttonType", "ButtonLockPosition", "buttonTop", "buttonLeft", "ButtonLayer",
    // 30-39
    "ButtonSound3Rel", "ButtonSound2Rel", "ButtonSound1Rel", "ButtonSound3", "ButtonSound2",
    "ButtonSound1", "buttonMarkIfNoTFSelection", "buttonMarkIfFalseSelected", "buttonMarkIfTrueSelected", "buttonMarkIfNotSelected",
    // 40-49
    "dragOverFilePathRel", "dragOverFilePathAbs", "dragFilePathRel", "dragFilePathAbs", "DragWidth",
    "DragHeight", "DragTop", "DragLeft", "DragLayer", "ButtonName",
    // 50-59
    "FeedbackTop", "FeedbackLeft", "DragName", "DragLockPosition", "DragResultsText",
    "dragCanIntersect", "targets", "DragMarkIfNotSelected", "dragDownFilePathRel", "dragDownFilePathAbs",
    // 60-69
    "FeedbackScoreMatch", "FeedbackScoreMax", "FeedbackScoreMin", "FeedbackCriteria", "FeedbackLockPosition",
    "FeedbackColor", "FeedbackShow", "FeedbackStyle", "FeedbackHeight", "FeedbackWidth",
    // 70-79
    "FieldResultsText", "FieldEditType", "FieldFontName", "FieldHeight", "FieldWidth",
    "FieldTop", "FieldLeft", "FeedbackName", "FeedbackAudioRel", "FeedbackAudioAbs",
    // 80-89
    "FieldFontStyle", "FieldBackColour", "FieldFontColour", "FieldFontSize", "FieldBorder",
    "FieldInitialValue", "fAnswers", "FieldMarkIfNotSelected", "FieldMarkIfIncorrect", "FieldLockPosition",
    // 90-99
    "MenuBackColour", "MenuFontColour", "MenuFontSize", "MenuFontName", "MenuLockPosition",
    "MenuResultsText", "MenuWidth", "MenuTop", "MenuLeft", "FieldName",
    // 100-109
    "oComp", "oCat", "oType", "dRule", "oEnabled",
    "displayRules", "MenuName", "mItems", "MenuMarkIfNotSelected", "MenuFontStyle",
    // 110-119
    "picPosition", "picFilePathRel", "picFilePathAbs", "PictureHeight", "PictureWidth",
    "PictureTop", "PictureLeft", "PictureLayer", "oText", "oScore",
    // 120-129
    "PictureName", "PictureLink", "PictureLockPosition", "picAudioRel", "picAudioAbs",
    "feedback", "picDownFilePathRel", "picDownFilePathAbs", "picOverFilePathRel", "picOverFilePathAbs",
    // 130-139
    "ShapeColor", "ShapePenStyle", "ShapePenColour", "ShapePenWidth", "ShapeShape",
    "ShapeHeight", "ShapeWidth", "ShapeTop", "ShapeLeft", "ShapeLayer",
    // 140-149
    "ResultsSummaryPriority", "questionFiles", "ControlColour", "bankstatus2", "bankstatus1",
    "creator", "ShapeName", "ShapeLockPosition", "ShapeTransparent", "ShapeStyle",
    // 150-159
    "ShowScore", "showResultsSummary", "showResults", "ShowAnswer", "allowMarking",
    "isSurvey", "popUpWindow", "isExam", "PresentInRandomOrder", "BlankPageColour",
    // 160-169
    "allowFinishedQuestionViewing", "allowPrinting", "allowSaving", "ResultsHostEmailAddress", "ResultsHosting",
    "ShowFeedback", "ShowFeedback", "ShowPercentage", "ShowPercentage", "ShowScore",
    // 170-179
    "BankPassword", "CreateChoice", "ExaminerName", "TestName", "creationdate",
    "reservedSlot175", "reservedSlot176", "reservedSlot177", "NumberOfQuestions", "showBackgroundCover",
    // 180-189
    "ovCategories", "sliderStatus", "subTbutton", "finishButton", "resetSButton",
    "forwardButton", "ResultsPassword", "backButton", "helpButton", "controlStyle",
    // 190-199
    "textLeft", "TextLayer", "reservedSlot192", "usersCanRetakeTests", "usersCanRestart",
    "usersLogOn", "phpResults", "phpScripts", "VerboseResults", "UseMinimumAsPercentageBaseline",
    // 200-209
    "ovString", "TextIsSubtitle", "feedback", "TextLockPosition", "scrollbars",
    "bgColour", "TextLink", "textHeight", "textWidth", "textTop",
    // 210-219
    "VideoLeft", "textName", "ovFontColour", "ovFontSize", "ovFontName",
    "ovUnderline", "ovItalic", "ovBold", "ovAlignment", "ovAlignment",
    // 220-229
    "ySnap", "xSnap", "videoStretch", "videoShowControls", "videoAutoStart",
    "videoPosition", "videoFilePathRel", "VideoHeight", "VideoWidth", "VideoTop",
    // 230-239
    "reservedSlot230", "ovFilePreTest", "ovFileRel", "ovFileAbs", "ovQuestionRef",
    "creationDisplayDate", "numQinBank", "numPinBank", "VideoName", "VideoLockPosition",
    // 240-249
    "ovField", "ovBackground", "qSettings", "Categories", "ovQuestion",
    "exeBase", "allowCheating", "reservedSlot247", "reservedSlot248", "reservedSlot249",
    // 250-259
    "videoFilePathAbs", "buttonWidth", "buttonHeight", "exeButtonPath", "ovButton",
    "ovPicture", "ovText", "MenuHeight", "ovMenu", "userAnswer",
    // 260-265
    "ovShape", "ovVideo", "ovFeedback", "ovDrag", "QuestionStyle",
    "srtAuto",
};

// Being constexpr, it lets tagNameTable be initialised as a constant, with no code run at
// start-up.
constexpr std::array<std::string_view, tagNameSlots> filledTable()
{
    // Stops the build when an entry is added or lost, also through a forgotten comma, which would
    // join two neighbouring literals into one name. It counts only: two names exchanged, or one
    // misspelled, still pass.
    static_assert(std::size(namesInUse) == 266);
    std::array<std::string_view, tagNameSlots> table{}; // the rest hold the empty name
    // Runs to the length of the list and not of the table, 266 against 366, so the last 100 slots
    // keep their empty views.
    for (std::size_t slot = 0; slot < std::size(namesInUse); ++slot)
        table[slot] = namesInUse[slot];
    return table;
}

} // namespace

// The header's extern declaration gives this const array external linkage; without that include it
// would be local to this source. Its initialiser is a constant expression, so the table is filled
// before any dynamic initialisation and other static objects may use it in their constructors. The
// views point at string literals, so a view copied out of the table stays valid for the whole run.
const std::array<std::string_view, tagNameSlots> tagNameTable = filledTable();
