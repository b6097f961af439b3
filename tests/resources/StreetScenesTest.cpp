#include "Harness.h"

#include "data/Characters.h"
#include "data/Layout.h"
#include "data/Resources.h"
#include "resources/ResourcePath.h"

#include <SFML/Graphics/RenderTexture.hpp>
#include <SFML/Graphics/Sprite.hpp>
#include <SFML/Graphics/Texture.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace streets = layout::streets;

namespace
{
sf::Image picture(const std::string& gamePath)
{
    sf::Image image;
    EXPECT_TRUE(image.loadFromFile(ResourcePath::resolve(gamePath))) << gamePath;
    return image;
}

const char* sheetOf(int speaker)
{
    return speaker::rows[static_cast<std::size_t>(speaker)].sheet;
}

// One animation of a character: its sheet and the row the game plays.
struct Animation
{
    const char* sheet;
    layout::SheetRow row;
};

const Animation animations[] = {
    {sheetOf(speaker::coachwoman), streets::coachwomanTalk},
    {sheetOf(speaker::slayer), streets::slayerGrowl},
    {sheetOf(speaker::grandmotherNormal), streets::grandmotherNormalBlink},
    {sheetOf(speaker::grandmotherTeeth), streets::grandmotherTeethGrin},
    {sheetOf(speaker::grandmotherEars), streets::grandmotherEarsFlap},
    {sheetOf(speaker::grandmotherEyes), streets::grandmotherEyesRoll},
    {sheetOf(speaker::cat), streets::catTalk},
    {sheetOf(speaker::piper), streets::piperIdle},
    {sheetOf(speaker::piper), streets::piperPlaying},
    {resource::file::rats, streets::ratsCharmed},
};

sf::IntRect frameRect(const layout::SheetRow& row, int frame)
{
    return {frame * row.frameWidth, row.top, row.frameWidth, row.frameHeight};
}

// The box around a frame's visible pixels, in frame coordinates; empty when nothing shows.
sf::IntRect visibleBox(const sf::Image& sheet, const sf::IntRect& frame)
{
    int left = frame.width, top = frame.height, right = -1, bottom = -1;
    for (int y = 0; y < frame.height; ++y)
        for (int x = 0; x < frame.width; ++x)
            if (sheet.getPixel(frame.left + x, frame.top + y).a > 128)
            {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    return right < 0 ? sf::IntRect() : sf::IntRect(left, top, right - left + 1, bottom - top + 1);
}

// How many pixels differ clearly between two frames of a sheet.
int changedPixels(const sf::Image& sheet, const sf::IntRect& a, const sf::IntRect& b)
{
    int changed = 0;
    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x)
        {
            const sf::Color p = sheet.getPixel(a.left + x, a.top + y);
            const sf::Color q = sheet.getPixel(b.left + x, b.top + y);
            const int d =
                std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) + std::abs(p.a - q.a);
            changed += d > 60;
        }
    return changed;
}

// A character as the game first shows it: a frame of its sheet at its place in the view.
struct Standing
{
    const char* sheet;
    sf::IntRect frame;
    streets::Spot spot;
    bool mirrored = false;
};

struct Street
{
    const char* name;
    const char* background;
    std::vector<Standing> people;
};

sf::IntRect firstFrame(const layout::SheetRow& row)
{
    return frameRect(row, 0);
}

std::vector<Street> streetsAsFirstSeen()
{
    const sf::IntRect rat = firstFrame(streets::ratsRunning);
    return {
        {"streets-first-crossing",
         resource::file::firstCrossing,
         {{sheetOf(speaker::coachwoman), firstFrame(streets::coachwomanTalk), streets::coachwoman},
          {sheetOf(speaker::slayer), firstFrame(streets::slayerGrowl), streets::slayer}}},
        {"streets-grandmothers",
         resource::file::grandmothersStreet,
         {{sheetOf(speaker::grandmotherTeeth), firstFrame(streets::grandmotherTeethGrin),
           streets::grandmotherTeeth},
          {sheetOf(speaker::grandmotherNormal), firstFrame(streets::grandmotherNormalBlink),
           streets::grandmotherNormal},
          {sheetOf(speaker::grandmotherEars), firstFrame(streets::grandmotherEarsFlap),
           streets::grandmotherEars},
          {sheetOf(speaker::grandmotherEyes), firstFrame(streets::grandmotherEyesRoll),
           streets::grandmotherEyes}}},
        {"streets-third-crossing",
         resource::file::thirdCrossing,
         {{sheetOf(speaker::cat), firstFrame(streets::catTalk), streets::cat},
          {sheetOf(speaker::piper), firstFrame(streets::piperIdle), streets::piper},
          {resource::file::rats, rat, streets::rats[0]},
          // A rat running right is mirrored about its centre, as the piper turns it.
          {resource::file::rats, rat, streets::rats[1], true},
          {resource::file::rats, rat, streets::rats[2]},
          {resource::file::flutePoster, frameRect(streets::posterStrip, streets::posterWithFlute),
           streets::poster}}},
    };
}
} // namespace

// Each street as a player first sees it: the background, then everyone on it; the previews are
// saved for a look, and every background covers the whole view (no hole shows the clear colour).
TEST(StreetScenes, PreviewsOfTheThreeStreets)
{
    for (const Street& scene : streetsAsFirstSeen())
    {
        SCOPED_TRACE(scene.name);
        sf::Texture background;
        ASSERT_TRUE(background.loadFromFile(ResourcePath::resolve(scene.background)));
        ASSERT_EQ(background.getSize(), sf::Vector2u(layout::viewWidth, layout::viewHeight));
        const sf::Image backgroundImage = background.copyToImage();
        int holes = 0;
        for (unsigned y = 0; y < backgroundImage.getSize().y; y += 3)
            for (unsigned x = 0; x < backgroundImage.getSize().x; x += 3)
                holes += backgroundImage.getPixel(x, y).a != 255;
        EXPECT_EQ(holes, 0);

        sf::RenderTexture view;
        ASSERT_TRUE(view.create(layout::viewWidth, layout::viewHeight));
        view.clear(sf::Color::Magenta);
        view.draw(sf::Sprite(background));
        std::vector<sf::Texture> sheets(scene.people.size());
        for (std::size_t i = 0; i < scene.people.size(); ++i)
        {
            const Standing& person = scene.people[i];
            ASSERT_TRUE(sheets[i].loadFromFile(ResourcePath::resolve(person.sheet))) << person.sheet;
            sf::Sprite sprite(sheets[i], person.frame);
            sprite.setPosition(static_cast<float>(person.spot.x), static_cast<float>(person.spot.y));
            if (person.mirrored)
            {
                const sf::Vector2f centre(person.frame.width / 2.f, person.frame.height / 2.f);
                sprite.setOrigin(centre);
                sprite.move(centre);
                sprite.setScale(-1.f, 1.f);
            }
            view.draw(sprite);
        }
        view.display();
        EXPECT_TRUE(
            view.getTexture().copyToImage().saveToFile(testOutputFolder() + "/" + scene.name + ".png"));
    }
}

// Every frame the game can show holds the character, centred in its frame and standing on the
// frame's bottom edge, so that its feet meet the street's ground line.
TEST(StreetSheets, EveryFrameShowsTheCharacterStandingOnItsFeet)
{
    for (const Animation& animation : animations)
    {
        const sf::Image sheet = picture(animation.sheet);
        const layout::SheetRow& row = animation.row;
        ASSERT_GE(sheet.getSize().x, static_cast<unsigned>(row.frameWidth * row.frames)) << animation.sheet;
        ASSERT_GE(sheet.getSize().y, static_cast<unsigned>(row.top + row.frameHeight)) << animation.sheet;
        for (int f = 0; f < row.frames; ++f)
        {
            SCOPED_TRACE(std::string(animation.sheet) + " frame " + std::to_string(f) + " of the row at " +
                         std::to_string(row.top));
            const sf::IntRect box = visibleBox(sheet, frameRect(row, f));
            ASSERT_GT(box.width * box.height, row.frameWidth * row.frameHeight / 4);
            EXPECT_GE(box.top + box.height, row.frameHeight - 4);
            const int middle = box.left + box.width / 2;
            EXPECT_NEAR(middle, row.frameWidth / 2, row.frameWidth * 0.12);
        }
    }
}

// Animations read on screen: every frame differs visibly from the one before it (a mouth, a
// growl, a blink, a grin, the ears, the eyes, the rats' legs).
TEST(StreetSheets, AnimationFramesDifferFromOneAnother)
{
    for (const Animation& animation : animations)
    {
        const sf::Image sheet = picture(animation.sheet);
        const layout::SheetRow& row = animation.row;
        for (int f = 1; f < row.frames; ++f)
            EXPECT_GT(changedPixels(sheet, frameRect(row, f - 1), frameRect(row, f)), 60)
                << animation.sheet << " frames " << f - 1 << " and " << f << " of the row at " << row.top;
    }
}

// The torn poster is the same poster with the flute gone: both frames fill their place on the
// wall, and the flute covers a good part of the first.
TEST(StreetSheets, ThePosterLosesItsFlute)
{
    const sf::Image poster = picture(resource::file::flutePoster);
    const int w = streets::posterFrameWidth, h = streets::posterFrameHeight;
    const sf::IntRect withFlute = frameRect(streets::posterStrip, streets::posterWithFlute);
    const sf::IntRect without = frameRect(streets::posterStrip, streets::posterTorn);
    for (const sf::IntRect& frame : {withFlute, without})
    {
        const sf::IntRect box = visibleBox(poster, frame);
        EXPECT_GT(box.width, w * 9 / 10);
        EXPECT_GT(box.height, h * 9 / 10);
    }
    EXPECT_GT(changedPixels(poster, withFlute, without), w * h / 20);
}
