#include "ManualTimeSource.h"

#include "characters/Animation.h"

#include <gtest/gtest.h>

// The dancer's sheet: twelve frames of 320 x 391, a tenth of a second each.
TEST(Animation, StepsOneFrameAnUpdateAfterItsDurationAndWraps)
{
    auto manual = std::make_unique<ManualTimeSource>();
    ManualTimeSource& clock = *manual;
    TimeSource::install(std::move(manual));
    sf::Texture sheet;
    Animation dance(sheet, 320, 391, 0.1f, 12, {860.f, 141.f}, {0.f, 0.f});
    EXPECT_EQ(dance.sprite.getTextureRect(), sf::IntRect(0, 0, 320, 391));
    EXPECT_EQ(dance.getPosition(), sf::Vector2f(860.f, 141.f));

    clock.advance(sf::seconds(0.1f));
    dance.update();
    EXPECT_EQ(dance.frame, 0) << "a frame lasts more than its duration";

    // However long the clock ran, one update moves one frame.
    clock.advance(sf::seconds(5.f));
    dance.update();
    dance.update();
    EXPECT_EQ(dance.frame, 1);
    EXPECT_EQ(dance.sprite.getTextureRect(), sf::IntRect(320, 0, 320, 391));

    for (int i = 0; i < 11; ++i)
    {
        clock.advance(sf::seconds(0.11f));
        dance.update();
    }
    EXPECT_EQ(dance.frame, 0) << "the row starts over after its last frame";
    EXPECT_EQ(dance.sprite.getTextureRect(), sf::IntRect(0, 0, 320, 391));
}
