// The users of a web test as a list stores them: records in order, the limit of a reader, and
// values that are outside input to the server pages' writer.
#include "userrecords.h"

#include <gtest/gtest.h>

#include <random>

namespace {

using userrecords::User;

TEST(UserRecords, RecordsFollowOneAnotherInTheirFixedForm)
{
    const std::vector<User> users = {{"ann", "secret", "Ann", "Lee"}, {"", "only", "", ""}};
    const std::string stored = userrecords::write(users);
    EXPECT_EQ(stored, "<u><un>ann</un><pw>secret</pw><fn>Ann</fn><sn>Lee</sn></u>"
                      "<u><un></un><pw>only</pw><fn></fn><sn></sn></u>");
    EXPECT_EQ(userrecords::read(stored, 200), users);
    EXPECT_EQ(userrecords::write({}), "");
}

TEST(UserRecords, ReadingStopsAtTheLimitAndWhereNoRecordFollows)
{
    std::vector<User> many;
    for (int n = 0; n < 250; ++n)
        many.push_back({"user" + std::to_string(n), "pw", "", ""});
    const std::vector<User> first = userrecords::read(userrecords::write(many), 200);
    ASSERT_EQ(first.size(), 200u);
    EXPECT_EQ(first.back().name, "user199");

    const std::pair<const char*, std::size_t> cases[] = {
        {"", 0},
        {"0", 0},
        {"some text but no record", 0},
        {"<u><un>a</un></u> trailing words", 1},
        {"<u></u>", 1},
        {"<u><un>a</un><pw>b</pw>", 0},
        {"</u><u><un>a</un></u>", 1},
    };
    for (const auto& [value, count] : cases)
        EXPECT_EQ(userrecords::read(value, 200).size(), count) << value;
}

// A user list holds thousands of records at most; cut and mutated values must give users or
// nothing, never a crash or a read beyond the value (the sanitizers watch).
TEST(UserRecords, MutatedValuesGiveUsersOrNothing)
{
    std::vector<User> users;
    for (int n = 0; n < 10000; ++n)
        users.push_back({"u" + std::to_string(n), "p", "f", "s"});
    const std::string stored = userrecords::write(users);
    EXPECT_EQ(userrecords::read(stored, 5000).size(), 5000u);
    EXPECT_EQ(userrecords::read(stored, 20000).size(), 10000u);

    const std::string small = userrecords::write({{"ann", "pw", "Ann", "Lee"}, {"bob", "pw", "Bob", "Ray"}});
    for (std::size_t cut = 0; cut <= small.size(); ++cut)
        EXPECT_LE(userrecords::read(small.substr(0, cut), 200).size(), 2u);
    std::mt19937 random(11);
    const std::string pieces[] = {"<u>", "</u>", "<un>", "</sn>", "<", ">", "/"};
    for (int round = 0; round < 2000; ++round) {
        std::string mutated = small;
        for (int change = 0; change < 4; ++change) {
            const std::size_t at = random() % (mutated.size() + 1);
            if (random() % 2)
                mutated.insert(at, pieces[random() % std::size(pieces)]);
            else
                mutated.erase(at, random() % 10);
        }
        EXPECT_LE(userrecords::read(mutated, 200).size(), 6u);
    }
}

} // namespace
