// The kinds a file dialog's filter offers, read from the filter itself: the editor offers the
// filters and the engine ships what they offer.
#include "mediakinds.h"

#include <gtest/gtest.h>

namespace {

TEST(MediaKinds, AFilterOffersTheExtensionsOfItsWholeExtensionPatterns)
{
    EXPECT_EQ(mediakinds::extensionsOf(mediakinds::soundFilter), (std::vector<std::string>{".mp3", ".mp2", ".wav", ".aif"}));
    // "*wmv" names no extension; the first entry's "*.wmv" does.
    EXPECT_EQ(mediakinds::extensionsOf(mediakinds::videoFilter),
              (std::vector<std::string>{".avi", ".mpg", ".mpeg", ".mov", ".wmv"}));
    EXPECT_EQ(mediakinds::extensionsOf("Upper|*.;*.JPG|Odd|*jpg|Empty||"), std::vector<std::string>{".jpg"});
    EXPECT_TRUE(mediakinds::isOfferedSoundOrVideo(".MP2"));
    EXPECT_FALSE(mediakinds::isOfferedSoundOrVideo(".mp"));
    EXPECT_TRUE(mediakinds::isOfferedPicture(".bmp"));
    EXPECT_FALSE(mediakinds::isOfferedPicture(".png"));
}

} // namespace
