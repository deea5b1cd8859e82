// What a control's hint shows: numbered hints, "auto" hints, the chosen file's paths and the
// page's approvals, as one table; then settings texts broken on purpose, which must resolve
// without a crash under the sanitizers.
#include "hintresolution.h"

#include "datestamp.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

HintSources sourcesWith(std::string pageSettingsShown, std::optional<std::string> activePage = std::nullopt)
{
    HintSources sources;
    sources.hintText = [](int n) { return "hint " + std::to_string(n); };
    sources.shown.shownPageSettings = std::move(pageSettingsShown);
    sources.pageSettings = std::move(activePage);
    sources.fileMissing = "file not found";
    return sources;
}

struct HintRow {
    const char* name;
    std::string hint;
    HintSources sources;
    std::string shown;
};

class HintTable : public testing::TestWithParam<HintRow> {};

TEST_P(HintTable, Shows)
{
    EXPECT_EQ(resolveHint(GetParam().hint, GetParam().sources), GetParam().shown);
}

const std::string stamp = "20110305143000";

INSTANTIATE_TEST_SUITE_P(
    Hints, HintTable,
    testing::Values(
        HintRow{"autoTextLosesItsPrefix", "autoSave the page", sourcesWith(""), "Save the page"},
        HintRow{"numberShowsItsText", "12", sourcesWith(""), "hint 12"},
        HintRow{"firstAndLastNumbers", "389", sourcesWith(""), "hint 389"},
        HintRow{"pastTheLastNumberUnchanged", "390", sourcesWith(""), "390"},
        HintRow{"negativeUnchanged", "-5", sourcesWith(""), "-5"},
        HintRow{"plainTextUnchanged", "Mark it", sourcesWith(""), "Mark it"},
        HintRow{"noCrossPictureChosen", "62", sourcesWith("<crossFileAbs>0</crossFileAbs><crossFileRel>0</crossFileRel>"),
                "hint 62"},
        HintRow{"crossPictureGone", "62",
                sourcesWith("<crossFileAbs>/no/such/cross.gif</crossFileAbs><crossFileRel>cross.gif</crossFileRel>"),
                "hint 62\r\n\r\ncross.gif\r\n/no/such/cross.gif\r\n(file not found)"},
        HintRow{"approvalsWithoutAPageAreNotListed", "337", sourcesWith(""), "hint 337"},
        HintRow{"pageWithoutApprovals", "337", sourcesWith("", "<numSelections>1</numSelections>"), "hint 337\r\n\r\n"},
        HintRow{"zeroApprovalLeftOutOthersSortedWithoutCase", "337",
                sourcesWith("", "<Approvalzoe>" + stamp + "</Approvalzoe><ApprovalBen>0</ApprovalBen><Approvalamy>" + stamp
                                    + "</Approvalamy><ApprovalMark>20110305</ApprovalMark>"),
                "hint 337\r\n\r\namy: " + dateStampText(stamp, 0) + "\r\nMark: 05 March 2011\r\nzoe: "
                    + dateStampText(stamp, 0) + "\r\n"}),
    [](const testing::TestParamInfo<HintRow>& info) { return info.param.name; });

// A chosen file that exists shows its two paths and no missing mark; the source of each hint is
// the tab or list the table names (a button's sound is not looked for in the page settings).
TEST(HintPaths, PathsComeFromTheSourceTheHintNames)
{
    QTemporaryDir folder;
    const std::string sound = (folder.path() + "/ding.wav").toStdString();
    QFile file(QString::fromStdString(sound));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    HintSources sources = sourcesWith("<ButtonSound2>" + sound + "</ButtonSound2>");
    sources.shown.shownButtonProps = "<ButtonSound2>" + sound + "</ButtonSound2><ButtonSound2Rel>ding.wav</ButtonSound2Rel>";
    sources.shown.shownPictureProps = "<picAudioAbs>" + sound + "</picAudioAbs><picAudioRel>ding.wav</picAudioRel>";
    sources.listSettings = "<LogoFileAbs>/gone/logo.jpg</LogoFileAbs><LogoFileRel>logo.jpg</LogoFileRel>";
    EXPECT_EQ(resolveHint("150", sources), "hint 150\r\n\r\nding.wav\r\n" + sound);
    EXPECT_EQ(resolveHint("116", sources), "hint 116\r\n\r\nding.wav\r\n" + sound);
    EXPECT_EQ(resolveHint("291", sources), "hint 291\r\n\r\nlogo.jpg\r\n/gone/logo.jpg\r\n(file not found)");
    // No list open, no inspector: nothing chosen to show.
    EXPECT_EQ(resolveHint("188", sourcesWith("")), "hint 188");
    EXPECT_EQ(resolveHint("205", sourcesWith("")), "hint 205");
}

// Settings texts cut in the middle of their markers, and far more approvals than are listed.
TEST(HintPaths, BrokenAndOversizedSettingsResolveWithoutACrash)
{
    std::string many;
    for (int i = 0; i < 500; ++i)
        many += "<Approval" + std::to_string(i) + ">" + stamp + "</Approval" + std::to_string(i) + ">";
    const std::string listed = resolveHint("337", sourcesWith("", many));
    std::size_t lines = 0;
    for (std::size_t at = listed.find("\r\n"); at != std::string::npos; at = listed.find("\r\n", at + 2))
        ++lines;
    EXPECT_EQ(lines, 2u + 100u) << "at most 100 approvals";

    const std::string broken[] = {"<Approvalx>2011", "<Approval", "<Approvalx></Approvalx", "<Approvalx>1</Approvaly>",
                                  "<crossFileAbs>/a", "<crossFileAbs></crossFileRel>", ">>><<<", std::string(3, '\0')};
    for (const std::string& text : broken) {
        HintSources sources = sourcesWith(text, text);
        sources.shown.shownButtonProps = text;
        for (const char* hint : {"337", "62", "284", "auto", "0x3C"})
            resolveHint(hint, sources);
    }
}

} // namespace
