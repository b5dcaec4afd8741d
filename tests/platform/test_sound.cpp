// The fanfare plays only a short regular file: the effect reads it whole on a thread of its own.
#include <gtest/gtest.h>

#include <QFile>

#include "platform/sound.h"
#include "support/inplace.h"
#include "support/kestrovatest.h"

namespace {

class Sound : public KestrovaTest {};

TEST_F(Sound, OnlyAShortRegularFileIsPlayed) {
    writeFile("tada.wav", QByteArray(1000, 'w'));
    EXPECT_TRUE(platform::playableSoundFile(file("tada.wav")));
    ASSERT_TRUE(QFile::link(file("tada.wav"), file("linked.wav")));
    EXPECT_TRUE(platform::playableSoundFile(file("linked.wav")));
    EXPECT_FALSE(platform::playableSoundFile(file("missing.wav")));
    for (const InPlace what : everyThingInPlace()) {
        SCOPED_TRACE(inPlaceName(what));
        putInPlace(file("tada.wav"), what, platform::kLargestSoundFile);
        EXPECT_FALSE(platform::playableSoundFile(file("tada.wav")));
    }
}

}  // namespace
