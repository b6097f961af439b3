/*
 * Follows the left button through the latch: a press is fresh until it is latched, and stays
 * latched until update() sees the button up. A press or release reaches the latch only after
 * takeInput().
 */
#include "Harness.h"

#include "core/MgnController.h"

#include <gtest/gtest.h>

TEST(InputLatch, FreshUntilLatchedThenReleasedWhenSeenUp)
{
    Harness harness;
    MgnController* latches = MgnController::getInstance();
    harness.press();
    harness.takeInput();
    EXPECT_TRUE(latches->freshLeftClick());
    latches->update();
    // A press nobody latched stays fresh while held.
    EXPECT_TRUE(latches->freshLeftClick());
    latches->latchLeftClick();
    EXPECT_FALSE(latches->freshLeftClick());
    latches->update();
    EXPECT_FALSE(latches->freshLeftClick()) << "held: the latch stays";
    harness.release();
    harness.takeInput();
    // This update, run while the button is up, is what ends the latch.
    latches->update();
    harness.press();
    harness.takeInput();
    EXPECT_TRUE(latches->freshLeftClick()) << "released and pressed again: fresh again";
}
