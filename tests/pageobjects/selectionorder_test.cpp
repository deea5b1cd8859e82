// The page's numSelections limit: a wrong order resets the answer the candidate chose last instead
// of the oldest one, and a forgotten (freed) object must never come back out of the order.
#include "selectionorder.h"

#include <gtest/gtest.h>

namespace {

TEST(SelectionOrder, KeepsTheNewestAndHandsBackTheOneThatFallsOut)
{
    int a = 0, b = 0, c = 0;
    SelectionOrder<int> order(100);
    EXPECT_EQ(order.choose(&a, 2), nullptr);
    EXPECT_EQ(order.choose(&b, 2), nullptr);
    EXPECT_EQ(order.choose(&c, 2), &a) << "the third of two sends the first back";
    EXPECT_EQ(order.order()[0], &c);
    EXPECT_EQ(order.order()[1], &b);
    EXPECT_EQ(order.choose(&b, 2), nullptr) << "choosing again moves it to the front";
    EXPECT_EQ(order.order()[0], &b);
    EXPECT_EQ(order.order()[1], &c);
}

TEST(SelectionOrder, NoLimitBelowOneAndTheCapacityCapsIt)
{
    int items[4] = {};
    SelectionOrder<int> unlimited(100);
    for (int& item : items)
        EXPECT_EQ(unlimited.choose(&item, 0), nullptr);
    EXPECT_EQ(unlimited.order()[0], nullptr);
    SelectionOrder<int> small(3);
    for (int& item : items)
        small.choose(&item, 500);
    EXPECT_EQ(small.order().size(), 3u);
    EXPECT_EQ(small.order()[0], &items[3]);
}

TEST(SelectionOrder, AForgottenObjectNeverFallsOut)
{
    int a = 0, b = 0, c = 0;
    SelectionOrder<int> order(100);
    order.choose(&a, 2);
    order.choose(&b, 2);
    order.forget(&a);
    EXPECT_EQ(order.choose(&c, 2), nullptr) << "the forgotten place is free again";
    EXPECT_EQ(order.choose(&a, 2), &b);
}

} // namespace
