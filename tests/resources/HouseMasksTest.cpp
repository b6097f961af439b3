/*
 * Holds the click masks of the house scene against the pictures and layout positions they belong
 * to. The masks are read pixel by pixel: flood fills count the pieces and bounds of each zone's
 * colour, and other scans look for stray colours and for the distance from an object to its zone.
 * The trap mask is compared with two frames of the character's sheet, the living room mask with
 * the places of its objects and with the controls of the chest's close-up. Mask coordinates serve
 * directly as view coordinates.
 */
#include "data/Characters.h"
#include "data/Layout.h"
#include "data/Resources.h"
#include "items/HitMask.h"
#include "resources/ResourcePath.h"

#include <SFML/Graphics/Image.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace
{
namespace lh = layout::house;

// A failed load is recorded without stopping the test, because a fatal assertion cannot be used in
// a function that returns a value. The caller then gets an empty image.
sf::Image load(const std::string& gamePath)
{
    sf::Image image;
    EXPECT_TRUE(image.loadFromFile(ResourcePath::resolve(gamePath))) << gamePath;
    return image;
}

sf::Image gamePicture(const resource::Key& key)
{
    // A key with no row in the table falls back to its bare name, so that a failed load names the
    // key in its message.
    const resource::Resource* row = resource::find(key);
    return load(row ? row->path : std::string(key.name));
}

const sf::Vector2u view(layout::viewWidth, layout::viewHeight);

// The pixels of one colour: how many, in how many separate pieces, and their bounding box.
struct Area
{
    int pixels = 0;
    int pieces = 0;
    sf::IntRect bounds;
};

// Finds each piece by flood fill from its first unseen pixel. Only the four side neighbours join,
// so two patches that touch at a corner count as two pieces. If the colour is absent, pixels and
// pieces stay 0 and the bounds have no meaningful size.
Area areaOf(const sf::Image& mask, sf::Color colour)
{
    const int w = static_cast<int>(mask.getSize().x);
    const int h = static_cast<int>(mask.getSize().y);
    std::vector<char> seen(static_cast<std::size_t>(w * h), 0);
    auto is = [&](int x, int y)
    {
        // The range tests must come first: they keep the seen index and getPixel inside the image
        // when a neighbour lies past an edge.
        return x >= 0 && y >= 0 && x < w && y < h && !seen[y * w + x] &&
               mask.getPixel(static_cast<unsigned>(x), static_cast<unsigned>(y)) == colour;
    };
    Area area;
    int left = w, top = h, right = -1, bottom = -1;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
        {
            if (!is(x, y))
                continue;
            ++area.pieces;
            // An explicit stack instead of recursion, so a zone of thousands of pixels cannot
            // exhaust the call stack.
            std::vector<sf::Vector2i> stack{{x, y}};
            seen[y * w + x] = 1;
            while (!stack.empty())
            {
                const sf::Vector2i p = stack.back();
                stack.pop_back();
                ++area.pixels;
                left = std::min(left, p.x);
                right = std::max(right, p.x);
                top = std::min(top, p.y);
                bottom = std::max(bottom, p.y);
                for (const sf::Vector2i d : {sf::Vector2i{1, 0}, {-1, 0}, {0, 1}, {0, -1}})
                    if (is(p.x + d.x, p.y + d.y))
                    {
                        // Marked when pushed, not when popped; otherwise a pixel reached from two
                        // neighbours would be stacked and counted twice.
                        seen[(p.y + d.y) * w + p.x + d.x] = 1;
                        stack.push_back(p + d);
                    }
            }
        }
    // right and bottom are the last pixels included, hence the 1: columns 10 to 12 make a width of
    // 3.
    area.bounds = {left, top, right - left + 1, bottom - top + 1};
    return area;
}

// How far a point lies from the nearest pixel of a colour: 0 inside it.
float distanceTo(const sf::Image& mask, sf::Color colour, layout::Point point)
{
    // Stays at this maximum when the colour is absent, so a missing zone fails any upper limit put
    // on the distance.
    float nearest = std::numeric_limits<float>::max();
    for (unsigned y = 0; y < mask.getSize().y; ++y)
        for (unsigned x = 0; x < mask.getSize().x; ++x)
            if (mask.getPixel(x, y) == colour)
                nearest = std::min(nearest, std::hypot(x - point.x, y - point.y));
    return nearest;
}

// Whether every pixel is black or one of the zone colours: no blended edges.
bool onlyFlatColours(const sf::Image& mask, const std::vector<sf::Color>& zones)
{
    for (unsigned y = 0; y < mask.getSize().y; ++y)
        for (unsigned x = 0; x < mask.getSize().x; ++x)
        {
            const sf::Color pixel = mask.getPixel(x, y);
            // The comparison includes alpha, so a transparent black pixel is not background and is
            // refused like any other stray colour.
            if (pixel == sf::Color::Black)
                continue;
            if (std::find(zones.begin(), zones.end(), pixel) == zones.end())
                return false;
        }
    return true;
}

// The name only labels failures; the colour is what the scans look for.
struct Zone
{
    const char* name;
    sf::Color colour;
};

// Derived from the layout's zone constants, so the tests search for the colours that those zones
// map to.
const sf::Color arm = maskColour(lh::armZone);
const sf::Color rope = maskColour(lh::ropeZone);
const sf::Color flashlight = maskColour(lh::flashlightZone);
const sf::Color receipt = maskColour(lh::receiptZone);
const sf::Color chestLid = maskColour(lh::chestZone);
const sf::Color motherArm = maskColour(lh::motherArmZone);
const sf::Color parents = maskColour(lh::parentsZone);
const sf::Color sleepingAid = maskColour(lh::sleepingAidZone);
const sf::Color door = maskColour(lh::doorZone);
} // namespace

// Takes each zone's pixels from the mask and looks up the same spots in the sheet, in the first
// frame and in the frame where that part is gone. A zone drawn in the right place covers pixels
// that differ between the two.
TEST(HouseMasksTest, TheTrapMaskMarksHisLeftArmAndTheRopeWhereTheFirstFrameDrawsThem)
{
    const sf::Image mask = load(resource::file::trapMask);
    const sf::Image sheet = load(speaker::rows[speaker::hansel].sheet);
    // Fatal, because the loops below read the mask at view coordinates.
    ASSERT_EQ(mask.getSize(), view);
    EXPECT_TRUE(onlyFlatColours(mask, {arm, rope}));
    const sf::IntRect hansel(static_cast<int>(lh::hanselLeft), static_cast<int>(lh::hanselTop),
                             lh::hanselFrameWidth, lh::hanselFrameHeight);
    for (const Zone& zone : {Zone{"arm", arm}, Zone{"rope", rope}})
    {
        SCOPED_TRACE(zone.name);
        const Area area = areaOf(mask, zone.colour);
        EXPECT_GT(area.pixels, 1500);
        EXPECT_EQ(area.pieces, 1);
        EXPECT_TRUE(hansel.contains(area.bounds.left, area.bounds.top) &&
                    hansel.contains(area.bounds.left + area.bounds.width - 1,
                                    area.bounds.top + area.bounds.height - 1));
        // What the zone covers goes away in the frame the zone leads to: the arm once torn off,
        // the rope once gnawed through.
        const lh::Cell gone = zone.colour == arm ? lh::hanselPose::armTornOff : lh::hanselPose::freed;
        // The bounding box can also hold background or the other zone, so only pixels of this
        // zone's colour are compared.
        int changed = 0;
        for (int y = area.bounds.top; y < area.bounds.top + area.bounds.height; ++y)
            for (int x = area.bounds.left; x < area.bounds.left + area.bounds.width; ++x)
                if (mask.getPixel(x, y) == zone.colour)
                {
                    // Taking away the figure's corner turns a view position into one within the
                    // first frame. Whole frames are then added to reach the other pose: a cell at
                    // column 2, row 1 lies two widths right and one height down.
                    const sf::Vector2u frame(x - hansel.left, y - hansel.top);
                    const sf::Vector2u after(frame.x + gone.column * lh::hanselFrameWidth,
                                             frame.y + gone.row * lh::hanselFrameHeight);
                    changed += sheet.getPixel(frame.x, frame.y) != sheet.getPixel(after.x, after.y);
                }
        // More than eight tenths must differ, which leaves room for pixels that happen to match:
        // of 1501 pixels, at least 1201.
        EXPECT_GT(changed, area.pixels * 8 / 10);
    }
    // His left arm is on the viewer's right.
    EXPECT_GT(areaOf(mask, arm).bounds.left, layout::viewCentre.x);
}

// The colours allowed in the mask and the zones looped over are the same seven, so a new zone has
// to be added to both lists.
TEST(HouseMasksTest, TheLivingRoomMaskHasOneAreaPerThingAndTheObjectsLieOnTheirs)
{
    const sf::Image mask = load(resource::file::livingRoomMask);
    ASSERT_EQ(mask.getSize(), view);
    EXPECT_TRUE(
        onlyFlatColours(mask, {door, receipt, chestLid, flashlight, motherArm, sleepingAid, parents}));
    for (const Zone& zone : {Zone{"flashlight", flashlight}, Zone{"receipt", receipt},
                             Zone{"chest", chestLid}, Zone{"mother's arm", motherArm},
                             Zone{"parents", parents}, Zone{"sleeping aid", sleepingAid}, Zone{"door", door}})
    {
        SCOPED_TRACE(zone.name);
        const Area area = areaOf(mask, zone.colour);
        EXPECT_GT(area.pixels, 2000);
        EXPECT_EQ(area.pieces, 1);
    }
    // The key has no colour of its own: it is expected on the chest's zone.
    const struct
    {
        const char* name;
        layout::Point at;
        sf::Color zone;
    } objects[] = {{"flashlight", lh::flashlight, flashlight},
                   {"receipt", lh::receipt, receipt},
                   {"key", lh::chestKey, chestLid}};
    // An object may lie slightly off its zone, up to 20 pixels in a straight line: 12 across and
    // 16 down is exactly 20 and still passes.
    for (const auto& object : objects)
        EXPECT_LE(distanceTo(mask, object.zone, object.at), 20.f) << object.name;
}

// The zones still answer under the chest's close-up, and take the click first: none may lie under
// an arrow or the button.
TEST(HouseMasksTest, NoZoneLiesUnderTheChestViewsArrowsAndButton)
{
    const sf::Image mask = load(resource::file::livingRoomMask);
    // Sizes come from the pictures themselves, so redrawing one larger also widens the area
    // checked here.
    const sf::Vector2u arrowUp = gamePicture(resource::picture::arrowUp).getSize();
    const sf::Vector2u arrowDown = gamePicture(resource::picture::arrowDown).getSize();
    const sf::Vector2u button = gamePicture(resource::picture::chestButton).getSize();
    const sf::Vector2u chest = gamePicture(resource::picture::chest).getSize();
    struct Place
    {
        layout::Point centre;
        sf::Vector2u size;
    };
    std::vector<Place> places{{lh::chestButton, button}};
    // Each wheel adds two places, an arrow above and one below, at the wheel's own x.
    for (const float x : lh::wheelX)
    {
        places.push_back({{x, lh::arrowUpY}, arrowUp});
        places.push_back({{x, lh::arrowDownY}, arrowDown});
    }
    for (const Place& place : places)
    {
        // Layout positions are centres, while the scan needs the top left corner. Fractions are
        // cut off: a centre at 100 with a width of 31 gives 84.5, so the scan starts at 84.
        const int left = static_cast<int>(place.centre.x - place.size.x / 2.f);
        const int top = static_cast<int>(place.centre.y - place.size.y / 2.f);
        int covered = 0;
        for (int y = top; y < top + static_cast<int>(place.size.y); ++y)
            for (int x = left; x < left + static_cast<int>(place.size.x); ++x)
                covered += mask.getPixel(x, y) != sf::Color::Black;
        // A single coloured pixel under the control is enough to fail; the centre in the message
        // tells which control it was.
        EXPECT_EQ(covered, 0) << "at " << place.centre.x << ", " << place.centre.y;
        // The chest's picture lies under every arrow and the button.
        EXPECT_LE(std::abs(place.centre.x - lh::chestCentre.x) + place.size.x / 2.f, chest.x / 2.f);
        // The distance between centres plus half the control's height must fit in half the chest's
        // height: with a chest 400 high and an arrow 40 high, the centres may be at most 180
        // apart.
        EXPECT_LE(std::abs(place.centre.y - lh::chestCentre.y) + place.size.y / 2.f, chest.y / 2.f);
    }
}
