#include "Harness.h"

#include "characters/CharacterManager.h"
#include "core/GameManager.h"
#include "core/Language.h"
#include "core/MgnController.h"
#include "core/Settings.h"
#include "core/ViewPoint.h"
#include "core/ZoneOutline.h"
#include "data/Guide.h"
#include "data/Ids.h"
#include "data/Items.h"
#include "data/Layout.h"
#include "data/Lines.h"
#include "dialogue/AnswerBox.h"
#include "dialogue/MessageBox.h"
#include "dialogue/Narrator.h"
#include "dialogue/TextManager.h"
#include "endings/Victory.h"
#include "game/Game.h"
#include "game/HUD.h"
#include "items/Inventory.h"
#include "resources/SoundManager.h"
#include "rooms/Expo_livingRoom.h"
#include "rooms/Expo_trap.h"
#include "rooms/Maison_close.h"
#include "screens/Menu.h"
#include "screens/Options.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace
{
namespace lh = layout::house;
namespace cabaret = layout::cabaret;

const sf::Color gold = viewColour(layout::frame::brass);

sf::Vector2f centreOf(const sf::FloatRect& r)
{
    return {r.left + r.width / 2.f, r.top + r.height / 2.f};
}

sf::FloatRect rectOf(cabaret::Zone zone)
{
    return {zone.left, zone.top, zone.width, zone.height};
}

MessageBox& box()
{
    return *MessageBox::getInstance();
}

AnswerBox& answers()
{
    return *AnswerBox::getInstance();
}

Inventory& bag()
{
    return *Inventory::getInstance();
}

// The game played from the keyboard alone, as a player who sees the outlines plays it: Tab shows
// what can be clicked, the arrows move the light from one outline to the next, Enter clicks. By
// ear, with reading aloud on, each arrow is heard to say the name of the outline it lights.
class KeyboardPlayer
{
public:
    explicit KeyboardPlayer(Harness& h, bool listening = false)
        : harness(h)
        , byEar(listening)
    {
        Narrator::getInstance()->setReadingAloud(byEar);
    }

    // What the guide said since the last sentence expected.
    void listen()
    {
        for (std::string& sentence : Narrator::getInstance()->takeGuided())
            heard.push_back(std::move(sentence));
    }
    // By ear, the guide said this since the last sentence expected; what it said before is
    // forgotten.
    void expectHeard(const std::string& sentence)
    {
        if (!byEar)
            return;
        listen();
        const auto said = std::find(heard.begin(), heard.end(), sentence);
        EXPECT_NE(said, heard.end()) << "the guide did not say \"" << sentence << "\"";
        heard.erase(heard.begin(), said == heard.end() ? heard.end() : said + 1);
    }

    static HotspotGuide& guide() { return GameManager::getInstance()->hotspotGuide; }
    Hotspots shown() const { return harness.screen().hotspots(); }
    std::optional<Hotspot> chosen() const { return guide().chosen(harness.screen()); }

    // The outline the player looks for: the smallest one around the point.
    std::optional<Hotspot> outlineAround(sf::Vector2f point) const
    {
        std::optional<Hotspot> found;
        for (const Hotspot& hotspot : shown())
            if (hotspot.bounds.contains(point) && (!found || hotspot.bounds.width * hotspot.bounds.height <
                                                                 found->bounds.width * found->bounds.height))
                found = hotspot;
        return found;
    }

    // Arrows towards the outline around the point until it is the one lit: the way straight there
    // first, the other axis when that way leads nowhere new; from a slider, whose own Left and
    // Right move it, up or down only.
    void choose(sf::Vector2f point)
    {
        const std::optional<Hotspot> target = outlineAround(point);
        ASSERT_TRUE(target) << "nothing to click around " << point.x << ", " << point.y;
        std::vector<sf::Vector2f> seen;
        for (int presses = 0; presses < 40;)
        {
            const std::optional<Hotspot> now = chosen();
            ASSERT_TRUE(now) << "the outlines are shown with something lit";
            if (now->point == target->point)
                return;
            seen.push_back(now->point);
            const sf::Vector2f way = target->point - now->point;
            const sf::Keyboard::Key horizontal = way.x < 0 ? sf::Keyboard::Left : sf::Keyboard::Right;
            const sf::Keyboard::Key vertical = way.y < 0 ? sf::Keyboard::Up : sf::Keyboard::Down;
            const bool acrossFirst = std::abs(way.x) >= std::abs(way.y);
            for (const sf::Keyboard::Key arrow :
                 {acrossFirst ? horizontal : vertical, acrossFirst ? vertical : horizontal})
            {
                if (now->slider && arrow == horizontal)
                    continue;
                harness.tapKey(arrow);
                ++presses;
                if (byEar && !chosen()->name.empty())
                {
                    listen();
                    ASSERT_FALSE(heard.empty());
                    EXPECT_EQ(heard.back(), chosen()->name) << "each arrow says the name of what it lights";
                }
                const sf::Vector2f reached = chosen()->point;
                if (reached == target->point || std::find(seen.begin(), seen.end(), reached) == seen.end())
                    break;
            }
        }
        FAIL() << "the arrows never reach the outline around " << point.x << ", " << point.y;
    }

    // Enter on the lit outline: the click lands in the frame after, and is let go in the next.
    void enter()
    {
        harness.tapKey(sf::Keyboard::Enter);
        harness.frame();
    }

    // By ear, what Enter is about to click has been heard: when no arrow led to it, Tab let go and
    // held again says the name of the outline it lights first.
    void hearChosen()
    {
        const std::optional<Hotspot> now = chosen();
        if (!byEar || !now || now->name.empty())
            return;
        listen();
        if (heard.empty() || heard.back() != now->name)
        {
            harness.releaseKey(sf::Keyboard::Tab);
            harness.frame();
            harness.holdKey(sf::Keyboard::Tab);
            harness.frame();
            listen();
        }
        ASSERT_FALSE(heard.empty());
        EXPECT_EQ(heard.back(), now->name) << "heard before it is clicked";
    }

    void click(sf::Vector2f point)
    {
        choose(point);
        hearChosen();
        enter();
    }
    void click(const sf::FloatRect& bounds) { click(centreOf(bounds)); }
    void click(const sf::Sprite& sprite) { click(sprite.getGlobalBounds()); }
    void click(const ZoneOutline& zone) { click(zone.inside); }

    // Reads each line to its end and clicks it away, until no line shows.
    void readLines(int most = 20)
    {
        for (int i = 0; i < most && box().visible; ++i)
        {
            ASSERT_TRUE(harness.runUntil([] { return box().isLineComplete(); }, 3000));
            click(box().box);
        }
        ASSERT_FALSE(box().visible);
    }

    void answer(bool first)
    {
        click((first ? answers().firstAnswer : answers().secondAnswer).getGlobalBounds());
    }

    void waitForItem(int item)
    {
        ASSERT_TRUE(harness.runUntil([=] { return bag().findItem(item) != nullptr; }, 600))
            << "item " << item;
    }

    void openBag() { click(HUD::getInstance()->inventoryButton->sprite); }

    // The bag opened, the item taken in hand, the bag closed by its plate.
    void takeInHand(int item)
    {
        openBag();
        ASSERT_TRUE(bag().open);
        click(bag().findItem(item)->sprite);
        click(bag().returnZone.getGlobalBounds());
        ASSERT_FALSE(bag().open);
        ASSERT_TRUE(bag().isInHand(item));
    }

    void screenshot(const std::string& name) { harness.screenshot("hotspots-" + name); }

    Harness& harness;
    const bool byEar;
    std::vector<std::string> heard;
};

int roomShown(Harness& harness)
{
    return harness.screenAs<Game>().currentRoomNumber;
}

template <class Screen> bool showing(Harness& harness)
{
    return dynamic_cast<Screen*>(&harness.screen()) != nullptr;
}

// The menu's task loads on a real thread: the game's clock waits for it.
void waitForMenu(Harness& harness)
{
    ASSERT_TRUE(harness.runUntil([&] { return showing<Menu>(harness); }, 600));
    waitForLoading(harness.screenAs<Menu>());
    harness.frame();
}

// A menu's task starts the menu's music on a thread of its own: it has finished before the musics
// are stopped, since SFML's music is not to be played on one thread and stopped on another at once.
void stopMusics(Harness& harness)
{
    if (showing<Menu>(harness))
        waitForLoading(harness.screenAs<Menu>());
    for (const resource::Catalogue catalogue :
         {resource::Catalogue::gameMusics, resource::Catalogue::menuMusics})
        for (const auto& [key, music] : *SoundManager::musics(catalogue))
            if (music)
                music->stop();
}

void expectEachLookDrewOnePicture(const Harness& harness)
{
    std::string faults;
    for (std::size_t i = 0; i < std::min<std::size_t>(harness.lookFaults.size(), 5); ++i)
        faults += harness.lookFaults[i] + "\n";
    EXPECT_TRUE(harness.lookFaults.empty())
        << harness.lookFaults.size() << " frames drew another picture under the same look, the first:\n"
        << faults;
}

// From the logo to the credits and back to the menu with the keys alone: Space, Tab held all
// along, the arrows, Enter, and Backspace for the chest's close-up. No mouse event at all. By ear,
// the guide is heard at every step: the name of each outline an arrow lights, where Hansel is in
// each room he enters, what the bag holds as it opens, the chest's wheels as they turn.
class WholeGoodEnding : public ::testing::TestWithParam<bool>
{
};

TEST_P(WholeGoodEnding, WithTheKeysAlone)
{
    Harness harness;
    harness.checkingLooks = true;
    KeyboardPlayer player(harness, GetParam());
    harness.showScreen(screen::intro);
    harness.frame();
    harness.tapKey(sf::Keyboard::Space);
    waitForMenu(harness);
    EXPECT_TRUE(harness.printed("[Skip] Intro"));

    harness.holdKey(sf::Keyboard::Tab);
    harness.frame();
    player.expectHeard(KeyboardPlayer::guide().chosen(harness.screen())->name);
    player.screenshot("menu");
    Menu& menu = harness.screenAs<Menu>();
    player.click(menu.buttons[MenuButton::Play].load()->sprite);
    ASSERT_TRUE(harness.runUntil([&] { return showing<Game>(harness); }, 60));
    EXPECT_TRUE(harness.printed("[Game]"));
    ASSERT_TRUE(harness.runUntil([&] { return !harness.screenAs<Game>().videoPlaying; }, 60 * 120))
        << "the opening film plays to its end";
    ASSERT_TRUE(harness.runUntil([&] { return roomShown(harness) == room::trap; }, 10));
    EXPECT_TRUE(harness.printed("Expo trap constructor"));
    player.expectHeard(translated(guide::arrival(room::trap)));

    // The trap: the rope gnawed through, then Hansel himself.
    {
        Expo_trap& trap = harness.roomAs<Expo_trap>();
        player.readLines();
        player.screenshot("trap");
        ZoneOutline rope(trap.collider, sf::Color(lh::ropeZone.r, lh::ropeZone.g, lh::ropeZone.b));
        player.click(rope);
        ASSERT_TRUE(harness.runUntil([&] { return trap.state == Expo_trap::State::freed; }, 300));
        player.screenshot("trap-freed");
        player.click(trap.hanselSprite);
        ASSERT_EQ(roomShown(harness), room::livingRoom);
        player.expectHeard(translated(guide::arrival(room::livingRoom)));
    }

    // The living room: the flashlight in the dark, the receipt, the chest and its code, the door.
    {
        Expo_livingRoom& living = harness.roomAs<Expo_livingRoom>();
        const auto zone = [&](layout::MaskColour colour)
        { return ZoneOutline(living.collider, sf::Color(colour.r, colour.g, colour.b)); };
        player.readLines();
        player.screenshot("living-room-dark");
        player.click(zone(lh::flashlightZone));
        EXPECT_EQ(box().lineText->fullText, translated(text::livingRoom::flashlight));
        player.expectHeard(translated(guide::house::lit));
        player.readLines();
        player.waitForItem(item::flashlight);
        player.screenshot("living-room-lit");
        player.click(zone(lh::receiptZone));
        player.readLines();
        player.click(living.lying.find(item::receipt)->sprite);
        player.waitForItem(item::receipt);
        EXPECT_TRUE(harness.printed("Facture -> was added in inventory"));

        player.click(zone(lh::chestZone));
        ASSERT_EQ(living.chest, Expo_livingRoom::Chest::closeUp);
        player.screenshot("chest");
        harness.tapKey(sf::Keyboard::Backspace);
        harness.frame();
        ASSERT_NE(living.chest, Expo_livingRoom::Chest::closeUp)
            << "Backspace closes the close-up as the right button does";
        player.click(zone(lh::chestZone));
        ASSERT_EQ(living.chest, Expo_livingRoom::Chest::closeUp);
        // 7, 4, 9: three down, four up, one down.
        const int turns[3] = {-3, 4, -1};
        for (std::size_t wheel = 0; wheel < 3; ++wheel)
            for (int i = 0; i < std::abs(turns[wheel]); ++i)
            {
                player.click(turns[wheel] > 0 ? living.arrowsUp[wheel] : living.arrowsDown[wheel]);
                const std::string wheelSaid =
                    translated(guide::house::wheels[wheel], std::to_string(living.digits[wheel]));
                // The turn that shows the code says that the chest's button has come.
                player.expectHeard(living.digits == Expo_livingRoom::chestCode
                                       ? translated(guide::house::codeFound, wheelSaid)
                                       : wheelSaid);
            }
        for (std::size_t wheel = 0; wheel < 3; ++wheel)
            EXPECT_EQ(living.digitTexts[wheel].getString(),
                      std::to_string(Expo_livingRoom::chestCode[wheel]));
        player.screenshot("chest-solved");
        player.click(living.chestButton);
        EXPECT_EQ(box().lineText->fullText, translated(text::livingRoom::keyFound));
        player.readLines();
        player.click(living.lying.find(item::key)->sprite);
        player.waitForItem(item::key);
        harness.frame();
        EXPECT_EQ(box().lineText->fullText, translated(text::livingRoom::ready));
        player.readLines();

        player.openBag();
        player.expectHeard(
            translated(guide::frame::bagHolds, translated(item::rows[item::flashlight].spoken) + ", " +
                                                   translated(item::rows[item::receipt].spoken) + ", " +
                                                   translated(item::rows[item::key].spoken)));
        player.screenshot("bag");
        player.click(bag().findItem(item::key)->sprite);
        player.click(bag().returnZone.getGlobalBounds());
        player.click(zone(lh::doorZone));
        ASSERT_EQ(roomShown(harness), room::firstCrossing);
        EXPECT_TRUE(harness.printed("Intersection 1 constructor"));
        player.expectHeard(translated(guide::arrival(room::firstCrossing)));
    }

    CharacterManager& cast = *CharacterManager::getInstance();
    // The first crossing: Slayer's growls, and following him.
    player.readLines();
    player.screenshot("first-crossing");
    player.click(cast.get(speaker::slayer)->sprite);
    player.readLines();
    ASSERT_TRUE(answers().visible);
    player.screenshot("answers");
    player.answer(true);
    ASSERT_EQ(roomShown(harness), room::grandmothersStreet);
    EXPECT_TRUE(harness.printed("petit chaperon rouge constructor"));
    player.expectHeard(translated(guide::arrival(room::grandmothersStreet)));

    // The grandmothers' street: their chorus, then the one who knows the way.
    player.readLines();
    player.screenshot("grandmothers");
    player.click(cast.get(speaker::grandmotherNormal)->sprite);
    player.answer(true);
    ASSERT_EQ(roomShown(harness), room::thirdCrossing);
    player.expectHeard(translated(guide::arrival(room::thirdCrossing)));

    // The third crossing: the flute off the poster, for the piper, who leads the way.
    player.screenshot("third-crossing");
    player.click(sf::Vector2f(layout::streets::at(layout::streets::poster).x + 50.f,
                              layout::streets::at(layout::streets::poster).y + 50.f));
    player.waitForItem(item::flute);
    player.takeInHand(item::flute);
    player.screenshot("third-crossing-flute-in-hand");
    player.click(cast.get(speaker::piper)->sprite);
    EXPECT_TRUE(harness.printed("Flûte was delete from inventory"));
    player.readLines();
    ASSERT_TRUE(harness.runUntil([&] { return roomShown(harness) == room::cabaret; }, 10));
    player.expectHeard(translated(guide::arrival(room::cabaret)));

    // The cabaret: in at the door, the items picked up, the bears put out, Grethel freed, the key.
    Maison_close& cabaretRoom = harness.roomAs<Maison_close>();
    CabaretBar& bar = cabaretRoom.bar;
    player.screenshot("cabaret-street");
    player.click(rectOf(cabaret::door));
    // Read aloud, the entrance's narration waits for its voice, which speaks in real time.
    ASSERT_TRUE(harness.runUntilInRealTime([&] { return bar.entrance == CabaretBar::Entrance::over; }));
    player.expectHeard(translated(guide::cabaret::bar));
    player.screenshot("bar");
    for (const Object* object : {bar.lying.find(item::sleepingPill), bar.lying.find(item::screwdriver),
                                 bar.lying.find(item::poison)})
    {
        player.click(object->sprite);
        player.waitForItem(object->itemId);
    }
    for (const auto& [item, zone] : {std::pair{item::sleepingPill, cabaret::whisky},
                                     {item::screwdriver, cabaret::chair},
                                     {item::poison, cabaret::soup}})
    {
        player.takeInHand(item);
        player.click(rectOf(zone));
    }
    ASSERT_TRUE(bar.bearsOut());
    player.screenshot("bar-bears-out");
    player.click(rectOf(cabaret::grethel));
    ASSERT_TRUE(answers().visible);
    player.answer(true);
    player.readLines();
    ASSERT_EQ(bar.rescueStep, CabaretBar::RescueStep::freed);
    EXPECT_TRUE(harness.printed("Grethel -> was added in inventory"));
    player.click(bar.lying.find(item::motorbikeKey)->sprite);
    player.waitForItem(item::motorbikeKey);
    player.click(rectOf(cabaret::exitSign));
    ASSERT_EQ(cabaretRoom.view, Maison_close::View::street);
    player.expectHeard(translated(guide::arrival(room::cabaret)));

    // Grethel on the motorbike, then away with the key.
    player.takeInHand(item::grethel);
    player.click(rectOf(cabaret::motorbike));
    player.answer(true);
    ASSERT_EQ(cabaretRoom.street.pillion, CabaretStreet::Pillion::grethel);
    player.screenshot("cabaret-street-grethel-seated");
    player.takeInHand(item::motorbikeKey);
    player.click(rectOf(cabaret::motorbike));
    player.answer(true);
    ASSERT_TRUE(showing<Victory>(harness)) << "the good ending";
    ASSERT_TRUE(harness.runUntilInRealTime([&] { return harness.screenAs<Victory>().phase != 0; }))
        << "the ending told to its end";
    ASSERT_TRUE(harness.runUntil([&] { return showing<Menu>(harness); }, 60 * 300))
        << "the credits end on the menu";

    const std::string console = harness.console();
    for (const char* line : {"Flûte -> was added in inventory", "Somnifère was delete from inventory",
                             "Tournevis was delete from inventory", "Poison was delete from inventory",
                             "Grethel was delete from inventory"})
        EXPECT_TRUE(harness.printed(line)) << line;
    expectEachLookDrewOnePicture(harness);
    stopMusics(harness);
}

INSTANTIATE_TEST_SUITE_P(KeyboardPlay, WholeGoodEnding, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info)
                         { return info.param ? "ByEar" : "ByEye"; });

// OPTIONS from the menu and back with the keys: a choice taken by Enter is the player's, the arrows
// reach each slider and Left and Right move it by 5; all of it is kept for the next run. Each
// frame that looks as the one before it draws the same picture.
TEST(KeyboardPlay, TheOptionsAreChosenFromTheKeyboard)
{
    const std::filesystem::path file =
        std::filesystem::path(testOutputFolder()) / "options-from-keys" / "settings.ini";
    std::filesystem::remove_all(file.parent_path());
    Settings settings(file);
    Harness harness;
    GameManager::getInstance()->settings = &settings;
    harness.checkingLooks = true;
    KeyboardPlayer player(harness);
    harness.showScreen(screen::menu);
    waitForMenu(harness);
    harness.holdKey(sf::Keyboard::Tab);
    harness.frame();
    player.click(harness.screenAs<Menu>().buttons[MenuButton::Options].load()->sprite);
    ASSERT_TRUE(harness.runUntil([&] { return showing<Options>(harness); }, 60));
    Options& options = harness.screenAs<Options>();
    player.screenshot("options");
    SoundManager& sounds = *SoundManager::getInstance();
    player.choose(centreOf(options.track(Options::Slider::music)));
    harness.tapKey(sf::Keyboard::Left);
    harness.tapKey(sf::Keyboard::Left);
    EXPECT_FLOAT_EQ(sounds.musicVolume, 40.f);
    EXPECT_TRUE(player.chosen()->slider) << "Left and Right move the slider, not the choice";
    player.enter();
    EXPECT_FLOAT_EQ(sounds.musicVolume, 40.f) << "Enter clicks the knob where it stands";
    player.choose(centreOf(options.track(Options::Slider::sound)));
    for (int i = 0; i < 12; ++i)
        harness.tapKey(sf::Keyboard::Right);
    EXPECT_FLOAT_EQ(sounds.soundVolume, 100.f) << "up to the end of the bar, no further";
    harness.tapKey(sf::Keyboard::Left);
    EXPECT_FLOAT_EQ(sounds.soundVolume, 95.f);
    EXPECT_FLOAT_EQ(options.soundCursor.getPosition().x,
                    layout::menu::soundBar.x + 0.95f * options.soundBar.getGlobalBounds().width);
    const Options::ChoiceRow& hotspotsRow = options.choiceRows.back();
    player.click(hotspotsRow.zones[1]);
    EXPECT_EQ(HUD::hotspotsKey, HUD::HotspotsKey::toggles);
    EXPECT_EQ(hotspotsRow.choices[1].getFillColor(), gold) << "the choice taken is lit in gold";
    // Let go, Tab now leaves the outlines shown until it is pressed again.
    harness.releaseKey(sf::Keyboard::Tab);
    harness.frame();
    EXPECT_TRUE(KeyboardPlayer::guide().showing());
    harness.tapKey(sf::Keyboard::Tab);
    EXPECT_FALSE(KeyboardPlayer::guide().showing());
    harness.tapKey(sf::Keyboard::Tab);
    ASSERT_TRUE(KeyboardPlayer::guide().showing());
    // Back to holding Tab, which is let go: hidden until it is held again.
    player.click(hotspotsRow.zones[0]);
    EXPECT_EQ(HUD::hotspotsKey, HUD::HotspotsKey::held);
    EXPECT_FALSE(KeyboardPlayer::guide().showing());
    harness.holdKey(sf::Keyboard::Tab);
    harness.frame();
    player.click(options.backButton->sprite);
    ASSERT_TRUE(harness.runUntil([&] { return showing<Menu>(harness); }, 60));
    expectEachLookDrewOnePicture(harness);
    stopMusics(harness);
    const Settings kept(file);
    EXPECT_EQ(kept.number("music_volume", -1.f, 0.f, 100.f), 40.f);
    EXPECT_EQ(kept.number("sound_volume", -1.f, 0.f, 100.f), 95.f);
    EXPECT_EQ(kept.text("hotspots", ""), "hold");
    GameManager::getInstance()->settings = nullptr;
}

// With reading aloud on, the guide says the name of what the outlines choose: the first one Tab
// lights, each one an arrow lights, a slider's volume as it moves, a choice with its state.
TEST(KeyboardPlay, TheGuideSaysWhatIsChosen)
{
    Harness harness;
    KeyboardPlayer player(harness);
    Narrator& narrator = *Narrator::getInstance();
    narrator.setReadingAloud(true);
    harness.showScreen(screen::menu);
    waitForMenu(harness);
    Menu& menu = harness.screenAs<Menu>();
    const sf::Vector2f play = centreOf(menu.buttons[MenuButton::Play].load()->sprite.getGlobalBounds());
    harness.moveTo(play.x, play.y);
    harness.frame();
    narrator.takeGuided();
    harness.holdKey(sf::Keyboard::Tab);
    harness.frame();
    EXPECT_EQ(narrator.takeGuided(), std::vector<std::string>{"Jouer"});
    harness.tapKey(sf::Keyboard::Down);
    EXPECT_EQ(narrator.takeGuided(), std::vector<std::string>{"Options"});
    player.enter();
    ASSERT_TRUE(harness.runUntil([&] { return showing<Options>(harness); }, 60));
    Options& options = harness.screenAs<Options>();
    narrator.takeGuided();
    player.choose(centreOf(options.track(Options::Slider::music)));
    EXPECT_EQ(narrator.takeGuided().back(), "Musique : 50");
    harness.tapKey(sf::Keyboard::Left);
    EXPECT_EQ(narrator.takeGuided(), std::vector<std::string>{"Musique : 45"});
    const Options::ChoiceRow& speed = options.choiceRows[1];
    player.choose(centreOf(speed.zones[0]));
    EXPECT_EQ(narrator.takeGuided().back(), "Vitesse du texte : lente");
    player.enter();
    EXPECT_EQ(narrator.takeGuided(), std::vector<std::string>{"Vitesse du texte : lente, choisi"});
    TextManager::speed = TextManager::Speed::normal;
    stopMusics(harness);
}

// What a player sees of the outlines, and what the game does meanwhile: nothing at all.
void outlinesComeAndGoWithTab(HUD::HotspotsKey mode)
{
    HUD::hotspotsKey = mode;
    Harness harness;
    harness.startGame();
    Expo_trap& trap = harness.roomAs<Expo_trap>();
    box().visible = false;
    // The pointer on the arm: a click there would tear it off.
    const ZoneOutline arm(trap.collider, sf::Color(lh::armZone.r, lh::armZone.g, lh::armZone.b));
    harness.moveTo(arm.inside.x, arm.inside.y);
    harness.frame();
    const sf::Vector2f pointer = harness.window().pointer();
    const sf::Vector2f edge = (arm.edges[0] + arm.edges[1]) / 2.f;
    // The arm chosen, its line is the pale one, on its dark halo.
    const sf::Image unlined = harness.capture();
    const auto outlinedAtEdge = [&]
    {
        const sf::Image seen = harness.capture();
        for (int dy = -2; dy <= 2; ++dy)
        {
            const auto x = static_cast<unsigned>(edge.x);
            const auto y = static_cast<unsigned>(edge.y + static_cast<float>(dy));
            const sf::Color now = seen.getPixel(x, y);
            const sf::Color before = unlined.getPixel(x, y);
            if (now.r > 230 && now.g > 220 && now.b > 190 &&
                std::abs(now.r - before.r) + std::abs(now.g - before.g) + std::abs(now.b - before.b) > 150)
                return true;
        }
        return false;
    };
    ASSERT_FALSE(outlinedAtEdge());

    harness.holdKey(sf::Keyboard::Tab);
    harness.frames(3);
    EXPECT_TRUE(outlinedAtEdge()) << "Tab outlines the arm";
    harness.releaseKey(sf::Keyboard::Tab);
    harness.frame();
    EXPECT_EQ(outlinedAtEdge(), mode == HUD::HotspotsKey::toggles) << "let go, only the toggle keeps them";
    harness.tapKey(sf::Keyboard::Tab);
    EXPECT_FALSE(outlinedAtEdge()) << "a press and a release: hidden in both ways";

    EXPECT_EQ(trap.state, Expo_trap::State::tiedUp) << "no press of Tab is a click";
    EXPECT_FALSE(MgnController::getInstance()->mouseLatch[sf::Mouse::Left]);
    EXPECT_EQ(harness.window().pointer(), pointer) << "the pointer stays where it is";
    stopMusics(harness);
}

TEST(KeyboardPlay, HeldTabShowsTheOutlinesWhileHeldAndIsNoClick)
{
    outlinesComeAndGoWithTab(HUD::HotspotsKey::held);
}

TEST(KeyboardPlay, ToggledTabShowsTheOutlinesUntilPressedAgainAndIsNoClick)
{
    outlinesComeAndGoWithTab(HUD::HotspotsKey::toggles);
}
} // namespace
