// The results server protocol without a connection: the typed address, the call-data scrambler,
// the request's bytes, and how a completed reply splits into messages and what is read of each.
#include "callscrambler.h"
#include "goldenrequest.h"
#include "serveraddress.h"
#include "servercallconstants.h"
#include "servermessage.h"
#include "serverrequest.h"
#include "testresultsserver.h"

#include "tagtext.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(ServerAddress, TypedAddressGivesHostPortAndFirstPath)
{
    const struct {
        const char* typed;
        const char* host;
        int port;
        const char* path;
    } rows[] = {
        {"exams.example.org", "exams.example.org", 80, "/"},
        {"exams.example.org:8080/exam/", "exams.example.org", 8080, "/exam/"},
        {"exams.example.org:/exam/", "exams.example.org", 80, "/exam/"},    // a colon before the path
        {"exams.example.org:web/exam/", "exams.example.org", 80, "/exam/"}, // letters after the colon
        {"  exams.example.org/exam/start \t", "exams.example.org", 80, "/exam/start"},
        {"exams.example.org:", "exams.example.org", 80, "/"},   // the colon is the host part's last character
        {"10.0.0.5:99999/x", "10.0.0.5", 80, "/x"},             // no port number
        {"10.0.0.5:0/x", "10.0.0.5", 80, "/x"},
        {"10.0.0.5:65535", "10.0.0.5", 65535, "/"},
        {"exams.example.org/a:8080/", "exams.example.org", 80, "/a:8080/"}, // a colon in the path
        {"", "", 80, "/"},
    };
    for (const auto& row : rows) {
        const serveraddress::Address address = serveraddress::parse(row.typed);
        EXPECT_EQ(address.hostName, row.host) << row.typed;
        EXPECT_EQ(address.port, row.port) << row.typed;
        EXPECT_EQ(address.firstPath, row.path) << row.typed;
    }
}

TEST(CallScrambler, KeepsLengthAndPassesCharactersOutsideItsAlphabet)
{
    const std::string text = "<username>Zo\xeb~</username>\r\n\x01\xff tail";
    const std::string scrambled = encipherText(text, servercallconstants::sendSelectors);
    ASSERT_EQ(scrambled.size(), text.size());
    EXPECT_NE(scrambled, text);
    for (const std::size_t at : {text.find('~'), text.find('\r'), text.find('\x01'), text.find('\xff'), text.find('\xeb')})
        EXPECT_EQ(scrambled[at], text[at]) << "position " << at;
    EXPECT_NE(encipherText(text, servercallconstants::receiveSelectors), scrambled) << "requests and replies use two keys";
}

TEST(CallScrambler, CallDataRoundTripsEveryByteAndRefusesBrokenBase64)
{
    std::string bytes;
    for (int c = 0; c < 256; ++c)
        bytes += static_cast<char>(c);
    const std::string packed = packCallData(bytes, servercallconstants::receiveSelectors);
    EXPECT_EQ(packed.find_first_of("\r\n"), std::string::npos);
    EXPECT_EQ(unpackCallData(packed, servercallconstants::receiveSelectors), bytes);
    for (const char* broken : {"abc", "ab=c", "a*cd", "QUJD===="})
        EXPECT_FALSE(unpackCallData(broken, servercallconstants::receiveSelectors).has_value()) << broken;
}

// The request of the log-on after the redirect, byte for byte: the framing, the trailing ", " of
// Accept, no Content-Length, and the credentials (escaped) scrambled with the send key.
TEST(ServerRequest, ListContentWithCredentialsIsByteExact)
{
    const std::string data = serverrequest::credentialElements("alice", "pa<ss&");
    EXPECT_EQ(data, "<username>alice</username><password>pa&lt;ss&amp;</password>");
    const std::string request =
        serverrequest::requestBytes({serverrequest::getMethod, "/exam/s1/", "listcontent", "exams.example.org", data});
    EXPECT_EQ(request, goldenListContentRequest);
}

TEST(ServerRequest, ShortUserNamesAreNeverSent)
{
    const struct {
        const char* user;
        bool sent;
    } rows[] = {{"", false}, {"bob", false}, {"bobb", true}, {"alice", true}};
    for (const auto& row : rows) {
        const std::string request = serverrequest::requestBytes(
            {serverrequest::postMethod, "/s1/", "saveresult", "h", "<ovdata>x</ovdata>"
                 + serverrequest::credentialElements(row.user, "secret")});
        const std::string data =
            unpackCallData(getTag(request, "ovcalldata"), servercallconstants::sendSelectors).value_or("?");
        EXPECT_EQ(data.find("<username>") != std::string::npos, row.sent) << row.user;
        EXPECT_EQ(data.find("secret") != std::string::npos, row.sent) << row.user;
        EXPECT_TRUE(data.starts_with("<ovdata>x</ovdata>")) << row.user;
        EXPECT_TRUE(request.starts_with("POST /s1/saveresult HTTP/1.1\r\n"));
        EXPECT_EQ(request.find("Content-Length"), std::string::npos);
    }
}

std::string messages(int count, const std::string& kind = "k")
{
    std::string text;
    for (int i = 0; i < count; ++i)
        text += resultsserver::messageBytes({kind + std::to_string(i), true, {}, {}, true, true});
    return text;
}

TEST(ServerMessage, SplitsUpToTwentyMessagesThenTheRestOnce)
{
    const std::string five = messages(5);
    const std::string twentyFive = messages(25);
    const struct {
        const char* what;
        std::string reply;
        std::size_t count;
        std::string last; // the last message's end
    } rows[] = {
        {"one message", messages(1), 1, "<ovMessage>k0</ovMessage>"},
        {"five messages", five, 5, "<ovMessage>k4</ovMessage>"},
        {"25 messages: the rest goes whole", twentyFive, 21, "<ovMessage>k24</ovMessage>"},
        {"a rest without HTTP is dropped", messages(20) + "and then some more text", 20, "<ovMessage>k19</ovMessage>"},
        {"a rest of 20 characters is dropped", messages(20) + "HTTP/1.1 200 OK\r\nxxx", 20, "<ovMessage>k19</ovMessage>"},
        {"a rest of 21 characters goes", messages(20) + "HTTP/1.1 200 OK\r\nxxxx", 21, "HTTP/1.1 200 OK\r\nxxxx"},
        {"a reply without a kind", "HTTP/1.1 302 Found\r\nLocation: /s1/\r\n\r\n", 1, "\r\n\r\n"},
        {"an end tag at the third character ends the splitting", "ab</ovMessage>HTTP", 0, ""},
        {"an end tag at the fourth character is a message", "abc</ovMessage>", 1, "abc</ovMessage>"},
        {"nothing", "", 0, ""},
    };
    for (const auto& row : rows) {
        const std::vector<std::string_view> split = servermessage::split(row.reply);
        ASSERT_EQ(split.size(), row.count) << row.what;
        if (row.count > 0) {
            EXPECT_TRUE(split.back().ends_with(row.last)) << row.what;
        }
    }
    // The 21st message of 25 is the 21st to 25th together.
    const std::vector<std::string_view> split = servermessage::split(twentyFive);
    EXPECT_TRUE(split.back().starts_with("HTTP/1.1 200 OK"));
    EXPECT_EQ(split.back().size(), messages(25).size() - messages(20).size());
}

// The server's identity counts only in the message's own header block: the call data and the body
// carry what others sent the server, so they cannot vouch for it.
TEST(ServerMessage, IdentityCountsOnlyInTheHeaderBlock)
{
    const std::string identityLines =
        "Server: " + std::string(servercallconstants::identityText) + "\r\n" + std::string(servercallconstants::examEnabledLine) + "\r\n";
    resultsserver::Message bare{"pingreceived", true, {}, {}, false, false};
    const struct {
        const char* what;
        std::string message;
        bool identified, examEnabled;
    } rows[] = {
        {"both headers", resultsserver::messageBytes({"pingreceived", true, {}, {}, true, true}), true, true},
        {"no exam-enabled line", resultsserver::messageBytes({"pingreceived", true, {}, {}, true, false}), true, false},
        {"another server", resultsserver::messageBytes(bare), false, false},
        {"both only in the call data",
         resultsserver::messageBytes({"pingreceived", true, {}, identityLines, false, false}), false, false},
        {"both only in the body", resultsserver::messageBytes({"pingreceived", true, identityLines, {}, false, false}),
         false, false},
        {"no header end at all", identityLines + "<ovMessage>pingreceived</ovMessage>", false, false},
    };
    for (const auto& row : rows) {
        const servermessage::Message read = servermessage::read(row.message);
        EXPECT_EQ(read.identified, row.identified) << row.what;
        EXPECT_EQ(read.examEnabled, row.examEnabled) << row.what;
        EXPECT_EQ(getTag(read.text, "ovMessage"), "pingreceived") << row.what;
    }
}

TEST(ServerMessage, CallDataIsDecodedAndAppendedAndBrokenCallDataAddsNothing)
{
    const servermessage::Message read = servermessage::read(
        resultsserver::messageBytes({"resultreceived", true, "<plain>p</plain>", "<ruid>r7</ruid>", true, true}));
    EXPECT_EQ(read.text.find("<ovcalldata>"), std::string::npos);
    EXPECT_EQ(getTag(read.text, "ruid"), "r7");
    EXPECT_EQ(getTag(read.text, "plain"), "p");
    EXPECT_FALSE(read.redirect);

    const servermessage::Message broken = servermessage::read(
        "HTTP/1.1 200 OK\r\n\r\n<ovcalldata>no*base64</ovcalldata><ovMessage>x</ovMessage>");
    EXPECT_EQ(broken.text, "HTTP/1.1 200 OK<ovMessage>x</ovMessage>");

    const servermessage::Message redirect = servermessage::read(resultsserver::redirectBytes("/exam/s4/"));
    EXPECT_TRUE(redirect.redirect);
    EXPECT_EQ(redirect.location, "/exam/s4/");
    EXPECT_TRUE(redirect.identified && redirect.examEnabled);
}

// The call data is decoded in the message's own room and put behind the rest, which keeps its
// order: the elements after the call data move through a buffer when they are few, and trade
// places with it in place when they pass a megabyte. Either way gives the same text.
TEST(ServerMessage, TheRestComesFirstAndTheCallDataLastHoweverLongEither)
{
    const std::string callData = "<ruid>r7</ruid>" + std::string(3000, 'c');
    for (const std::size_t afterLength : {std::size_t{10}, (std::size_t{1} << 20) + 10}) {
        SCOPED_TRACE(afterLength);
        const std::string after = "<tail>" + std::string(afterLength, 't') + "</tail><ovMessage>k</ovMessage>";
        const std::string head = "HTTP/1.1 200 OK\r\n\r\n<head>h</head>";
        const std::string message =
            head + " <ovcalldata>" + packCallData(callData, servercallconstants::receiveSelectors) + "</ovcalldata>\r\n" + after;
        EXPECT_TRUE(servermessage::read(message).text == head + after + callData);
    }
}

} // namespace
