// A page's password kept as a digest: the right password opens it in any letter case and with
// blanks around it, the page never holds the password, older pages holding it plainly still open,
// and a page file that was cut short or tampered with matches nothing and costs no long wait.
#include "pagepassworddigest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace pagepasswords;

const std::string salt = "\x01\x02saltbytes\xff";

TEST(PagePasswordDigest, TheRightPasswordOpensTheDigestWhichHoldsNoTraceOfIt)
{
    const std::string stored = storedForm("Secret7", salt, fewestRounds);
    EXPECT_TRUE(stored.starts_with("pbkdf2-sha256:10000:010273616c746279746573ff:")) << stored;
    EXPECT_EQ(stored.size(), std::string("pbkdf2-sha256:10000:010273616c746279746573ff:").size() + 64);
    EXPECT_EQ(stored.find("ecret"), std::string::npos);
    EXPECT_TRUE(opens(stored, "  SECRET7\t"));
    EXPECT_FALSE(opens(stored, "secret"));
    EXPECT_FALSE(opens(stored, ""));

    const std::optional<Digest> digest = readDigest(stored);
    ASSERT_TRUE(digest);
    EXPECT_EQ(digest->salt, salt);
    EXPECT_EQ(storedForm(*digest), stored);
    std::string upper = stored;
    for (std::size_t i = 20; i < upper.size(); ++i)
        upper[i] = static_cast<char>(std::toupper(static_cast<unsigned char>(upper[i])));
    EXPECT_TRUE(opens(upper, "secret7")) << "hex in capitals reads the same";
}

TEST(PagePasswordDigest, AnOlderPageHoldingThePasswordItselfStillOpens)
{
    EXPECT_FALSE(isDigestForm("Secret"));
    EXPECT_TRUE(opens("Secret", " secret "));
    EXPECT_FALSE(opens("Secret", "secret7"));
    EXPECT_FALSE(opens(" ", "")) << "a blank password protects nothing and matches nothing";
}

// Every cut-short copy of a sound digest, and copies with a byte replaced by one that breaks the
// form, must be refused by reading alone, before any slow derivation: none may match or crash.
TEST(PagePasswordDigest, TruncatedAndMutatedDigestsNeverMatch)
{
    const std::string sound = storedForm("pw", salt, fewestRounds);
    std::vector<std::string> broken;
    for (std::size_t length = 0; length < sound.size(); ++length)
        broken.push_back(sound.substr(0, length));
    for (std::size_t at = 0; at < sound.size(); ++at)
        for (char replacement : {'g', ':', '\0', '\xff', '-'})
            if (sound[at] != replacement) {
                std::string mutated = sound;
                mutated[at] = replacement;
                broken.push_back(mutated);
            }
    broken.push_back(sound + ":");
    broken.push_back(sound + "00");

    for (const std::string& stored : broken) {
        EXPECT_FALSE(readDigest(stored)) << stored;
        EXPECT_EQ(isMalformedDigest(stored), isDigestForm(stored)) << stored;
        EXPECT_FALSE(opens(stored, "pw")) << stored;
    }
}

TEST(PagePasswordDigest, RoundsOutsideTheRangeAndUnsoundHexAreRefused)
{
    const std::string digest(64, 'a');
    const struct {
        const char* name;
        std::string stored;
    } rows[] = {
        {"too few rounds", "pbkdf2-sha256:9999:00:" + digest},
        {"too many rounds", "pbkdf2-sha256:1000001:00:" + digest},
        {"rounds beyond 32 bits", "pbkdf2-sha256:99999999999999999999:00:" + digest},
        {"negative rounds", "pbkdf2-sha256:-10000:00:" + digest},
        {"empty salt", "pbkdf2-sha256:10000::" + digest},
        {"odd salt", "pbkdf2-sha256:10000:0:" + digest},
        {"salt beyond 64 bytes", "pbkdf2-sha256:10000:" + std::string(130, '0') + ":" + digest},
        {"short digest", "pbkdf2-sha256:10000:00:" + digest.substr(2)},
        {"long digest", "pbkdf2-sha256:10000:00:" + digest + "aa"},
        {"another hash", "pbkdf2-sha1:10000:00:" + digest},
    };
    for (const auto& row : rows) {
        EXPECT_FALSE(readDigest(row.stored)) << row.name;
        EXPECT_EQ(isMalformedDigest(row.stored), isDigestForm(row.stored)) << row.name;
        EXPECT_FALSE(opens(row.stored, "")) << row.name;
    }
    EXPECT_TRUE(readDigest("pbkdf2-sha256:1000000:00:" + digest)) << "the upper bound itself is allowed";
    EXPECT_FALSE(isMalformedDigest("pbkdf2-sha256:1000000:00:" + digest));
    EXPECT_FALSE(isMalformedDigest("Secret")) << "an older page's plain password";
}

} // namespace
