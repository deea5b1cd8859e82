// The samples of a sound while it is decoded: a reader takes what has arrived, waits at the end of
// what arrived (never at the end of the sound until the last samples came), goes back to any
// position, and may ask for nothing at all without a buffer (an output device does so, and the
// copy of nothing once crashed the sanitized program).
#include "decodedsamples.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

TEST(DecodedSamples, AReaderTakesWhatArrivedAndEndsOnlyAfterTheLast)
{
    media::DecodedSamples samples;
    QSignalSpy arrived(&samples, &QIODevice::readyRead);
    EXPECT_EQ(samples.read(nullptr, 0), 0) << "nothing asked, no buffer";
    EXPECT_EQ(samples.read(4), QByteArray()) << "nothing decoded yet";
    EXPECT_FALSE(samples.atEnd());

    samples.append("abcd");
    samples.append("ef");
    EXPECT_EQ(arrived.count(), 2);
    EXPECT_EQ(samples.read(3), QByteArray("abc"));
    EXPECT_EQ(samples.bytesAvailable(), 3);
    EXPECT_EQ(samples.read(10), QByteArray("def"));
    EXPECT_FALSE(samples.atEnd()) << "more may come";

    samples.complete();
    EXPECT_EQ(arrived.count(), 3) << "a waiting reader learns there is no more";
    EXPECT_TRUE(samples.atEnd());
    EXPECT_EQ(samples.read(nullptr, 0), 0);

    ASSERT_TRUE(samples.seek(1));
    EXPECT_FALSE(samples.atEnd());
    EXPECT_EQ(samples.readAll(), QByteArray("bcdef"));
    EXPECT_TRUE(samples.atEnd());
}

} // namespace
