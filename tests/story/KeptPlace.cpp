/*
 * Gives the running test a save file of its own, lends it to GameManager while the object lives,
 * and clicks through the menu to the game kept there.
 */
#include "KeptPlace.h"

#include "core/GameManager.h"
#include "game/Game.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <thread>

namespace fs = std::filesystem;

KeptPlace::KeptPlace(Harness& harness, bool fresh)
    : harness(harness)
{
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(test->test_suite_name()) + "." + test->name();
    // Parameterised tests have slashes in their names, which would otherwise nest folders.
    std::replace(name.begin(), name.end(), '/', '_');
    const fs::path folder = fs::weakly_canonical(fs::path(testOutputFolder()) / "kept-place" / name);
    if (fresh)
        fs::remove_all(folder);
    fs::create_directories(folder);
    saved = std::make_unique<SaveFile>(folder / "save.txt");
    GameManager::getInstance()->saveFile = saved.get();
}

KeptPlace::~KeptPlace()
{
    // Runs before the member saved is destroyed, so the manager is not left pointing at a freed
    // file.
    GameManager::getInstance()->saveFile = nullptr;
}

Menu& KeptPlace::showMenu()
{
    harness.showScreen(screen::menu);
    Menu& menu = harness.screenAs<Menu>();
    // Loading runs on a real thread, so the wait is in real time, not in frames.
    while (menu.isLoading())
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    harness.frame();
    return menu;
}

void KeptPlace::clickButton(const MenuButton& button)
{
    const sf::FloatRect bounds = button.sprite.getGlobalBounds();
    harness.click(bounds.left + bounds.width / 2.f, bounds.top + bounds.height / 2.f);
    ASSERT_TRUE(harness.runUntil([&] { return dynamic_cast<Game*>(&harness.screen()) != nullptr; }, 30));
}

void KeptPlace::continueFromTheMenu()
{
    const MenuButton* button = continueButton(showMenu());
    // A null slot returns here, before the button is dereferenced.
    ASSERT_NE(button, nullptr) << "no CONTINUER";
    clickButton(*button);
    ASSERT_FALSE(harness.screenAs<Game>().videoPlaying) << "a game continued has no film";
}
