/*
 * Checks how loaders enter and leave the LoadingScreen singleton: addLoader() registers one,
 * finishLoading() marks it done, and dropFinishedLoader() removes at most one finished entry per
 * call. The tests share that one screen, so each has to leave it without loaders, or the counts of
 * the next would be off. Console output is captured meanwhile, and one test compares it word for
 * word.
 */
#include "resources/LoadingScreen.h"
#include "resources/ALoader.h"

#include <gtest/gtest.h>

#include <array>
#include <iostream>
#include <memory>
#include <sstream>
#include <thread>

namespace
{
// Captures the console for the length of a test.
class ConsoleCapture
{
public:
    ConsoleCapture()
        : previous(std::cout.rdbuf(text.rdbuf()))
    {
    }
    // Without this, std::cout would keep writing to a buffer that is destroyed together with this
    // object.
    ~ConsoleCapture() { std::cout.rdbuf(previous); }
    std::string lines() const { return text.str(); }

private:
    // Must stay declared before previous: members are initialised in declaration order, and the
    // initialiser of previous already uses this stream's buffer.
    std::ostringstream text;
    std::streambuf* previous;
};

class FakeLoader : public ALoader
{
};
} // namespace

TEST(LoadingScreen, DropsTheFirstFinishedLoaderOnePerFrame)
{
    ConsoleCapture console;
    LoadingScreen* screen = LoadingScreen::getInstance();
    std::array<FakeLoader, 3> loaders;
    for (FakeLoader& loader : loaders)
        loader.addLoader();
    EXPECT_TRUE(screen->isActive());
    EXPECT_EQ(console.lines(), "Add a loader\nAdd a loader\nAdd a loader\n");

    screen->dropFinishedLoader();
    EXPECT_EQ(screen->loaderCount(), 3u) << "nothing finished: nothing dropped";

    // The loader registered first is still working, so the screen has to look past it to find a
    // finished one.
    loaders[2].finishLoading();
    loaders[1].finishLoading();
    screen->dropFinishedLoader();
    EXPECT_EQ(screen->loaderCount(), 2u) << "two finished, one dropped per frame";
    screen->dropFinishedLoader();
    EXPECT_EQ(screen->loaderCount(), 1u);
    EXPECT_TRUE(screen->isActive()) << "the first loader still works";

    loaders[0].finishLoading();
    screen->dropFinishedLoader();
    EXPECT_EQ(screen->loaderCount(), 0u);
    EXPECT_FALSE(screen->isActive());
    screen->dropFinishedLoader();
    EXPECT_EQ(console.lines(), "Add a loader\nAdd a loader\nAdd a loader\nRemove a loader\nRemove a loader\n"
                               "Remove a loader\n");
}

// A screen switched away from before a frame dropped its finished loader: the next frames must not
// read the screen that is gone (AddressSanitizer sees it), and the loading screen ends.
TEST(LoadingScreen, ALoaderDestroyedBeforeItIsDroppedTakesItsEntryAlong)
{
    ConsoleCapture console;
    LoadingScreen* screen = LoadingScreen::getInstance();
    FakeLoader staying;
    staying.addLoader();
    {
        auto leaving = std::make_unique<FakeLoader>();
        leaving->addLoader();
        leaving->finishLoading();
    }
    // Checked before the next drop, so it is the loader's destruction itself that must have taken
    // the entry out.
    EXPECT_EQ(screen->loaderCount(), 1u);
    screen->dropFinishedLoader();
    EXPECT_EQ(screen->loaderCount(), 1u) << "the one left still works";
    staying.finishLoading();
    screen->dropFinishedLoader();
    EXPECT_FALSE(screen->isActive());
}

// What a task writes before its last step is visible once the main thread sees it finished.
TEST(LoadingScreen, TasksOnTheirOwnThreadsPublishWhatTheyWrote)
{
    ConsoleCapture console;
    LoadingScreen* screen = LoadingScreen::getInstance();
    struct Task : ALoader
    {
        // Not atomic, and read by the main thread before the join, so the read is sound only if
        // finishLoading() publishes the earlier write to the thread that sees the loader gone.
        int written = 0;
    };
    std::array<Task, 4> tasks;
    std::array<std::thread, 4> threads;
    for (std::size_t i = 0; i < tasks.size(); ++i)
    {
        // Registered on the main thread before its worker starts, so a task cannot finish before
        // it is known, and the screen is already active when the loop below begins.
        tasks[i].addLoader();
        threads[i] = std::thread(
            [&task = tasks[i], i]
            {
                task.written = static_cast<int>(i) + 1;
                task.finishLoading();
            });
    }
    int dropped = 0;
    while (screen->isActive())
    {
        const std::size_t before = screen->loaderCount();
        screen->dropFinishedLoader();
        dropped += static_cast<int>(before - screen->loaderCount());
        std::this_thread::yield();
    }
    for (std::size_t i = 0; i < tasks.size(); ++i)
    {
        EXPECT_FALSE(tasks[i].isLoading());
        EXPECT_EQ(tasks[i].written, static_cast<int>(i) + 1);
    }
    EXPECT_EQ(dropped, 4);
    // Joined only after the checks: a join synchronises the threads by itself and would hide a
    // finishLoading() that fails to publish the writes.
    for (std::thread& thread : threads)
        thread.join();
}
