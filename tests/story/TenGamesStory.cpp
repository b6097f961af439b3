#include "FreshProcess.h"
#include "Harness.h"

#include "data/Ids.h"
#include "endings/Victory.h"
#include "game/Game.h"
#include "resources/SoundManager.h"
#include "screens/Menu.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <malloc.h>
#include <unistd.h>

namespace
{
// Resident memory of this process, in bytes, once the C library has handed back the free
// memory it keeps, so that what is counted is what the game holds.
long residentBytes()
{
    malloc_trim(0);
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return resident * sysconf(_SC_PAGESIZE);
}

template <class Screen> bool showing(const Harness& harness)
{
    return dynamic_cast<Screen*>(&harness.screen()) != nullptr;
}

// The menu shown, once its task has loaded what it shows and started its music, which a busy
// machine takes a while to do.
Menu& loadedMenu(const Harness& harness)
{
    auto& menu = harness.screenAs<Menu>();
    waitForLoading(menu);
    return menu;
}

// From the menu: "JOUER", the house, the cabaret, the good ending, the credits, the menu again.
void playOneGame(Harness& harness)
{
    auto& menu = loadedMenu(harness);
    harness.frame();
    const sf::FloatRect play = menu.buttons[0].load()->sprite.getGlobalBounds();
    harness.click(play.left + play.width / 2.f, play.top + play.height / 2.f);
    ASSERT_TRUE(harness.runUntil([&] { return showing<Game>(harness); }, 10));
    harness.screenAs<Game>().videoPlaying = false;
    harness.frame();
    harness.goToRoom(room::livingRoom);
    harness.goToRoom(room::cabaret);
    harness.room().roomNumber = room::victory;
    harness.frame();
    ASSERT_TRUE(showing<Victory>(harness));
    ASSERT_TRUE(harness.runUntil([&] { return showing<Menu>(harness); }, 5000));
}
} // namespace

// Ten games in a row leave memory where the first left it, and only the menu's music playing.
TEST(TenGames, MemoryStaysAndNoMusicIsLeftPlaying)
{
    if (!inProcessOfItsOwn())
        return;
    // Mesa's software renderer hands the drawing to its own threads in scenes, adds scenes whenever
    // those threads fall behind (on a busy machine) and keeps them until the window closes: some
    // 40 MB that say nothing about the game. Drawing on the game's thread, it needs only one.
    setenv("LP_NUM_THREADS", "0", 1);
    Harness harness(0.1f);
    harness.echoConsoleAtEnd = false;
    harness.showScreen(screen::menu);
    playOneGame(harness);
    [[maybe_unused]] const long afterFirst = residentBytes();
    for (int game = 2; game <= 10; ++game)
        playOneGame(harness);
    [[maybe_unused]] const long afterTenth = residentBytes();
    loadedMenu(harness);
    // AddressSanitizer's allocator keeps freed blocks aside for a while and does not follow the
    // game's memory policy: there the memory says nothing about the game.
#ifndef __SANITIZE_ADDRESS__
    EXPECT_LT(afterTenth, afterFirst * 105 / 100)
        << "after the first game " << afterFirst / 1024 << " KiB, after "
        << "the tenth " << afterTenth / 1024 << " KiB";
#endif

    for (const resource::Key& key : {resource::music::house, resource::music::street, resource::music::bar})
        EXPECT_EQ(SoundManager::getMusic(key)->getStatus(), sf::SoundSource::Stopped) << key.name;
    EXPECT_EQ(SoundManager::getMusic(resource::music::menu)->getStatus(), sf::SoundSource::Playing);
    EXPECT_EQ(SoundManager::musics(resource::Catalogue::gameMusics)->size(), 3u)
        << "one copy of each music, whatever the games";
}
