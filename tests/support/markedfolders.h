#pragma once
// A page whose every path and text holds a piece of tag text ("<7B>", "</b>", "a<b" or "&"): it
// lies in a folder named with the piece (or any other), its media in a folder below named with
// the piece, and its texts hold the piece. A tag text has no escaping, so each value is stored as it stands; every program
// that reads pages (the editor, the simple set editor, the test list window, the engine) must
// read such a page whole and its values as written. Before, a marker in a value counted as
// damage, so a page the editor had just saved in "Quiz <7B>" was refused by all of them.

#include "filebytes.h"
#include "questionpage.h"
#include "tagtext.h"

#include <filesystem>
#include <string>
#include <vector>

namespace markedfolders {

inline const std::vector<std::string> pieces = {"<7B>", "</b>", "a<b", "&"};

// The page's path elements, as the tag of the absolute path and that of the path relative to the
// page (in the object kind whose element holds them; "qSettings" for the page's own).
struct PathTags {
    const char* element;
    const char* absolute;
    const char* relative;
    const char* file; // in the media folder
};

inline const std::vector<PathTags> pathTags = {
    {"qSettings", "questionAudioAbs", "questionAudioRel", "question.wav"},
    {"qSettings", "tickFileAbs", "tickFileRel", "tick.gif"},
    {"qSettings", "crossFileAbs", "crossFileRel", "cross.gif"},
    {"ovBackground", "bgFilePathAbs", "bgFilePathRel", "back.gif"},
    {"ovPicture", "picFilePathAbs", "picFilePathRel", "planet.gif"},
    {"ovPicture", "picOverFilePathAbs", "picOverFilePathRel", "over.gif"},
    {"ovPicture", "picDownFilePathAbs", "picDownFilePathRel", "down.gif"},
    {"ovPicture", "picAudioAbs", "picAudioRel", "click.wav"},
    {"ovVideo", "videoFilePathAbs", "videoFilePathRel", "film.mp4"},
    {"ovButton", "s1", "s1r", "up.gif"},
    {"ovButton", "s2", "s2r", "hover.gif"},
    {"ovButton", "s3", "s3r", "pressed.gif"},
    {"ovButton", "ButtonSound1", "ButtonSound1Rel", "press.wav"},
    {"ovDrag", "dragFilePathAbs", "dragFilePathRel", "item.gif"},
    {"ovFeedback", "FeedbackAudioAbs", "FeedbackAudioRel", "well.wav"},
};

// The texts the author gives a page, by the element holding them.
struct TextTag {
    const char* element;
    const char* tag;
};

inline const std::vector<TextTag> textTags = {
    {"qSettings", "ResultsText"}, {"ovText", "ovString"},          {"ovText", "textName"},
    {"ovPicture", "PictureName"}, {"ovButton", "ButtonName"},      {"ovButton", "ButtonResultsText"},
    {"ovField", "FieldName"},     {"ovField", "FieldInitialValue"}, {"ovMenu", "MenuName"},
    {"ovDrag", "DragName"},       {"ovVideo", "VideoName"},        {"ovFeedback", "FeedbackName"},
};

inline std::string textHolding(const std::string& piece)
{
    return "Is " + piece + " right?";
}

// A folder below root named with the piece, for a page to lie in.
inline std::string markedFolder(const std::string& root, const std::string& piece)
{
    return root + "/Quiz " + piece;
}

// The value a path element of a page in folder holds, its file in the folder below named with the
// piece: the absolute path or the one relative to the page.
inline std::string pathValue(const std::string& folder, const std::string& piece, const PathTags& path, bool absolute)
{
    const std::string relative = "media " + piece + "/" + path.file;
    return absolute ? folder + "/" + relative : relative;
}

// The text of a page in folder, as every program reads it: each kind with the elements above and
// an id.
inline std::string pageText(const std::string& folder, const std::string& piece)
{
    const char* kinds[] = {"qSettings", "ovBackground", "ovField", "ovMenu", "ovText", "ovPicture",
                           "ovFeedback", "ovVideo", "ovButton", "ovDrag"};
    std::string settings;
    std::string objects;
    for (const char* kind : kinds) {
        const std::string element = kind;
        // A new page's settings, the page's own elements in place of its defaults.
        std::string props = element == "qSettings" ? std::string(questionpage::newPageSettings) : std::string();
        for (const char* tag : {"ResultsText", "questionAudioAbs", "questionAudioRel", "tickFileAbs", "tickFileRel",
                                "crossFileAbs", "crossFileRel", "QuestionStyle"})
            props = removeTag(props, tag);
        // No test style: its pictures would take the place of the page's own.
        if (element == "qSettings")
            props += "<QuestionStyle>1</QuestionStyle>";
        for (const PathTags& path : pathTags)
            if (element == path.element)
                props += "<" + std::string(path.absolute) + ">" + pathValue(folder, piece, path, true) + "</" + path.absolute +
                         "><" + path.relative + ">" + pathValue(folder, piece, path, false) + "</" + path.relative + ">";
        for (const TextTag& text : textTags)
            if (element == text.element)
                props += "<" + std::string(text.tag) + ">" + textHolding(piece) + "</" + text.tag + ">";
        if (element == "ovField")
            props += "<fAnswers><ft1>1</ft1> <fa1>" + textHolding(piece) + "</fa1> <ft0>1</ft0> <fa0>" + piece + "</fa0> </fAnswers>";
        if (element == "ovMenu")
            props += "<mItems><mt0>1</mt0> <mi0>" + textHolding(piece) + "</mi0> </mItems>";
        if (element == "ovButton")
            props += "<buttonMarkIfSelected>1</buttonMarkIfSelected>";
        if (element == "qSettings")
            settings = props;
        else
            objects += questionpage::element(kind, props + "<id>" + element.substr(2) + "1</id>");
    }
    return questionpage::pageText(settings, objects);
}

// Lays out the page in folder with its media (a picture is a small GIF, a sound a WAVE header)
// and writes the page file with write (the suite's envelope); the page file's path.
template <typename Write>
std::string layOut(const std::string& folder, const std::string& piece, Write write)
{
    static const std::string gif("GIF89a\x01\x00\x01\x00\x80\x00\x00\xff\xff\xff\x00\x00\x00!\xf9\x04\x01\x00\x00\x00"
                                 "\x00,\x00\x00\x00\x00\x01\x00\x01\x00\x00\x02\x02D\x01\x00;",
                                 43);
    std::filesystem::create_directories(folder + "/media " + piece);
    for (const PathTags& path : pathTags) {
        const std::string name = path.file;
        filebytes::write(pathValue(folder, piece, path, true),
                         name.ends_with(".gif") ? gif : name.ends_with(".wav") ? std::string("RIFF\x24\0\0\0WAVEfmt ", 16) : std::string("film"));
    }
    const std::string page = folder + "/page.ovq";
    write(pageText(folder, piece), page);
    return page;
}

} // namespace markedfolders
