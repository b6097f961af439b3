#include "Harness.h"

#include "core/GameManager.h"
#include "data/Ids.h"
#include "data/Layout.h"
#include "dialogue/MessageBox.h"
#include "game/Game.h"
#include "items/A_InventoryObject.h"
#include "items/Inventory.h"
#include "resources/SoundManager.h"
#include "resources/TextureManager.h"
#include "rooms/Expo_livingRoom.h"
#include "rooms/Maison_close.h"
#include "rooms/Petit_chaperon_rouge.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

namespace
{
MessageBox& box()
{
    return *MessageBox::getInstance();
}

// Relative luminance of a colour, and the contrast of two, as the usual bounds for text and for
// what is not text reckon them: 3 to 1 is the least for a line that must be seen.
double luminance(sf::Color c)
{
    const auto linear = [](sf::Uint8 v)
    {
        const double s = v / 255.0;
        return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(c.r) + 0.7152 * linear(c.g) + 0.0722 * linear(c.b);
}

double contrast(sf::Color a, sf::Color b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Where the player asks to see what can be clicked.
struct Place
{
    const char* what;
    std::function<void(Harness&)> reach;
    // Where the pointer rests, which the outlines first choose from: by default in a corner where
    // nothing is.
    sf::Vector2f pointer{1900.f, 1060.f};
};

// Reads each line to its end and clicks it away, as long as lines come.
void readLines(Harness& harness)
{
    for (int line = 0; line < 12 && box().visible; ++line)
    {
        ASSERT_TRUE(harness.runUntil([] { return box().isLineComplete(); }, 3000));
        harness.click(960.f, 200.f);
    }
}

void street(Harness& harness, int room)
{
    harness.startGame();
    box().visible = false;
    harness.goToRoom(room);
    readLines(harness);
}

Maison_close& cabaret(Harness& harness)
{
    street(harness, room::cabaret);
    return harness.roomAs<Maison_close>();
}

const Place places[] = {
    {"the trap room, Hansel tied up in the dark",
     [](Harness& harness)
     {
         harness.startGame();
         box().visible = false;
     }},
    {"the living room, lit",
     [](Harness& harness)
     {
         harness.startGame();
         box().visible = false;
         auto& living = dynamic_cast<Expo_livingRoom&>(harness.goToRoom(room::livingRoom));
         readLines(harness);
         living.light = Expo_livingRoom::Light::lit;
     }},
    {"the first crossing: the pumpkin behind the coachwoman",
     [](Harness& harness) { street(harness, room::firstCrossing); }},
    {"the grandmothers' street: one of them at the view's left edge",
     [](Harness& harness)
     {
         street(harness, room::grandmothersStreet);
         ASSERT_EQ(harness.roomAs<Petit_chaperon_rouge>().opening, Petit_chaperon_rouge::Opening::over);
     }},
    {"the third crossing", [](Harness& harness) { street(harness, room::thirdCrossing); }},
    {"the cabaret's street", [](Harness& harness) { cabaret(harness); }},
    {"the bar: the brass cage, the bears, the shelf",
     [](Harness& harness)
     {
         Maison_close& room = cabaret(harness);
         const layout::cabaret::Zone door = layout::cabaret::door;
         harness.click(door.left + door.width / 2.f, door.top + door.height / 2.f);
         ASSERT_TRUE(harness.runUntil([&] { return room.bar.entrance == CabaretBar::Entrance::over; }, 3000));
     }},
    {"the bag, open",
     [](Harness& harness)
     {
         harness.startGame();
         box().visible = false;
         for (int id = 0; id < item::count; ++id)
             Inventory::getInstance()->addItem(std::make_unique<A_InventoryObject>(id));
         harness.tapKey(sf::Keyboard::I);
     }},
    {"the options",
     [](Harness& harness)
     {
         TextureManager::loadMenuTextures();
         harness.showScreen(screen::options);
         harness.frame();
     }},
    {"the pause veil",
     [](Harness& harness)
     {
         street(harness, room::firstCrossing);
         harness.tapKey(sf::Keyboard::P);
         ASSERT_TRUE(GameManager::getInstance()->paused());
     },
     // Beside REPRENDRE, lit as the veil shows: the outlines choose it too.
     {700.f, 480.f}},
};

class OutlinesStory : public ::testing::TestWithParam<std::size_t>
{
protected:
    void TearDown() override { SoundManager::stopAll(); }
};

// Every outline is a line on a dark halo: the line stands at least 3 to 1 against every pixel
// around it, whatever the picture under it (the pumpkin's orange, the cage's brass, the black of
// the trap room), and the whole stroke stays on the screen. The chosen outline's line is a colour
// of its own, told apart from the others by more than where the pointer stands.
TEST_P(OutlinesStory, EveryOutlineReadsOnItsPictureAndTheChosenOneStandsOut)
{
    const Place& place = places[GetParam()];
    SCOPED_TRACE(place.what);
    Harness harness;
    place.reach(harness);
    harness.moveTo(place.pointer.x, place.pointer.y);
    harness.frame();
    // The game's clock stands still from here: the two pictures differ by the outlines alone.
    harness.step = 0.f;
    const sf::Image bare = harness.capture();
    harness.holdKey(sf::Keyboard::Tab);
    harness.frames(2);
    const sf::Image lined = harness.capture();
    harness.screenshot(std::string("outlines-") + std::to_string(GetParam()));
    GameManager& manager = *GameManager::getInstance();
    const Hotspots hotspots =
        manager.paused() ? manager.pauseScreen->hotspots() : harness.screen().hotspots();
    ASSERT_FALSE(hotspots.empty());

    const sf::Vector2u size = lined.getSize();
    const auto changed = [&](unsigned x, unsigned y)
    {
        const sf::Color a = bare.getPixel(x, y);
        const sf::Color b = lined.getPixel(x, y);
        return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 24;
    };
    // A line's pixel: drawn by the outlines, and bright, where the halo is dark.
    const auto drawnLine = [&](unsigned x, unsigned y)
    { return changed(x, y) && luminance(lined.getPixel(x, y)) > 0.25; };
    std::vector<sf::Color> lineColours;
    for (unsigned y = 0; y < size.y; ++y)
        for (unsigned x = 0; x < size.x; ++x)
            if (drawnLine(x, y) &&
                std::find(lineColours.begin(), lineColours.end(), lined.getPixel(x, y)) == lineColours.end())
                lineColours.push_back(lined.getPixel(x, y));
    // Two colours of line: the others', and the chosen one's.
    ASSERT_EQ(lineColours.size(), 2u);
    EXPECT_GE(contrast(lineColours[0], lineColours[1]), 2.0);
    // Where the picture under a line is of the line's very colour (a plate's gold rim), it is line too.
    const auto line = [&](unsigned x, unsigned y)
    { return std::find(lineColours.begin(), lineColours.end(), lined.getPixel(x, y)) != lineColours.end(); };
    int lines = 0;
    int weak = 0;
    int atTheEdge = 0;
    for (unsigned y = 0; y < size.y; ++y)
        for (unsigned x = 0; x < size.x; ++x)
        {
            if (!drawnLine(x, y))
                continue;
            ++lines;
            const sf::Color colour = lined.getPixel(x, y);
            if (x < 3 || y < 3 || x + 3 >= size.x || y + 3 >= size.y)
                ++atTheEdge;
            // The pixels two steps away on every side that are not lines themselves.
            double least = 21.0;
            for (const auto& [dx, dy] : {std::pair{-2, 0}, {2, 0}, {0, -2}, {0, 2}})
            {
                const int nx = static_cast<int>(x) + dx;
                const int ny = static_cast<int>(y) + dy;
                if (nx < 0 || ny < 0 || nx >= static_cast<int>(size.x) || ny >= static_cast<int>(size.y) ||
                    line(static_cast<unsigned>(nx), static_cast<unsigned>(ny)))
                    continue;
                least = std::min(least, contrast(colour, lined.getPixel(static_cast<unsigned>(nx),
                                                                        static_cast<unsigned>(ny))));
            }
            weak += least < 3.0;
        }
    ASSERT_GT(lines, 0);
    EXPECT_EQ(weak, 0) << "of " << lines << " line pixels, these stand under 3 to 1 against a neighbour";
    EXPECT_EQ(atTheEdge, 0) << "line pixels at the screen's edge, their halo cut";
    // Each outline shows: some line around every hotspot.
    for (const Hotspot& hotspot : hotspots)
    {
        int around = 0;
        const sf::FloatRect& b = hotspot.bounds;
        for (float y = std::max(0.f, b.top - 10.f); y < std::min(float(size.y), b.top + b.height + 10.f); ++y)
            for (float x = std::max(0.f, b.left - 10.f); x < std::min(float(size.x), b.left + b.width + 10.f);
                 ++x)
                around += drawnLine(static_cast<unsigned>(x), static_cast<unsigned>(y));
        EXPECT_GT(around, 20) << "the outline around " << b.left << ", " << b.top;
    }
}

INSTANTIATE_TEST_SUITE_P(Places, OutlinesStory, ::testing::Range<std::size_t>(0, std::size(places)));
} // namespace
