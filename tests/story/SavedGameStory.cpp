#include "ErrorConsole.h"
#include "KeptPlace.h"
#include "WholeGameStory.h"

#include "characters/Talker.h"
#include "core/SaveFile.h"
#include "core/ViewPoint.h"
#include "data/Ids.h"
#include "data/Layout.h"
#include "data/Resources.h"
#include "resources/ResourcePath.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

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
class SavedGame : public WholeGame
{
protected:
    Menu& showMenu() { return kept.showMenu(); }
    static const MenuButton* continueButton(const Menu& menu) { return KeptPlace::continueButton(menu); }
    // The menu shows its three buttons in their places and no CONTINUER.
    static void expectFreshMenu(const Menu& menu)
    {
        EXPECT_EQ(continueButton(menu), nullptr);
        for (int slot = 0; slot < 3; ++slot)
            EXPECT_EQ(menu.buttons[slot].load()->sprite.getPosition(), viewPoint(lm::buttonPlaces[slot]))
                << slot;
    }
    void clickButton(const MenuButton& button) { kept.clickButton(button); }
    void continueFromTheMenu() { kept.continueFromTheMenu(); }
    Expo_trap& trap() { return harness.roomAs<Expo_trap>(); }

    KeptPlace kept{harness, true};
    SaveFile* saved = &kept.file();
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

// The living room continued as it was left: lit, the flashlight in the bag even while it was still
// flying there, what was found lying where it was found, the chest's close-up closed, the lines
// not shown again, and Hansel's word that he is ready not said twice.
TEST_F(SavedGame, TheLivingRoomIsContinuedAsItWasLeft)
{
    using Living = Expo_livingRoom;
    harness.startGame();
    escapeTheTrap(false);
    Living* living = &harness.roomAs<Living>();
    closeLine();
    clickMask(living->collider, maskColour(lh::flashlightZone));
    ASSERT_TRUE(box().visible);
    continueFromTheMenu();
    living = &harness.roomAs<Living>();
    EXPECT_EQ(living->light, Living::Light::lit);
    EXPECT_FALSE(box().visible) << "neither the opening line nor the flashlight's";
    EXPECT_EQ(carried(), std::vector<std::string>{"Lampe torche"});

    clickMask(living->collider, maskColour(lh::receiptZone));
    ASSERT_TRUE(box().visible);
    continueFromTheMenu();
    living = &harness.roomAs<Living>();
    EXPECT_EQ(living->receipt, Living::Receipt::found);
    EXPECT_TRUE(living->lying.lying(item::receipt));
    clickAt(lh::receipt.x, lh::receipt.y);
    waitForItem(item::receipt);
    // Once the paper is in the bag, the light shows the floor bare where it lay, as when it was found.
    {
        sf::Image bare;
        ASSERT_TRUE(bare.loadFromFile(
            ResourcePath::resolve(resource::find(resource::picture::livingRoomWithoutReceipt)->path)));
        harness.moveTo(lh::receipt.x, lh::receipt.y);
        harness.frame();
        const sf::Image seen = harness.capture();
        int notBare = 0;
        // Left of the pointer, clear of the cursor drawn from its tip.
        for (unsigned y = 625; y < 675; ++y)
            for (unsigned x = 450; x < 496; ++x)
            {
                const sf::Color a = seen.getPixel(x, y), b = bare.getPixel(x, y);
                notBare += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 6;
            }
        EXPECT_EQ(notBare, 0);
    }

    clickMask(living->collider, maskColour(lh::chestZone));
    ASSERT_EQ(living->chest, Living::Chest::closeUp);
    continueFromTheMenu();
    living = &harness.roomAs<Living>();
    EXPECT_EQ(living->chest, Living::Chest::locked);
    EXPECT_EQ(living->lying.count(), 0u) << "the receipt is in the bag, not on the floor";

    // The chest opened, its key left lying and the line about it showing.
    clickMask(living->collider, maskColour(lh::chestZone));
    living->digits = Living::chestCode;
    clickAt(wholeGame::middleOf(living->chestButton));
    ASSERT_EQ(living->chest, Living::Chest::opened);
    continueFromTheMenu();
    living = &harness.roomAs<Living>();
    EXPECT_EQ(living->chest, Living::Chest::opened);
    EXPECT_TRUE(living->lying.lying(item::key));
    EXPECT_FALSE(box().visible);
    clickAt(lh::chestKey.x, lh::chestKey.y);
    waitForItem(item::key);
    harness.frame();
    ASSERT_EQ(living->departure, Living::Departure::announced);
    continueFromTheMenu();
    living = &harness.roomAs<Living>();
    harness.frames(3);
    EXPECT_FALSE(box().visible) << "ready, said once";
    EXPECT_EQ(carried(), (std::vector<std::string>{"Lampe torche", "Facture", "Clé"}));
    takeInHand(item::key);
    clickMask(living->collider, maskColour(lh::doorZone));
    EXPECT_EQ(currentRoom(), room::firstCrossing);
}

// The first crossing: a question left open is not shown again, but the offer stands and a click
// on her puts it at once; a talk left halfway begins again; a ride accepted is a death on its way,
// continued where the death leads.
TEST_F(SavedGame, TheStreetsKeepWhoWasTalkedTo)
{
    harness.startGame();
    enter(room::firstCrossing);
    closeLine();
    clickOn(character(speaker::coachwoman));
    for (int i = 0; i < 4; ++i)
        closeLine();
    ASSERT_TRUE(answers().visible);
    continueFromTheMenu();
    EXPECT_FALSE(answers().visible);
    EXPECT_FALSE(cast().answerPending);
    closeLine();
    clickOn(character(speaker::slayer));
    closeLine();
    ASSERT_EQ(characterAs<Talker>(speaker::slayer).standing(), Talker::Standing::strangers);
    ASSERT_TRUE(box().visible) << "Slayer's growl";
    continueFromTheMenu();
    closeLine();
    clickOn(character(speaker::slayer));
    EXPECT_EQ(line(), "Bonsoir Monsieur !") << "Slayer is greeted again";
    for (int i = 0; i < 5; ++i)
        closeLine();
    clickAnswer(false);
    clickOn(character(speaker::coachwoman));
    EXPECT_TRUE(answers().visible) << "her offer stands";
    clickAnswer(true);
    ASSERT_TRUE(box().visible) << "on the way to the carriage";
    bag().addItem(std::make_unique<A_InventoryObject>(item::poison));
    continueFromTheMenu();
    expectWokenAtTheFirstCrossing(false);
    EXPECT_EQ(characterAs<Talker>(speaker::coachwoman).standing(), Talker::Standing::strangers);

    // The grandmothers: their opening over, they listen at once; left during it, it starts again.
    enter(room::grandmothersStreet);
    auto* street = &harness.roomAs<Petit_chaperon_rouge>();
    closeLine();
    ASSERT_EQ(street->opening, Petit_chaperon_rouge::Opening::chorusGreets);
    continueFromTheMenu();
    street = &harness.roomAs<Petit_chaperon_rouge>();
    EXPECT_EQ(street->opening, Petit_chaperon_rouge::Opening::hanselGreets);
    EXPECT_EQ(line(), "Bonsoir mesdames !");
    while (box().visible)
        closeLine();
    ASSERT_EQ(street->opening, Petit_chaperon_rouge::Opening::over);
    continueFromTheMenu();
    street = &harness.roomAs<Petit_chaperon_rouge>();
    EXPECT_EQ(street->opening, Petit_chaperon_rouge::Opening::over);
    EXPECT_FALSE(box().visible);
    EXPECT_EQ(street->hotspots().size(), 4u);

    // The third crossing: the poster torn while the flute flies, the cat's question left open, and
    // the flute given, whose thanks lead to the cabaret.
    enter(room::thirdCrossing);
    clickAt(850.f, 500.f);
    ASSERT_EQ(harness.roomAs<Intersection_3>().poster, Intersection_3::Poster::torn);
    clickOn(character(speaker::cat));
    closeLine();
    closeLine();
    ASSERT_TRUE(answers().visible);
    continueFromTheMenu();
    EXPECT_EQ(harness.roomAs<Intersection_3>().poster, Intersection_3::Poster::torn);
    EXPECT_TRUE(bag().findItem(item::flute));
    EXPECT_FALSE(answers().visible);
    clickOn(character(speaker::cat));
    EXPECT_TRUE(answers().visible) << "the cat offers at once";
    clickAnswer(false);
    takeInHand(item::flute);
    clickBeside();
    ASSERT_EQ(line(), translated(text::piper::thanks));
    continueFromTheMenu();
    EXPECT_EQ(currentRoom(), room::cabaret);
    EXPECT_FALSE(bag().findItem(item::flute));
}

// The cabaret continued in the bar it was left in, with its music: the bears put out, what was
// picked up in the bag and lying no more, the glue off its shelf, and neither the bag nor the
// item in hand; a rescue begun starts again, Grethel freed stays freed and, seated, stays on
// the motorbike; a question about it is gone; the shout of a bear is a death on its way.
TEST_F(SavedGame, TheCabaretIsContinuedAsItWasLeft)
{
    harness.startGame();
    bag().addItem(std::make_unique<A_InventoryObject>(item::arm));
    enter(room::cabaret);
    CabaretPlayer player(harness);
    player.enterBar();
    clickAt(sf::Vector2f{layout::cabaret::sleepingPill.x, layout::cabaret::sleepingPill.y});
    clickAt(CabaretPlayer::centreOf(player.cabaret().bar.glueSprite.getGlobalBounds()));
    waitForItem(item::glue);
    waitForItem(item::sleepingPill);
    player.select(item::sleepingPill);
    player.clickZone(layout::cabaret::whisky);
    clickAt(sf::Vector2f{layout::cabaret::poison.x, layout::cabaret::poison.y});
    ASSERT_TRUE(player.cabaret().bar.lying.find(item::poison)->flying);
    player.select(item::glue);
    harness.tapKey(sf::Keyboard::I);
    ASSERT_TRUE(bag().open);
    continueFromTheMenu();
    Maison_close* cabaret = &player.cabaret();
    EXPECT_EQ(cabaret->view, Maison_close::View::bar);
    EXPECT_EQ(cabaret->bar.entrance, CabaretBar::Entrance::over);
    EXPECT_EQ(SoundManager::getMusic(resource::music::bar)->getStatus(), sf::Music::Playing);
    EXPECT_NE(SoundManager::getMusic(resource::music::street)->getStatus(), sf::Music::Playing);
    EXPECT_EQ(cabaret->bar.whiskyBear, CabaretBar::Bear::out);
    EXPECT_EQ(cabaret->bar.glue(), CabaretBar::Glue::taken);
    EXPECT_EQ(carried(), (std::vector<std::string>{"Bras", "Super Glue", "Poison"}));
    for (const int gone : {item::sleepingPill, item::glue, item::poison})
        EXPECT_FALSE(cabaret->bar.lying.lying(gone)) << gone;
    EXPECT_TRUE(cabaret->bar.lying.lying(item::screwdriver));
    EXPECT_FALSE(bag().open);
    EXPECT_FALSE(bag().holding);

    player.putBearsOut();
    player.clickZone(layout::cabaret::grethel);
    ASSERT_TRUE(answers().visible);
    continueFromTheMenu();
    cabaret = &player.cabaret();
    EXPECT_TRUE(cabaret->bar.bearsOut());
    EXPECT_EQ(cabaret->bar.rescueStep, CabaretBar::RescueStep::none);
    EXPECT_FALSE(answers().visible);
    player.freeGrethel();
    player.takeKey();
    continueFromTheMenu();
    cabaret = &player.cabaret();
    EXPECT_EQ(cabaret->bar.rescueStep, CabaretBar::RescueStep::freed);
    EXPECT_FALSE(cabaret->bar.lying.lying(item::motorbikeKey));
    player.leaveBar();
    player.select(item::grethel);
    player.askMotorbike();
    player.clickFirstAnswer();
    ASSERT_EQ(cabaret->street.pillion, CabaretStreet::Pillion::grethel);
    player.askMotorbike();
    continueFromTheMenu();
    cabaret = &player.cabaret();
    EXPECT_EQ(cabaret->view, Maison_close::View::street);
    EXPECT_EQ(cabaret->street.pillion, CabaretStreet::Pillion::grethel);
    EXPECT_EQ(cabaret->street.motorbikeState, CabaretStreet::MotorbikeState::idle);
    EXPECT_FALSE(answers().visible);
    EXPECT_FALSE(bag().findItem(item::grethel));
    player.glueArm();
    player.select(item::motorbikeKey);
    player.askMotorbike();
    player.clickFirstAnswer();
    EXPECT_TRUE(showsTheVictory());
}

TEST_F(SavedGame, ABearsShoutIsADeathOnItsWay)
{
    harness.startGame();
    enter(room::cabaret);
    CabaretPlayer player(harness);
    player.enterBar();
    player.clickZone(layout::cabaret::grethel);
    ASSERT_TRUE(box().visible);
    continueFromTheMenu();
    expectWokenAtTheFirstCrossing(false);
}

// Whatever lies where the save should be, if it is no game this one can continue, is refused with
// one line naming it and kept aside as .bad; the menu is the fresh one, and nothing hangs.
TEST_F(SavedGame, ABadSaveGivesItsLineAndAFreshMenu)
{
    const std::string good = "version=1\nroom=3\nbag=2 5\narm_taken=false\n";
    std::string damaged = sealed(good);
    damaged[damaged.find("bag=2") + 4] = '3';
    const std::string cabaret = "version=1\nroom=10\nbag=2 5\narm_taken=false\n";
    const std::string bearsOut = "cabaret.bar.chair=out\ncabaret.bar.soup=out\ncabaret.bar.whisky=out\n";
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
        {"a talk kept in another street",
         sealed("version=1\nroom=6\nbag=2 5\narm_taken=false\ncoachwoman=offered\n"), "where it is not kept"},
        {"a bear neither busy nor out", sealed(cabaret + "cabaret.bar.whisky=asleep\n"),
         "a state no route reaches"},
        {"the arm torn off and still on",
         sealed("version=1\nroom=1\nbag=\narm_taken=false\ntrap.hansel=boundUp\n"),
         "without the arm torn off"},
        {"the poster torn and the flute nowhere",
         sealed("version=1\nroom=7\nbag=2 5\narm_taken=false\nthird_crossing.poster=torn\n"),
         "without the flute"},
        {"the glue taken and nowhere", sealed(cabaret + "cabaret.bar.glue=taken\n"), "without the glue"},
        {"Grethel freed and nowhere", sealed(cabaret + bearsOut + "cabaret.bar.rescue=freed\n"),
         "Grethel in the bag"},
        {"Grethel freed from busy bears",
         sealed("version=1\nroom=10\nbag=2 5 10\narm_taken=false\ncabaret.bar.rescue=freed\n"),
         "the bears out"},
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

    // And good files, sealed as the game seals them, are continued.
    for (const std::string& lines :
         {good, "version=1\nroom=10\nbag=2 5 7\narm_taken=true\ncabaret.bar.entrance=over\n" + bearsOut +
                    "cabaret.bar.rescue=freed\ncabaret.street.pillion=grethel\ncabaret.view=bar\n"})
    {
        write(file, sealed(lines));
        harness.showScreen(screen::options);
        ErrorConsole errors;
        EXPECT_NE(continueButton(showMenu()), nullptr) << lines;
        EXPECT_EQ(errors.text(), "");
    }
}
