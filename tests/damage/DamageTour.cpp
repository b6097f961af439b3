// A short scripted run of the game through the places named on the command line, for the test
// of damaged resource trees. Whatever a file holds, every place is reached and the run ends with
// "tour: end" on the error stream; a click the game could not take (a zone whose picture or
// mask is broken) is noted as "tour: blocked ..." and the tour moves the game on by itself.

#include "Harness.h"

#include "characters/CharacterManager.h"
#include "core/GameManager.h"
#include "data/Ids.h"
#include "data/Languages.h"
#include "data/Layout.h"
#include "dialogue/AnswerBox.h"
#include "dialogue/MessageBox.h"
#include "endings/DeathScene.h"
#include "endings/Victory.h"
#include "game/Game.h"
#include "items/A_InventoryObject.h"
#include "items/HitMask.h"
#include "items/Inventory.h"
#include "resources/LanguageSwitch.h"
#include "rooms/Expo_livingRoom.h"
#include "rooms/Expo_trap.h"
#include "rooms/Maison_close.h"
#include "screens/Menu.h"
#include "screens/Options.h"

#include <chrono>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace
{
namespace lh = layout::house;
namespace ls = layout::streets;
namespace lc = layout::cabaret;
using TrapState = Expo_trap::State;

// Timing rarely matters here: a twentieth of a second a frame still types one character of a
// line a frame and shows every picture of a movie.
constexpr float step = 0.05f;

// A room with nothing in it, passed through to build a room again.
constexpr int passage = room::cendrillon;
constexpr int trapRoom = room::trap;
constexpr int livingRoom = room::livingRoom;
constexpr int firstCrossing = room::firstCrossing;
constexpr int grandmothersStreet = room::grandmothersStreet;
constexpr int thirdCrossing = room::thirdCrossing;
constexpr int cabaretStreet = room::cabaret;
constexpr int deathRoom = room::death;
constexpr int victoryRoom = room::victory;

constexpr int ropeItem = item::rope;
constexpr int fluteItem = item::flute;
constexpr int sleepingPillItem = item::sleepingPill;

sf::Vector2f middleOf(ls::Spot spot, const layout::SheetRow& row)
{
    return {spot.x + row.frameWidth / 2.f, spot.y + row.frameHeight / 2.f};
}

sf::Vector2f middleOf(lc::Zone zone)
{
    return {zone.left + zone.width / 2.f, zone.top + zone.height / 2.f};
}

// The middle of the pixels a hit mask paints in one colour, as a point of the view; a mask
// that paints a ring would need better, but every zone of the house is a solid patch.
std::optional<sf::Vector2f> spotOf(const sf::Image& mask, sf::Color colour)
{
    const sf::Vector2u size = mask.getSize();
    double sumX = 0;
    double sumY = 0;
    int count = 0;
    for (unsigned y = 0; y < size.y; y += 4)
        for (unsigned x = 0; x < size.x; x += 4)
            if (mask.getPixel(x, y) == colour)
            {
                sumX += x;
                sumY += y;
                ++count;
            }
    if (count == 0)
        return std::nullopt;
    return sf::Vector2f(static_cast<float>(sumX / count * layout::viewWidth / size.x),
                        static_cast<float>(sumY / count * layout::viewHeight / size.y));
}

double secondsSinceStart()
{
    static const auto start = std::chrono::steady_clock::now();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

class Tour
{
public:
    Tour()
        : harness(step)
    {
        harness.echoConsoleAtEnd = std::getenv("DAMAGE_TOUR_CONSOLE") != nullptr;
    }

    void visit(const std::string& place)
    {
        static const std::map<std::string, void (Tour::*)()> places = {
            {"english", &Tour::english},
            {"intro", &Tour::intro},
            {"menu", &Tour::menu},
            {"options", &Tour::options},
            {"opening", &Tour::opening},
            {"opening-whole", &Tour::openingWhole},
            {"trap", &Tour::trap},
            {"living", &Tour::living},
            {"crossing", &Tour::crossing},
            {"grandmothers", &Tour::grandmothers},
            {"piper", &Tour::piper},
            {"death", &Tour::death},
            {"cabaret", &Tour::cabaret},
            {"victory", &Tour::victory},
            {"credits-whole", &Tour::creditsWhole},
        };
        const auto found = places.find(place);
        if (found == places.end())
        {
            std::cerr << "tour: no place called " << place << std::endl;
            std::exit(2);
        }
        std::cerr << "tour: " << place << " at " << secondsSinceStart() << " s, "
                  << static_cast<int>(harness.time().now().asSeconds() / step) << " frames" << std::endl;
        (this->*found->second)();
    }

private:
    // The places after it are played in English.
    void english() { LanguageSwitch::to(language::english); }

    static MessageBox& box() { return *MessageBox::getInstance(); }
    static AnswerBox& answers() { return *AnswerBox::getInstance(); }
    static Inventory& bag() { return *Inventory::getInstance(); }

    void blocked(const std::string& what) { std::cerr << "tour: blocked " << what << std::endl; }

    bool within(float seconds, const std::function<bool()>& condition)
    {
        return harness.runUntil(condition, static_cast<int>(seconds / step) + 1);
    }

    template <class T> T* screenIs() { return dynamic_cast<T*>(&harness.screen()); }
    Game* game() { return screenIs<Game>(); }
    int currentRoom() { return game() ? game()->currentRoomNumber : -1; }

    void click(sf::Vector2f point) { harness.click(point.x, point.y); }
    void clickNowhere() { harness.click(1000.f, 200.f); }

    // Clicks lines away until none shows, or notes that they would not go. A click on a line
    // still typing shows it whole, so a line takes two clicks and no waiting.
    void closeLines(const std::string& where)
    {
        for (int i = 0; i < 20 && box().visible; ++i)
            clickNowhere();
        if (box().visible)
        {
            blocked(where + ": a line would not close");
            box().visible = false;
        }
    }

    void answer(bool first, const std::string& where)
    {
        if (!answers().visible)
        {
            blocked(where + ": no question to answer");
            return;
        }
        const sf::FloatRect bounds =
            (first ? answers().firstAnswer : answers().secondAnswer).getGlobalBounds();
        click({bounds.left + bounds.width / 2.f, bounds.top + bounds.height / 2.f});
        if (answers().visible)
            blocked(where + ": the answer took no click");
    }

    // Through the bag: opens it, clicks the item, closes it.
    void takeInHand(int item, const std::string& where)
    {
        if (!bag().findItem(item))
            bag().addItem(std::make_unique<A_InventoryObject>(item));
        harness.tapKey(sf::Keyboard::I);
        click(bag().findItem(item)->sprite.getPosition());
        harness.tapKey(sf::Keyboard::I);
        if (!bag().isInHand(item))
            blocked(where + ": the item would not come in hand");
    }

    // Waits for the screen a loading task is building, on the real clock as well as the game's.
    template <class T> bool reach(float seconds)
    {
        const auto until = std::chrono::steady_clock::now() + std::chrono::duration<float>(seconds);
        while (std::chrono::steady_clock::now() < until)
        {
            harness.frame();
            T* screen = screenIs<T>();
            if (screen && !screen->isLoading())
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return false;
    }

    void intro()
    {
        harness.showScreen(screen::intro);
        harness.frames(5);
        harness.tapKey(sf::Keyboard::Space);
        if (!reach<Menu>(30.f))
            blocked("intro: the menu did not follow");
    }

    Menu* loadedMenu()
    {
        if (!screenIs<Menu>())
            harness.showScreen(screen::menu);
        if (!reach<Menu>(30.f))
        {
            blocked("menu: it did not finish loading");
            return nullptr;
        }
        return screenIs<Menu>();
    }

    void menu()
    {
        Menu* shown = loadedMenu();
        if (!shown)
            return;
        for (const auto& slot : shown->buttons)
            if (const MenuButton* button = slot.load())
            {
                const sf::FloatRect bounds = button->sprite.getGlobalBounds();
                harness.moveTo(bounds.left + bounds.width / 2.f, bounds.top + bounds.height / 2.f);
                harness.frames(2);
            }
        harness.moveTo(960.f, 1000.f);
        harness.frames(2);
    }

    // Presses the menu's button of that slot, or goes to the screen directly when it cannot.
    void pressMenuButton(int slot, int screenNumber)
    {
        Menu* shown = loadedMenu();
        const MenuButton* button = shown ? shown->buttons[slot].load() : nullptr;
        if (button)
        {
            const sf::FloatRect bounds = button->sprite.getGlobalBounds();
            click({bounds.left + bounds.width / 2.f, bounds.top + bounds.height / 2.f});
            harness.frames(3);
        }
        if (GameManager::getInstance()->currentScreenNumber != screenNumber)
        {
            blocked("menu: its button " + std::to_string(slot) + " took no click");
            harness.showScreen(screenNumber);
        }
    }

    void options()
    {
        pressMenuButton(1, 3);
        Options& screen = harness.screenAs<Options>();
        const sf::FloatRect knob = screen.musicCursor.getGlobalBounds();
        const sf::Vector2f from{knob.left + knob.width / 2.f, knob.top + knob.height / 2.f};
        harness.moveTo(from.x, from.y);
        harness.press();
        for (int i = 1; i <= 10; ++i)
        {
            harness.moveTo(from.x - 30.f * i, from.y);
            harness.frame();
        }
        harness.release();
        harness.frame();
        const sf::FloatRect back = screen.backButton->sprite.getGlobalBounds();
        click({back.left + back.width / 2.f, back.top + back.height / 2.f});
        if (!within(2.f, [&] { return screenIs<Menu>() != nullptr; }))
        {
            blocked("options: the back button took no click");
            harness.showScreen(screen::menu);
        }
    }

    // A game from the menu's play button when the menu shows, its opening video played a while.
    void startGame(float videoSeconds)
    {
        if (screenIs<Menu>())
            pressMenuButton(0, 2);
        else
            harness.showScreen(screen::game);
        within(videoSeconds, [&] { return !game()->videoPlaying; });
        game()->videoPlaying = false;
        harness.frame();
    }

    void ensureGame()
    {
        if (!game())
            startGame(0.f);
    }

    void opening() { startGame(3.f); }

    // The film from its first picture to its last: damaged or not, it ends by itself.
    void openingWhole()
    {
        if (screenIs<Menu>())
            pressMenuButton(0, 2);
        else
            harness.showScreen(screen::game);
        if (!within(30.f, [&] { return !game()->videoPlaying; }))
        {
            std::cerr << "tour: hang the opening video never ended" << std::endl;
            game()->videoPlaying = false;
        }
        harness.frame();
    }

    // Brings the game to a room built afresh, with no line, question or item in hand left over.
    void enter(int room)
    {
        ensureGame();
        if (currentRoom() == room)
            harness.goToRoom(passage);
        box().visible = false;
        answers().visible = false;
        CharacterManager::getInstance()->resetAll();
        CharacterManager::getInstance()->speakingId = 0;
        CharacterManager::getInstance()->answerPending = false;
        bag().deselectAll();
        bag().open = false;
        harness.goToRoom(room);
    }

    // Goes on in the room the place before led to, or enters it afresh.
    void arrive(int room)
    {
        ensureGame();
        if (currentRoom() != room)
            enter(room);
    }

    // Leaves the room the way the script expects, or notes the way was blocked.
    void expectRoom(int room, const std::string& where)
    {
        harness.frames(2);
        if (currentRoom() != room)
            blocked(where + ": room " + std::to_string(room) + " did not follow");
    }

    void clickMask(const sf::Image& mask, sf::Color colour, const std::string& where)
    {
        if (const std::optional<sf::Vector2f> spot = spotOf(mask, colour))
            click(*spot);
        else
            blocked(where + ": the mask has no such zone");
    }

    void trap()
    {
        // Once the arm way, once the rope way.
        arrive(trapRoom);
        Expo_trap* room = &harness.roomAs<Expo_trap>();
        closeLines("trap");
        clickMask(room->collider, maskColour(lh::armZone), "trap arm");
        if (room->state != TrapState::tearingArmOff)
            room->state = TrapState::tearingArmOff;
        within(5.f, [] { return box().visible; });
        closeLines("trap");
        harness.frames(2);
        click({lh::fallenRope.x, lh::fallenRope.y + 40.f});
        within(5.f, [] { return bag().findItem(ropeItem) != nullptr; });
        takeInHand(ropeItem, "trap");
        click({lh::hanselCentre.x, lh::hanselCentre.y});
        closeLines("trap");
        click({lh::hanselCentre.x, lh::hanselCentre.y});
        expectRoom(livingRoom, "trap arm");

        enter(trapRoom);
        room = &harness.roomAs<Expo_trap>();
        closeLines("trap");
        clickMask(room->collider, maskColour(lh::ropeZone), "trap rope");
        if (!within(5.f, [&] { return room->state == TrapState::freed; }))
            blocked("trap: the rope was not gnawed through");
        click({lh::hanselCentre.x, lh::hanselCentre.y});
        expectRoom(livingRoom, "trap rope");
    }

    void living()
    {
        arrive(livingRoom);
        Expo_livingRoom& room = harness.roomAs<Expo_livingRoom>();
        closeLines("living");
        clickMask(room.collider, maskColour(lh::flashlightZone), "living flashlight");
        closeLines("living");
        if (room.light == Expo_livingRoom::Light::dark)
        {
            blocked("living: the flashlight did not light the room");
            room.light = Expo_livingRoom::Light::lit;
        }
        harness.frames(10);
        clickMask(room.collider, maskColour(lh::receiptZone), "living receipt");
        closeLines("living");
        click({lh::receipt.x, lh::receipt.y});
        clickMask(room.collider, maskColour(lh::chestZone), "living chest");
        if (room.chest != Expo_livingRoom::Chest::closeUp)
        {
            blocked("living: the chest view did not open");
            room.chest = Expo_livingRoom::Chest::closeUp;
        }
        for (std::size_t wheel = 0; wheel < 3; ++wheel)
        {
            click({lh::wheelX[wheel], lh::arrowUpY});
            click({lh::wheelX[wheel], lh::arrowDownY});
            click({lh::wheelX[wheel], lh::arrowDownY});
        }
        click({lh::chestButton.x, lh::chestButton.y});
        closeLines("living");
        clickNowhere();
        harness.frames(10);
    }

    // The coachwoman asks, and is told no; Slayer leads on to the grandmothers.
    void crossing()
    {
        arrive(firstCrossing);
        closeLines("crossing");
        click(middleOf(ls::coachwoman, ls::coachwomanTalk));
        for (int i = 0; i < 4 && !answers().visible; ++i)
            closeLines("crossing coachwoman");
        answer(false, "crossing coachwoman");
        closeLines("crossing coachwoman");
        click(middleOf(ls::slayer, ls::slayerGrowl));
        for (int i = 0; i < 6 && !answers().visible; ++i)
            closeLines("crossing slayer");
        answer(true, "crossing slayer");
        expectRoom(grandmothersStreet, "crossing slayer");
    }

    // The grandmother who knows the way leads to the third crossing.
    void grandmothers()
    {
        arrive(grandmothersStreet);
        closeLines("grandmothers");
        click(middleOf(ls::grandmotherNormal, ls::grandmotherNormalBlink));
        closeLines("grandmothers");
        answer(true, "grandmothers");
        expectRoom(thirdCrossing, "grandmothers");
    }

    // The flute off the poster for the piper, who leads to the cabaret.
    void piper()
    {
        arrive(thirdCrossing);
        closeLines("piper");
        click({ls::poster.x + ls::posterFrameWidth / 2.f, ls::poster.y + ls::posterFrameHeight / 2.f});
        if (!within(5.f, [] { return bag().findItem(fluteItem) != nullptr; }))
            blocked("piper: the flute did not reach the bag");
        takeInHand(fluteItem, "piper");
        clickNowhere();
        for (int i = 0; i < 6 && currentRoom() == thirdCrossing; ++i)
            closeLines("piper");
        expectRoom(cabaretStreet, "piper");
    }

    // The cat leads Hansel under a car; the death scene runs to its end and wakes him up.
    void death()
    {
        enter(thirdCrossing);
        closeLines("death");
        click(middleOf(ls::cat, ls::catTalk));
        for (int i = 0; i < 4 && !answers().visible; ++i)
            closeLines("death cat");
        answer(true, "death cat");
        closeLines("death cat");
        harness.frames(2);
        if (currentRoom() != deathRoom)
        {
            blocked("death: the cat did not lead to the death scene");
            enter(firstCrossing);
            harness.room().roomNumber = deathRoom;
            harness.frame();
        }
        if (!within(60.f, [&] { return currentRoom() == firstCrossing; }))
            std::cerr << "tour: hang the death scene never ended" << std::endl;
    }

    void cabaret()
    {
        arrive(cabaretStreet);
        Maison_close& room = harness.roomAs<Maison_close>();
        click(middleOf(lc::door));
        if (room.view == Maison_close::View::street)
        {
            blocked("cabaret: the door took no click");
            return;
        }
        if (!within(30.f, [&] { return room.bar.entrance == CabaretBar::Entrance::over; }))
            blocked("cabaret: the bar's narration never ended");
        for (const layout::Point p : {lc::sleepingPill, lc::poison, lc::screwdriver, lc::glueTube})
            click({p.x, p.y});
        within(5.f, [] { return bag().findItem(sleepingPillItem) != nullptr; });
        takeInHand(sleepingPillItem, "cabaret");
        click(middleOf(lc::whisky));
        closeLines("cabaret whisky");
        if (room.bar.whiskyBear == CabaretBar::Bear::busy)
            blocked("cabaret: the whisky was not drugged");
        click(middleOf(lc::exitSign));
        if (room.view == Maison_close::View::bar)
            blocked("cabaret: the exit took no click");
        click(middleOf(lc::motorbike));
        if (answers().visible)
            answer(false, "cabaret motorbike");
        closeLines("cabaret motorbike");
        harness.frames(5);
    }

    void victory(float creditsSeconds)
    {
        ensureGame();
        harness.room().roomNumber = victoryRoom;
        harness.frames(2);
        Victory* screen = screenIs<Victory>();
        if (!screen)
        {
            blocked("victory: the victory screen did not follow");
            return;
        }
        if (!within(60.f, [&] { return screen->phase == 2; }))
            std::cerr << "tour: hang the victory text never ended" << std::endl;
        if (!within(creditsSeconds, [&] { return screenIs<Menu>() != nullptr; }) && creditsSeconds > 10.f)
            std::cerr << "tour: hang the credits never ended" << std::endl;
    }

    void victory() { victory(3.f); }
    void creditsWhole() { victory(60.f); }

    Harness harness;
};
} // namespace

int main(int argc, char** argv)
{
    secondsSinceStart();
    {
        Tour tour;
        for (int i = 1; i < argc; ++i)
            tour.visit(argv[i]);
    }
    std::cerr << "tour: end at " << secondsSinceStart() << " s" << std::endl;
    return 0;
}
