// The page's numSelections limit: a wrong order resets the item the candidate placed last instead
// of the oldest one.
#include "placementorder.h"

#include <gtest/gtest.h>

namespace {

TEST(PlacementOrder, KeepsTheNewestAndHandsBackTheOneThatFallsOut)
{
    int a = 0, b = 0, c = 0;
    std::vector<int*> order;
    EXPECT_EQ(placeInOrder(order, &a, 2, 100), nullptr);
    EXPECT_EQ(placeInOrder(order, &b, 2, 100), nullptr);
    EXPECT_EQ(placeInOrder(order, &c, 2, 100), &a) << "the third of two sends the first back";
    EXPECT_EQ(order, (std::vector<int*>{&c, &b}));
    EXPECT_EQ(placeInOrder(order, &b, 2, 100), nullptr) << "placing again moves it to the front";
    EXPECT_EQ(order, (std::vector<int*>{&b, &c}));
}

TEST(PlacementOrder, NoLimitBelowOneAndTheCapacityCapsIt)
{
    int items[4] = {};
    std::vector<int*> order;
    for (int& item : items)
        EXPECT_EQ(placeInOrder(order, &item, 0, 100), nullptr);
    EXPECT_TRUE(order.empty());
    for (int& item : items)
        placeInOrder(order, &item, 500, 3);
    EXPECT_EQ(order.size(), 3u);
    EXPECT_EQ(order.front(), &items[3]);
}

} // namespace
