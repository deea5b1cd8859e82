// The sound player's conversation with its device, on the fake backend: what is sent when, and
// how the mode queries read, including the end of media and a file that could not be opened.
#include "ovsound.h"

#include "fakemediabackend.h"
#include "reporter.h"

#include <gtest/gtest.h>

namespace {

using Commands = std::vector<std::string>;

class SoundPlayer : public testing::Test {
protected:
    SoundPlayer()
    {
        // The reporter is set through a free function and captures this fixture, so the destructor
        // has to replace it; otherwise a later report would write into a destroyed vector.
        platform::setReporter([this](std::string_view message) { reports.emplace_back(message); });
    }
    ~SoundPlayer() override { platform::setReporter({}); }

    // The commands sent since the last call.
    Commands sent()
    {
        // A moved-from vector is valid but its content is unspecified, so it is cleared explicitly
        // before the next commands are collected.
        Commands result = std::move(backend.commands);
        backend.commands.clear();
        return result;
    }

    FakeMediaBackend backend;
    std::vector<std::string> reports;
};

TEST_F(SoundPlayer, PlaysFromTheStartAndRestartsWhenPlayedAgain)
{
    ovSound player(false);
    player.openMedia("a.wav");
    EXPECT_EQ(sent(), Commands({"open a.wav"})) << "nothing to close on a new player";
    // Going by the checks in these tests, mode 1 asks whether the device answers, 2 whether it is
    // playing and 3 whether it is stopped. Modes 1 and 3 can hold together, as here after opening.
    EXPECT_TRUE(player.checkMediaMode(1));
    EXPECT_TRUE(player.checkMediaMode(3)) << "an opened sound is stopped until it plays";

    EXPECT_TRUE(player.playMedia());
    EXPECT_EQ(sent(), Commands({"seek 0", "play"})) << "a stopped device is not stopped again";
    EXPECT_TRUE(player.checkMediaMode(2));
    EXPECT_FALSE(player.checkMediaMode(3));

    EXPECT_TRUE(player.playMedia());
    // The device is still playing from the first call, so a stop now goes ahead of the seek; the
    // seek to 0 is what makes the sound restart.
    EXPECT_EQ(sent(), Commands({"stop", "seek 0", "play"}));
}

TEST_F(SoundPlayer, EndOfMediaReadsAsStoppedAndStopThenSendsNothing)
{
    ovSound player(false);
    player.openMedia("a.wav");
    player.playMedia();
    // Drops the commands of the setup, so that the comparison below sees only what stopMedia
    // sends.
    sent();

    // The fake ends the sound without any call on the player, so the player can only learn of it
    // by asking the device for its mode.
    backend.finishPlaying();
    EXPECT_TRUE(player.checkMediaMode(3)) << "the page's finish timer waits for this";
    EXPECT_FALSE(player.stopMedia());
    EXPECT_EQ(sent(), Commands{});
}

TEST_F(SoundPlayer, OpeningClosesThePreviousDevice)
{
    ovSound player(false);
    player.openMedia("a.wav");
    player.playMedia();
    // Taken before the next open, because the player then holds the identifier of the new device.
    const std::uint32_t first = player.deviceId();
    sent();

    player.openMedia("b.wav");
    EXPECT_EQ(sent(), Commands({"close", "open b.wav"}));
    EXPECT_NE(player.deviceId(), first);

    EXPECT_TRUE(player.closeMedia());
    EXPECT_EQ(sent(), Commands({"close"}));
    EXPECT_FALSE(player.checkMediaMode(1)) << "a closed device no longer answers";
    EXPECT_NE(player.deviceId(), 0u) << "the identifier is kept after closing";
    // A nonzero identifier does not mean an open device: the player still has one here, yet
    // closing and seeking both fail and send nothing.
    EXPECT_FALSE(player.closeMedia());
    EXPECT_FALSE(player.seekMedia(0));
    EXPECT_EQ(sent(), Commands{});
}

// Without a device that answers, nothing plays: a page waiting for its sound must not wait for
// ever, whether the sound failed on a new player or after an earlier sound was closed.
TEST_F(SoundPlayer, AFileThatFailedToOpenReadsAsStopped)
{
    // The refusal is set once and holds for both rounds of the loop.
    backend.refuse("missing.wav", media::Status::FileNotFound);
    for (const bool earlierSound : {false, true}) {
        SCOPED_TRACE(earlierSound ? "after an earlier sound" : "on a new player");
        ovSound player(false);
        if (earlierSound) {
            player.openMedia("a.wav");
            player.playMedia();
        }
        sent();

        playSound(player, "missing.wav");
        // The earlier sound is still playing, yet it gets a close with no stop before it. After
        // the failed open no seek or play follows in either round.
        EXPECT_EQ(sent(), earlierSound ? Commands({"close", "open missing.wav"}) : Commands({"open missing.wav"}));
        // Mode 3 is true while mode 1 is false: "stopped" also covers having no device. A caller
        // that must know whether a sound is open has to ask for mode 1.
        EXPECT_TRUE(player.checkMediaMode(3));
        EXPECT_FALSE(player.checkMediaMode(1));
        EXPECT_FALSE(player.playMedia());
        EXPECT_EQ(sent(), Commands{});
    }
}

TEST_F(SoundPlayer, ReportsFailuresOnlyWhenAskedTo)
{
    backend.refuse("missing.wav", media::Status::FileNotFound);
    const std::string notFound = "MCI Error: " + media::errorText(media::Status::FileNotFound);
    const std::string notOpen = "MCI Error: " + media::errorText(media::Status::DeviceNotOpen);

    ovSound quiet(false);
    quiet.openMedia("missing.wav");
    EXPECT_TRUE(reports.empty());

    ovSound fresh(true);
    fresh.openMedia("missing.wav");
    EXPECT_EQ(reports, std::vector<std::string>({notFound})) << "one report for the failed open";

    reports.clear();
    // closeMedia keeps the old identifier, so the next open first asks that closed device for its
    // mode, which fails and is reported as not open. The fresh player above had no earlier device
    // to ask, hence its single report.
    ovSound used(true);
    used.openMedia("a.wav");
    used.closeMedia();
    used.openMedia("missing.wav");
    EXPECT_EQ(reports, std::vector<std::string>({notOpen, notFound}))
        << "the closed device's failed mode query comes first";
}

TEST_F(SoundPlayer, PlaySoundStopsForZeroAndPlaysAnythingElse)
{
    ovSound player(false);
    playSound(player, "a.wav");
    EXPECT_EQ(sent(), Commands({"open a.wav", "seek 0", "play"}));

    // "0" is not taken as a file name: the device of a.wav is stopped but stays open, so neither a
    // close nor an open is sent.
    playSound(player, "0");
    EXPECT_EQ(sent(), Commands({"stop"}));
    playSound(player, "0");
    EXPECT_EQ(sent(), Commands{}) << "a stopped device is left alone";
}

TEST_F(SoundPlayer, DestructionStopsAndClosesThePlayingDevice)
{
    {
        // The inner block makes the player's destructor run before the commands are compared; the
        // setup commands are dropped inside it.
        ovSound player(false);
        playSound(player, "a.wav");
        sent();
    }
    EXPECT_EQ(sent(), Commands({"stop", "close"}));
}

} // namespace
