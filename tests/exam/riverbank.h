#pragma once
// A test of the server as the exam window takes it: written by the bank writer in the server's
// variant, a pre-test page and three questions ("Which river is this? " and Rhine, Danube, Elbe)
// with a field each, and a picture.

#include "bankfixture.h"

#include <string>
#include <vector>

namespace riverbank {

inline constexpr const char* welcome = "Welcome to the test of rivers";

inline std::string page(const std::string& text, bool field)
{
    return "<ovQuestion><xSize>640</xSize><ySize>433</ySize><qSettings><bgColour>clWhite</bgColour></qSettings>\r\n"
           "<ovText><id>T1</id><TextLayer>6</TextLayer><feedback>0</feedback><textLeft>20</textLeft><textTop>20</textTop>"
           "<textWidth>500</textWidth><textHeight>40</textHeight><ovFontSize>14</ovFontSize><ovString>" + text
        + "</ovString></ovText>\r\n"
        + (field ? "<ovField><id>F1</id><FieldLeft>200</FieldLeft><FieldTop>100</FieldTop><FieldWidth>200</FieldWidth>"
                   "<FieldEditType>0</FieldEditType><fAnswers><ft0>1</ft0> <fa0>Rhine</fa0> </fAnswers></ovField>\r\n"
                 : std::string())
        + "</ovQuestion>";
}

// The bank's bytes (in the server's variant unless another is asked for); its file is written
// into folder; empty when it could not be written.
inline std::string write(const banktest::Folder& folder, bankfile::Variant variant = bankfile::Variant::Server)
{
    bankfile::BankContent content;
    content.variant = variant;
    content.jobText = "<TestName>Rivers of Europe</TestName> <version>1</version> <shuffle>0</shuffle> "
                      "<numQinBank>3</numQinBank> <numPinBank>1</numPinBank> <BankPassword>0</BankPassword>";
    std::vector<std::string> questions;
    for (const char* river : {"Rhine", "Danube", "Elbe"})
        questions.push_back(page(std::string("Which river is this? ") + river, true));
    content.questionList = banktest::encodedList(questions);
    content.preTestList = banktest::encodedList({page(welcome, false)});
    content.media.push_back({folder.write("river.png", banktest::mediumBytes(10, 7)), false});
    const std::string path = folder.path("served.ovb");
    if (!bankfile::writeBank(path, content).ok)
        return {};
    return filebytes::read(path).value_or("");
}

// An unfinished attempt of content t1 at its third question, the first and third answered.
inline const std::string liveAttempt =
    "<ruid>ruidR7</ruid><questionPos>2</questionPos><palist>[[]]</palist>"
    "<qalist>[['Rhine'],[''],['Danube']]</qalist><qanswers><s0><a>Rhine</a></s0><s2><a>Danube</a></s2></qanswers>"
    "<stime>20260305140000</stime><qo5>60</qo5>";

} // namespace riverbank
