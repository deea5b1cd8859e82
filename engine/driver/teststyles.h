#pragma once
// Test styles: a style is a question page in the "Styles" folder (NAME.ovq, an optional NAME.txt
// with further tags, and a folder NAME of style pictures) whose objects are samples. When the
// engine exports a test it gives every page the looks of the test's style: page colour and
// background, button images, the fonts and boxes of texts, the looks of answer fields, drag
// items, menus, shapes and feedback boxes, and style pictures in place of picture files. Only
// the page text being exported changes, never a page file. Videos are never styled.
//
// One TestStyles lives for a whole engine run: the folder is listed once, each style read once,
// and the test style chosen last stays in force for later jobs whose style is not found.

#include <functional>
#include <string>
#include <vector>

class TestStyles {
public:
    // What the styles use of the rest of the engine.
    struct Services {
        std::function<std::string()> masterStyleName; // the style a test's "0" stands for
        std::function<std::string()> noStylePicture;  // the word that marks "no style picture"
        // The pixel size of a picture file; false when it cannot be read.
        std::function<bool(const std::string& path, int& width, int& height)> pictureSize;
    };

    // The styles of programFolder's "Styles" folder; button images from its "buttons" folder.
    TestStyles(std::string programFolder, Services services);

    // Modes of applyTestStyle.
    static constexpr int modeFull = 0;
    static constexpr int modeSinglePage = 1;
    static constexpr int modeNoOffsets = 2; // packages keep their texts where they are

    // Gives one page the looks of its style. testStyle is the job's TestStyle ("1" none, "0" the
    // master style, which replaces it here, else a style name); pagePath the page file, whose
    // folder relative paths start from; pageText the text inside the page's root element;
    // testStyleText receives the test style's text when it is empty and the page is styled.
    void applyTestStyle(std::string& testStyle, const std::string& pagePath, std::string& pageText, int mode,
                        std::string& testStyleText);

    const std::string& stylesFolder() const { return folder; }

private:
    struct PageStyle;

    void scanFolder();
    // The index of the style of that name among the first count names, stopping at an empty name.
    int find(const std::string& name, std::size_t count) const;
    const std::string& styleText(std::size_t index);

    void restyleButton(std::string& button, const PageStyle& style) const;
    void restyleText(std::string& text, const PageStyle& style, int mode);
    void restylePicture(std::string& picture, const PageStyle& style) const;
    void restyleFeedback(std::string& feedback, PageStyle& style) const;

    std::string programFolder;
    std::string folder; // programFolder + "Styles/"
    Services services;
    std::vector<std::string> styleNames;
    std::vector<std::string> styleFiles; // the listed ".ovq" file of each name
    std::vector<std::string> styleTexts; // read on first use
    int styleCount = -1;                 // -1 until the folder is listed
    std::string currentStyleName;
    std::string currentStyleText;
};
