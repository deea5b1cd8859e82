// A button whose pictures are missing everywhere takes the standard ones into its tags, and is
// sized from its first picture, at every showing. Both skip the work when the tags hold their
// values already; these pin that the text comes out byte for byte as setting each tag when it
// changes gives it, above all where one tag of a pair is in place and the other is not.
#include "buttonpictures.h"
#include "filetags.h"
#include "objectfiles.h"
#include "programfolder.h"
#include "tagtext.h"
#include "testenvironment.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <array>

namespace {

class ButtonPictureTags : public testing::Test {
protected:
    // A program folder without a buttons folder, as for a page moved from another machine.
    void SetUp() override { platform::setProgramFolder(program.path().toStdString()); }
    void TearDown() override { platform::setProgramFolder(testenv::programFolder()); }

    QTemporaryDir program;
    QTemporaryDir pages;
    const std::string pageFile = pages.filePath(QStringLiteral("page.ovq")).toStdString();
};

TEST_F(ButtonPictureTags, MissingPicturesEndAsSettingEachChangedTagGives)
{
    const std::string s1 = buttonpictures::standardPicture("s1");
    const std::string s1r = relativePath(pageFile, s1);
    const std::string rest = "<buttonType>0</buttonType><s2>0</s2><s2r></s2r><s3>0</s3><s3r></s3r>";
    struct Row {
        std::string shows;
        std::string props;
    };
    const Row rows[] = {
        {"neither in place", "<s1>0</s1><s1r></s1r>" + rest},
        {"both in place", "<s1>" + s1 + "</s1><s1r>" + s1r + "</s1r>" + rest},
        {"the picture in place, its relative path from elsewhere", "<s1>" + s1 + "</s1><s1r>../old/s1.gif</s1r>" + rest},
        {"the relative path in place, the picture not", "<s1>/old/s1.gif</s1><s1r>" + s1r + "</s1r>" + rest},
        {"the picture in place, no relative path", "<s1>" + s1 + "</s1>" + rest},
        {"the picture in place twice, the second different", "<s1>" + s1 + "</s1><s1r>" + s1r + "</s1r><s1>x</s1>" + rest},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.shows);
        std::string expected = row.props;
        for (const char* tag : {"s1", "s2", "s3"}) {
            const std::string picture = buttonpictures::standardPicture(tag);
            expected = setTagIfChanged(expected, tag, picture);
            expected = setTagIfChanged(expected, std::string(tag) + "r", relativePath(pageFile, picture));
        }
        std::string props = row.props;
        const objectfiles::ButtonPictures found = objectfiles::findButtonPictures(props, pageFile, false);
        EXPECT_EQ(props, expected);
        EXPECT_TRUE(found.substituted);
        ASSERT_EQ(found.files.size(), 3U);
        EXPECT_EQ(found.files[0], s1);
    }
}

TEST_F(ButtonPictureTags, TheSizeEndsAsSettingEachChangedTagGives)
{
    struct Row {
        std::string shows;
        std::string props;
        objectfiles::Size picture;
        objectfiles::Size shown;
    };
    const Row rows[] = {
        {"the picture's size in place", "<buttonWidth>40</buttonWidth><buttonHeight>30</buttonHeight>", {40, 30}, {40, 30}},
        {"the width in place, the height not", "<buttonHeight>9</buttonHeight><buttonWidth>40</buttonWidth>", {40, 30}, {40, 30}},
        {"no width element", "<buttonHeight>30</buttonHeight>", {40, 30}, {40, 30}},
        {"a width written with a sign", "<buttonWidth>+40</buttonWidth><buttonHeight>30</buttonHeight>", {40, 30}, {40, 30}},
        {"stretched to its own size",
         "<buttonStretch>1</buttonStretch><buttonWidth>70</buttonWidth><buttonHeight>50</buttonHeight>", {40, 30}, {70, 50}},
        {"stretched, a side below 1 taking the picture's",
         "<buttonStretch>1</buttonStretch><buttonWidth>0</buttonWidth><buttonHeight>50</buttonHeight>", {40, 30}, {40, 50}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.shows);
        std::string expected = setTagIfChanged(row.props, "buttonWidth", std::to_string(row.shown.width));
        expected = setTagIfChanged(expected, "buttonHeight", std::to_string(row.shown.height));
        std::string props = row.props;
        const objectfiles::Size size = objectfiles::takeButtonSize(props, row.picture);
        EXPECT_EQ(props, expected);
        EXPECT_EQ(size.width, row.shown.width);
        EXPECT_EQ(size.height, row.shown.height);
    }
}

} // namespace
