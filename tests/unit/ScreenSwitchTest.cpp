/*
 * Checks three things that last beyond a single step: the screen number a screen writes to ask for
 * a switch, the time from which the frame delta is measured, and the latch on a held key. Each
 * test builds its own Harness, which supplies the clock, the keys and the frames, and then looks
 * at the managers the game itself uses.
 */
#include "Harness.h"

#include "core/FrameTimeManager.h"
#include "core/GameManager.h"
#include "core/MgnController.h"
#include "data/Ids.h"
#include "screens/Options.h"

#include <gtest/gtest.h>

TEST(ScreenSwitch, OnlyTheLastNumberWrittenBeforeTheSwitchCounts)
{
    Harness harness;
    harness.showScreen(screen::options);
    Options* first = &harness.screenAs<Options>();
    // Its own number: no switch. Two writes: the last one counts, here its own again.
    first->screenNumber = screen::options;
    harness.frame();
    first->screenNumber = screen::menu;
    first->screenNumber = screen::options;
    harness.frame();
    // The very same object must still be on show, not just another Options screen.
    EXPECT_EQ(&harness.screen(), first);
    EXPECT_EQ(GameManager::getInstance()->currentScreenNumber, screen::options);
}

TEST(ScreenSwitch, FirstFrameDeltaIsTheTimeSinceStartThenTheFrameTime)
{
    Harness harness;
    harness.time().advance(sf::milliseconds(250));
    FrameTimeManager::beginFrame();
    EXPECT_FLOAT_EQ(FrameTimeManager::getDeltaTime(), 0.25f)
        << "previous time is 0 before the first frame ends";
    FrameTimeManager::endFrame();
    harness.time().advance(sf::milliseconds(16));
    FrameTimeManager::beginFrame();
    // The delta runs from the time endFrame kept, 0.25 s, to 0.266 s. Measured from the start it
    // would be 0.266.
    EXPECT_FLOAT_EQ(FrameTimeManager::getDeltaTime(), 0.016f);
    EXPECT_FLOAT_EQ(FrameTimeManager::getDeltaTime(), FrameTimeManager::deltaTime)
        << "each call the same value";
}

TEST(ScreenSwitch, AKeyHeldAcrossASwitchStaysLatched)
{
    Harness harness;
    harness.showScreen(screen::options);
    MgnController* latches = MgnController::getInstance();
    harness.holdKey(sf::Keyboard::I);
    latches->latch(sf::Keyboard::I);
    harness.showScreen(screen::menu);
    harness.frames(3);
    EXPECT_FALSE(latches->isFresh(sf::Keyboard::I));
    harness.releaseKey(sf::Keyboard::I);
    // A frame has to see the key up before it goes down again, or the two presses would look like
    // one long hold.
    harness.frame();
    harness.holdKey(sf::Keyboard::I);
    harness.takeInput();
    EXPECT_TRUE(latches->isFresh(sf::Keyboard::I));
}
