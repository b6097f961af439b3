#include "data/Layout.h"
#include "data/Resources.h"
#include "resources/ResourcePath.h"

#include <SFML/Graphics/Image.hpp>

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>

// Whatever Hansel takes leaves the picture the game shows once it is taken: compared with the
// picture shown before, the place where it lay has changed, and nothing else has.
namespace
{
namespace lh = layout::house;
namespace cabaret = layout::cabaret;
namespace streets = layout::streets;

sf::Image picture(const std::string& gamePath)
{
    sf::Image image;
    EXPECT_TRUE(image.loadFromFile(ResourcePath::resolve(gamePath))) << gamePath;
    return image;
}

std::string gameTexture(const resource::Key& key)
{
    const resource::Resource* row = resource::find(key);
    return row ? row->path : std::string(key.name);
}

// A part of a picture: a frame of a sheet, or the picture whole.
sf::Image cut(const sf::Image& image, sf::IntRect part)
{
    sf::Image piece;
    piece.create(static_cast<unsigned>(part.width), static_cast<unsigned>(part.height));
    piece.copy(image, 0, 0, part);
    return piece;
}

// The bar with the bears out, as the game shows it while Grethel is still in her cage.
sf::Image barWithGrethelCaged()
{
    sf::Image bar = picture(resource::file::barAfterBears);
    bar.copy(picture(resource::file::grethelCaged), static_cast<unsigned>(cabaret::grethel.left),
             static_cast<unsigned>(cabaret::grethel.top));
    return bar;
}

sf::IntRect rectOf(cabaret::Zone zone)
{
    return {static_cast<int>(zone.left), static_cast<int>(zone.top), static_cast<int>(zone.width),
            static_cast<int>(zone.height)};
}

// The zone of one colour of the living room's mask.
std::function<bool(unsigned, unsigned)> maskZone(layout::MaskColour colour)
{
    const sf::Image mask = picture(resource::file::livingRoomMask);
    return [mask, colour](unsigned x, unsigned y)
    {
        const sf::Color pixel = mask.getPixel(x, y);
        return pixel.r == colour.r && pixel.g == colour.g && pixel.b == colour.b;
    };
}

std::function<bool(unsigned, unsigned)> inside(sf::IntRect rect)
{
    return [rect](unsigned x, unsigned y) { return rect.contains(static_cast<int>(x), static_cast<int>(y)); };
}

bool differ(sf::Color a, sf::Color b)
{
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 24;
}

struct TakenThing
{
    const char* name;
    std::function<sf::Image()> before;
    std::function<sf::Image()> after;
    // Where it lay, in the pictures' pixels.
    std::function<std::function<bool(unsigned, unsigned)>()> place;
};

const sf::IntRect posterWithFlute{streets::posterWithFlute * streets::posterFrameWidth, 0,
                                  streets::posterFrameWidth, streets::posterFrameHeight};
const sf::IntRect posterTorn{streets::posterTorn * streets::posterFrameWidth, 0, streets::posterFrameWidth,
                             streets::posterFrameHeight};

const TakenThing takenThings[] = {
    {"the receipt", [] { return picture(gameTexture(resource::picture::livingRoom)); },
     [] { return picture(gameTexture(resource::picture::livingRoomWithoutReceipt)); },
     [] { return maskZone(lh::receiptZone); }},
    {"Grethel", barWithGrethelCaged, [] { return picture(resource::file::barAfterBears); },
     [] { return inside(rectOf(cabaret::grethel)); }},
    {"the flute", [] { return cut(picture(resource::file::flutePoster), posterWithFlute); },
     [] { return cut(picture(resource::file::flutePoster), posterTorn); },
     [] {
         return inside({0, 0, streets::posterFrameWidth, streets::posterFrameHeight});
     }},
};
} // namespace

TEST(TakenThings, EachLeavesItsPlaceAndOnlyItsPlaceChanged)
{
    for (const TakenThing& thing : takenThings)
    {
        const sf::Image before = thing.before();
        const sf::Image after = thing.after();
        const auto place = thing.place();
        ASSERT_EQ(before.getSize(), after.getSize()) << thing.name;
        int placePixels = 0, changedThere = 0, changedElsewhere = 0;
        for (unsigned y = 0; y < before.getSize().y; ++y)
            for (unsigned x = 0; x < before.getSize().x; ++x)
            {
                const bool changed = differ(before.getPixel(x, y), after.getPixel(x, y));
                if (place(x, y))
                {
                    ++placePixels;
                    changedThere += changed;
                }
                else
                    changedElsewhere += changed;
            }
        ASSERT_GT(placePixels, 0) << thing.name;
        EXPECT_GE(changedThere * 5, placePixels) << thing.name << " is still drawn where it lay";
        EXPECT_EQ(changedElsewhere, 0) << "taking " << thing.name << " changes more than its place";
    }
}

// The living room is seen lit only once Hansel holds the flashlight: in the dark it glints where it
// lies, and the lit room shows nothing of its red there.
TEST(TakenThings, TheFlashlightGlintsInTheDarkAndHasLeftTheLitRoom)
{
    const sf::Image dark = picture(gameTexture(resource::picture::darkLivingRoom));
    const sf::Image lit = picture(gameTexture(resource::picture::livingRoom));
    const auto place = maskZone(lh::flashlightZone);
    const auto light = [](sf::Color c) { return c.r + c.g + c.b; };
    int brightestThere = 0, brightestElsewhere = 0, redThere = 0;
    for (unsigned y = 0; y < dark.getSize().y; ++y)
        for (unsigned x = 0; x < dark.getSize().x; ++x)
        {
            const bool there = place(x, y);
            int& brightest = there ? brightestThere : brightestElsewhere;
            brightest = std::max(brightest, light(dark.getPixel(x, y)));
            const sf::Color seen = lit.getPixel(x, y);
            redThere += there && seen.r > 100 && seen.r > 2 * seen.g && seen.r > 2 * seen.b;
        }
    EXPECT_GT(brightestThere, brightestElsewhere) << "the dark room's brightest glint is the flashlight's";
    EXPECT_EQ(redThere, 0) << "the lit room still shows the red flashlight where it lay";
}
