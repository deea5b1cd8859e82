// The example set a first start copies for the author: each page's buttons give the right answer
// alone, as the page panel shows it.
#include "choicemarks.h"
#include "ovfile.h"
#include "tagtext.h"
#include "testenvironment.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

// The choice the page panel shows for each button of a page, by the button's name.
std::map<std::string, int> shownChoices(const std::string& page)
{
    std::map<std::string, int> choices;
    const std::string open = "<ovButton>", close = "</ovButton>";
    for (std::size_t at = page.find(open); at != std::string::npos; at = page.find(open, at + 1)) {
        const std::size_t end = page.find(close, at);
        const std::string button = page.substr(at, end - at);
        choices[getTag(button, "ButtonName")] = choicemarks::shownChoice(button);
    }
    return choices;
}

} // namespace

TEST(LightdeckExampleSet, EachButtonGivesItsOwnAnswer)
{
    constexpr int right = 0, wrong = 1, trueRight = 0, falseRight = 2;
    const std::string folder = testenv::programFolder() + "Examples/Simple/";
    EXPECT_EQ(shownChoices(ovOpen(folder + "Capital.ovq")),
              (std::map<std::string, int>{{"Button 1", wrong}, {"Button 2", right}, {"Button 3", wrong}, {"Button 4", wrong}}));
    EXPECT_EQ(shownChoices(ovOpen(folder + "Planets.ovq")),
              (std::map<std::string, int>{{"Button 1", trueRight}, {"Button 2", falseRight}, {"Button 3", trueRight}}));
}
