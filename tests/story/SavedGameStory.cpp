#include "ErrorConsole.h"
#include "StreetStory.h"

#include "core/GameManager.h"
#include "core/SaveFile.h"
#include "core/ViewPoint.h"
#include "data/Ids.h"
#include "data/Layout.h"
#include "data/Resources.h"
#include "endings/DeathScene.h"
#include "endings/Victory.h"
#include "rooms/Expo_trap.h"
#include "screens/Menu.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace
{
namespace lh = layout::house;
namespace lm = layout::menu;
using TrapState = Expo_trap::State;

const char* const openingLine = "Je dois trouver un moyen de sortir de là, pour sauver ma pauvre soeur !\n"
                                "Comment puis-je faire pour me détacher ?";

const sf::Vector2f onRope{960, 538};
const sf::Vector2f onLeftArm{1047, 610};
const sf::Vector2f onHansel{lh::hanselCentre.x, lh::hanselCentre.y};

std::string contentsOf(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void write(const fs::path& file, const std::string& bytes)
{
    std::ofstream(file, std::ios::binary) << bytes;
}

// A file as the game writes it, sealed by its checksum, whatever its lines hold.
std::string sealed(const std::string& lines)
{
    const std::string body = "# Vessane: the night left off, continued by CONTINUER on the menu.\n" + lines;
    char checksum[32];
    std::snprintf(checksum, sizeof checksum, "checksum=%08x\n", SaveFile::checksum(body));
    return body + checksum;
}
} // namespace

// A game whose place is kept in a save file of the test's own, as the player's is.
class SavedGame : public StreetStory
{
protected:
    void SetUp() override
    {
        const std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        folder = fs::weakly_canonical(fs::path(testOutputFolder()) / "saved-game" / name);
        fs::remove_all(folder);
        fs::create_directories(folder);
        saved = std::make_unique<SaveFile>(folder / "save.txt");
        GameManager::getInstance()->saveFile = saved.get();
    }
    void TearDown() override
    {
        StreetStory::TearDown();
        GameManager::getInstance()->saveFile = nullptr;
    }

    // The menu, shown from whatever screen is up and ready to be clicked.
    Menu& showMenu()
    {
        harness.showScreen(screen::menu);
        Menu& menu = harness.screenAs<Menu>();
        while (menu.isLoading())
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        harness.frame();
        return menu;
    }
    static const MenuButton* continueButton(const Menu& menu)
    {
        return menu.buttons[Menu::continueSlot].load();
    }
    // The menu shows its three buttons in their places and no CONTINUER.
    static void expectFreshMenu(const Menu& menu)
    {
        EXPECT_EQ(continueButton(menu), nullptr);
        for (int slot = 0; slot < 3; ++slot)
            EXPECT_EQ(menu.buttons[slot].load()->sprite.getPosition(), viewPoint(lm::buttonPlaces[slot]))
                << slot;
    }
    void clickButton(const MenuButton& button)
    {
        clickAt(centreOf(button.sprite.getGlobalBounds()));
        ASSERT_TRUE(harness.runUntil([&] { return dynamic_cast<Game*>(&harness.screen()) != nullptr; }, 30));
    }
    // Leaves the game for the menu and continues it there.
    void continueFromTheMenu()
    {
        Menu& menu = showMenu();
        const MenuButton* button = continueButton(menu);
        ASSERT_NE(button, nullptr) << "no CONTINUER";
        clickButton(*button);
        ASSERT_FALSE(harness.screenAs<Game>().videoPlaying) << "a game continued has no film";
    }
    int currentRoom() { return harness.screenAs<Game>().currentRoomNumber; }
    Expo_trap& trap() { return harness.roomAs<Expo_trap>(); }

    fs::path folder;
    std::unique_ptr<SaveFile> saved;
};

// Without a save the menu is as it always was; entering a room keeps the place and CONTINUER then
// stands first. JOUER over it starts a new night, film and all, and forgets the place at once;
// the good ending forgets it too, and the menu after the credits is the fresh one again.
TEST_F(SavedGame, ContinuerShowsOnlyWhileAGameIsKept)
{
    expectFreshMenu(showMenu());
    clickButton(*harness.screenAs<Menu>().buttons[MenuButton::Play].load());
    EXPECT_FALSE(fs::exists(saved->path()));
    harness.screenAs<Game>().videoPlaying = false;
    harness.frame();
    ASSERT_EQ(currentRoom(), room::trap);
    EXPECT_NE(contentsOf(saved->path()).find("\nroom=1\nbag=\narm_taken=false\nchecksum="), std::string::npos)
        << contentsOf(saved->path());

    Menu& menu = showMenu();
    const MenuButton* button = continueButton(menu);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->sprite.getTexture(), TextureManager::getTexture(resource::picture::continueButton));
    EXPECT_EQ(button->sprite.getPosition(), viewPoint(lm::buttonPlacesWithContinue[0]));
    for (int slot = 0; slot < 3; ++slot)
        EXPECT_EQ(menu.buttons[slot].load()->sprite.getPosition(),
                  viewPoint(lm::buttonPlacesWithContinue[slot + 1]));
    EXPECT_EQ(menu.hotspots().size(), 4u);

    clickButton(*menu.buttons[MenuButton::Play].load());
    EXPECT_TRUE(harness.screenAs<Game>().videoPlaying);
    EXPECT_FALSE(fs::exists(saved->path())) << "a new night forgets the place kept";
    harness.screenAs<Game>().videoPlaying = false;
    harness.frame();
    harness.goToRoom(room::cabaret);
    ASSERT_TRUE(fs::exists(saved->path()));
    harness.room().roomNumber = room::victory;
    harness.frame();
    ASSERT_TRUE(dynamic_cast<Victory*>(&harness.screen()));
    EXPECT_FALSE(fs::exists(saved->path()));
    ASSERT_TRUE(harness.runUntil([&] { return dynamic_cast<Menu*>(&harness.screen()) != nullptr; }, 60 * 90));
    EXPECT_FALSE(fs::exists(saved->path())) << "leaving the victory keeps nothing";
    expectFreshMenu(showMenu());
}

// The trap room continued as it was left, but for what showed: a line or the open bag are gone,
// nothing is in hand, and Hansel does not ask again how to get free once he is.
TEST_F(SavedGame, TheTrapRoomIsContinuedAsItWasLeft)
{
    harness.startGame();
    closeLine();
    clickAt(onLeftArm);
    ASSERT_TRUE(harness.runUntil([&] { return trap().state == TrapState::armTornOff; }, 600));
    ASSERT_TRUE(box().visible) << "the bleeding line shows as Hansel quits";

    continueFromTheMenu();
    ASSERT_EQ(currentRoom(), room::trap);
    EXPECT_EQ(trap().state, TrapState::armTornOff);
    EXPECT_FALSE(box().visible);
    EXPECT_EQ(carried(), std::vector<std::string>{"Bras"});
    EXPECT_TRUE(trap().lying.lying(item::rope)) << "the rope lies where it fell";

    // The rope on its way to the bag when the game is left is in it when it is continued.
    clickAt(sf::Vector2f{lh::fallenRope.x, lh::fallenRope.y + 40});
    ASSERT_TRUE(trap().lying.find(item::rope)->flying);
    continueFromTheMenu();
    EXPECT_EQ(carried(), (std::vector<std::string>{"Bras", "Corde"}));
    EXPECT_EQ(trap().lying.count(), 0u);

    takeInHand(item::rope);
    clickAt(onHansel);
    ASSERT_EQ(trap().state, TrapState::boundUp);
    harness.tapKey(sf::Keyboard::I);
    ASSERT_TRUE(bag().open);
    continueFromTheMenu();
    EXPECT_EQ(trap().state, TrapState::boundUp);
    EXPECT_FALSE(bag().open);
    EXPECT_FALSE(bag().holding);
    EXPECT_FALSE(box().visible);
    clickAt(onHansel);
    EXPECT_EQ(currentRoom(), room::livingRoom);
}

// Gnawing the rope has not freed Hansel yet: left then, he is still tied up, and wakes up as at
// the start of the night.
TEST_F(SavedGame, HalfwayThroughTheRopeHanselIsStillTiedUp)
{
    harness.startGame();
    closeLine();
    clickAt(onRope);
    harness.frames(30);
    ASSERT_EQ(trap().state, TrapState::gnawing);
    continueFromTheMenu();
    EXPECT_EQ(trap().state, TrapState::tiedUp);
    EXPECT_EQ(line(), openingLine);
    EXPECT_TRUE(carried().empty());
}

// Left during the film, the game continues in the first room; left during a death, where the
// death leads, with the bag the death gave.
TEST_F(SavedGame, TheFilmAndADeathAreContinuedWhereTheyLead)
{
    harness.showScreen(screen::game);
    ASSERT_TRUE(harness.screenAs<Game>().videoPlaying);
    continueFromTheMenu();
    EXPECT_EQ(currentRoom(), room::trap);
    EXPECT_EQ(trap().state, TrapState::tiedUp);

    bag().addItem(std::make_unique<A_InventoryObject>(item::arm));
    enter(room::firstCrossing);
    bag().addItem(std::make_unique<A_InventoryObject>(item::poison));
    enter(room::death);
    ASSERT_TRUE(dynamic_cast<DeathScene*>(&harness.room()));
    continueFromTheMenu();
    EXPECT_EQ(currentRoom(), room::firstCrossing);
    EXPECT_EQ(carried(), (std::vector<std::string>{"Bras", "Lampe torche", "Facture"}));
    EXPECT_TRUE(bag().armTaken);
}

// Whatever lies where the save should be, if it is no game this one can continue, is refused with
// one line naming it and kept aside as .bad; the menu is the fresh one, and nothing hangs.
TEST_F(SavedGame, ABadSaveGivesItsLineAndAFreshMenu)
{
    const std::string good = "version=1\nroom=3\nbag=2 5\narm_taken=false\n";
    std::string damaged = sealed(good);
    damaged[damaged.find("bag=2") + 4] = '3';
    std::string manyItems = "version=1\nroom=1\nbag=0";
    for (std::size_t i = 1; i <= SavedPlace::largestBag; ++i)
        manyItems += " 2";
    const struct
    {
        const char* name;
        std::string bytes;
        const char* why;
    } files[] = {
        {"damaged", damaged, "is damaged"},
        {"truncated", sealed(good).substr(0, 60), "is truncated"},
        {"empty", "", "is empty"},
        {"binary", std::string("version=1\0\x01\xff", 12), "is truncated"},
        {"of a later version", sealed("version=2\nroom=3\nbag=\narm_taken=false\n"), "later version"},
        {"without its version", sealed("room=3\nbag=\narm_taken=false\n"), "does not begin with its version"},
        {"a line that is no record", sealed("version=1\nroom 3\n"), "is damaged"},
        {"a key twice", sealed(good + "room=3\n"), "is damaged"},
        {"room 99", sealed("version=1\nroom=99\nbag=\narm_taken=false\n"), "holds room 99"},
        {"the death scene", sealed("version=1\nroom=12\nbag=\narm_taken=false\n"), "holds room 12"},
        {"a room that is no number", sealed("version=1\nroom=two\nbag=\narm_taken=false\n"),
         "holds room two"},
        {"item 40", sealed("version=1\nroom=3\nbag=2 40\narm_taken=false\n"), "item 40"},
        {"item -1", sealed("version=1\nroom=3\nbag=-1\narm_taken=false\n"), "item -1"},
        {"a bag larger than any", sealed(manyItems + "\narm_taken=false\n"), "more than any"},
        {"an arm neither taken nor not", sealed("version=1\nroom=1\nbag=\narm_taken=maybe\n"),
         "arm_taken=maybe"},
        {"no room", sealed("version=1\nbag=\narm_taken=false\n"), "lacks its room"},
        {"a state no route reaches", sealed("version=1\nroom=1\nbag=\narm_taken=false\ntrap.hansel=flying\n"),
         "trap.hansel=flying, a state no route reaches"},
        {"a state of another room", sealed(good + "trap.hansel=boundUp\n"), "where it is not kept"},
        {"a state nothing keeps", sealed(good + "dragon=asleep\n"), "nothing in the game keeps"},
    };
    const fs::path file = saved->path();
    const fs::path aside = saved->keptAside();
    const auto expectRefused = [&](const std::string& name, const std::string& why)
    {
        SCOPED_TRACE(name);
        harness.showScreen(screen::options);
        ErrorConsole errors;
        expectFreshMenu(showMenu());
        EXPECT_EQ(errors.lines(), 1) << errors.text();
        EXPECT_EQ(errors.linesNaming(file.string()), 1) << errors.text();
        EXPECT_NE(errors.text().find(why), std::string::npos) << errors.text();
        EXPECT_FALSE(fs::exists(fs::symlink_status(file))) << "kept aside";
        EXPECT_TRUE(fs::exists(fs::symlink_status(aside)));
        fs::remove_all(aside);
    };
    for (const auto& bad : files)
    {
        write(file, bad.bytes);
        expectRefused(bad.name, bad.why);
    }

    fs::create_directories(file / "inside");
    expectRefused("a folder", "is a folder");
    ASSERT_EQ(mkfifo(file.c_str(), 0600), 0);
    expectRefused("a pipe", "is not a regular file");
    {
        std::ofstream(file, std::ios::binary).close();
        fs::resize_file(file, 50u << 20);
    }
    expectRefused("50 MB", "is too large to be one");

    // And the same good file, sealed as the game seals it, is continued.
    write(file, sealed(good));
    harness.showScreen(screen::options);
    ErrorConsole errors;
    EXPECT_NE(continueButton(showMenu()), nullptr);
    EXPECT_EQ(errors.text(), "");
}
