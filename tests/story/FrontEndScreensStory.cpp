#include "Harness.h"

#include "data/Ids.h"
#include "data/Layout.h"
#include "dialogue/AnswerBox.h"
#include "dialogue/MessageBox.h"
#include "items/Inventory.h"
#include "screens/Menu.h"
#include "screens/MenuButton.h"
#include "screens/Options.h"

#include <gtest/gtest.h>

#include <algorithm>

// What a player sees of the front end and of the game's frame: the pictures stand where the
// screens put them, the marks and knobs line up, and nothing that should show is black.
namespace
{
namespace lf = layout::frame;

float brightness(sf::Color c)
{
    return (c.r + c.g + c.b) / (3.f * 255.f);
}

// The mean brightness of a rectangle of the captured picture.
float meanBrightness(const sf::Image& image, sf::IntRect area)
{
    float sum = 0;
    for (int y = area.top; y < area.top + area.height; ++y)
        for (int x = area.left; x < area.left + area.width; ++x)
            sum += brightness(image.getPixel(x, y));
    return sum / static_cast<float>(area.width * area.height);
}

int lightPixels(const sf::Image& image, sf::IntRect area, float threshold = 0.7f)
{
    int count = 0;
    for (int y = area.top; y < area.top + area.height; ++y)
        for (int x = area.left; x < area.left + area.width; ++x)
            count += brightness(image.getPixel(x, y)) > threshold ? 1 : 0;
    return count;
}

// Warm light (the lanterns, the knob) is much redder than it is blue.
bool warm(sf::Color c)
{
    return c.r > 150 && c.r > c.b + 60;
}

// The top of a menu button, and the mark beside it, in whole pixels as the menu draws them.
int topOf(layout::Point button)
{
    return static_cast<int>(button.y);
}

sf::IntRect markBeside(layout::Point button)
{
    const layout::Point offset = layout::menu::markOffset;
    return {static_cast<int>(button.x + offset.x), static_cast<int>(button.y + offset.y),
            layout::menu::markFrameWidth, layout::menu::markFrameHeight};
}

Menu& readyMenu(Harness& harness)
{
    harness.showScreen(screen::menu);
    EXPECT_TRUE(harness.runUntil([&] { return !harness.screenAs<Menu>().isLoading(); }));
    harness.frame();
    return harness.screenAs<Menu>();
}
} // namespace

TEST(FrontEndScreensStory, TheMenuShowsItsNightSceneAndALanternBesideTheHoveredButton)
{
    Harness harness;
    readyMenu(harness);
    harness.moveTo(1000, 600);
    harness.frame();
    const sf::Image calm = harness.capture();
    harness.moveTo(400, 171);
    harness.frame();
    const sf::Image hovered = harness.capture();
    harness.screenshot("front-end-menu-hover-play");

    // The night sky of the left third is dark blue, not black, and bluer than it is red.
    for (const sf::Vector2u point : {sf::Vector2u(100, 400), sf::Vector2u(700, 80), sf::Vector2u(1000, 700)})
    {
        const sf::Color sky = hovered.getPixel(point.x, point.y);
        EXPECT_GT(brightness(sky), 0.03f) << point.x << ", " << point.y;
        EXPECT_GT(sky.b, sky.r) << point.x << ", " << point.y;
    }
    // Each button's light letters stand out of the calm sky around it.
    for (const layout::Point button : layout::menu::buttonPlaces)
    {
        const int top = topOf(button);
        EXPECT_GT(lightPixels(hovered, {210, top + 5, 380, 85}), 400) << "button at y " << top;
        EXPECT_LT(lightPixels(hovered, {210, top - 60, 380, 40}), 40) << "sky above the button at y " << top;
    }
    // The lantern beside "JOUER" lights up on hover, centred on the button's height, and only there.
    const layout::Point play = layout::menu::buttonPlaces[MenuButton::Play];
    const sf::IntRect playMark = markBeside(play);
    const unsigned middle = topOf(play) + layout::menu::buttonHeight / 2;
    EXPECT_GT(meanBrightness(hovered, playMark), meanBrightness(calm, playMark) + 0.05f);
    EXPECT_TRUE(warm(hovered.getPixel(playMark.left + 125, middle)))
        << "the lantern's pane beside the button's middle";
    EXPECT_TRUE(warm(hovered.getPixel(playMark.left + 50, middle)))
        << "its arrow points at the button's middle";
    const sf::IntRect optionsMark = markBeside(layout::menu::buttonPlaces[MenuButton::Options]);
    EXPECT_NEAR(meanBrightness(hovered, optionsMark), meanBrightness(calm, optionsMark), 0.01f);
    // The pointer's tip is its top-left pixel: the arrow's pale body starts right at the mouse.
    EXPECT_GT(brightness(hovered.getPixel(406, 186)), 0.6f);

    // A press flares the lantern up for the moment before the options open.
    harness.moveTo(400, 487);
    harness.frame();
    const sf::Image optionsHovered = harness.capture();
    harness.press();
    harness.frame();
    ASSERT_NE(dynamic_cast<Menu*>(&harness.screen()), nullptr);
    const sf::Image pressed = harness.capture();
    harness.screenshot("front-end-menu-pressed-options");
    EXPECT_GT(meanBrightness(pressed, optionsMark), meanBrightness(optionsHovered, optionsMark) + 0.03f);
}

TEST(FrontEndScreensStory, TheIntroShowsTheLogoCentredOnBlack)
{
    Harness harness;
    harness.showScreen(screen::intro);
    harness.frame();
    const sf::Image picture = harness.capture();
    harness.screenshot("front-end-intro");
    EXPECT_EQ(picture.getPixel(100, 100), sf::Color::Black);
    EXPECT_EQ(picture.getPixel(1800, 1000), sf::Color::Black);
    // The emblem on the left, the word "Verk" on the right, both inside the logo's 600 x 330
    // (the pointer stands in the top-left corner).
    EXPECT_GT(lightPixels(picture, {660, 375, 300, 330}, 0.3f), 10000) << "the emblem";
    EXPECT_GT(lightPixels(picture, {960, 375, 300, 330}, 0.3f), 5000) << "the word";
    EXPECT_EQ(lightPixels(picture, {0, 100, 650, 980}, 0.3f), 0);
    EXPECT_EQ(lightPixels(picture, {1270, 0, 650, 1080}, 0.3f), 0);
}

TEST(FrontEndScreensStory, TheOptionsShowTwoSlidersWithKnobsHangingFromTheirMiddle)
{
    Harness harness;
    readyMenu(harness);
    harness.showScreen(screen::options);
    harness.moveTo(960, 560);
    harness.frames(2);
    const sf::Image options = harness.capture();
    harness.screenshot("front-end-options");

    const Options& screen = harness.screenAs<Options>();
    for (const sf::Sprite* bar : {&screen.musicBar, &screen.soundBar})
    {
        const sf::FloatRect bounds = bar->getGlobalBounds();
        EXPECT_EQ(bounds.width, layout::menu::soundBarWidth);
        const int middle = static_cast<int>(bounds.top + bounds.height / 2);
        // At 50 % the knob's lantern hangs under the bar's middle, warm against the night.
        const int knobX = static_cast<int>(bounds.left + bounds.width / 2);
        EXPECT_TRUE(warm(options.getPixel(knobX, middle + 62))) << "knob under the bar at y " << bounds.top;
        // The groove runs along the middle line: darker than the plate just above it.
        EXPECT_LT(brightness(options.getPixel(knobX - 300, middle)),
                  brightness(options.getPixel(knobX - 300, middle - 12)));
    }
    // The two titles and the back button carry light letters on their plates.
    EXPECT_GT(meanBrightness(options, {230, 130, 540, 90}), 0.15f) << "MUSIQUE";
    EXPECT_GT(meanBrightness(options, {230, 630, 540, 90}), 0.15f) << "EFFETS SONORES";
    EXPECT_GT(meanBrightness(options, {1560, 68, 184, 74}), 0.15f) << "RETOUR";
}

TEST(FrontEndScreensStory, TheOpenBagShowsEveryItemInItsPocketAndAPaleReturnPlate)
{
    Harness harness;
    harness.startGame();
    harness.tapKey(sf::Keyboard::A);
    harness.tapKey(sf::Keyboard::I);
    const Inventory* bag = Inventory::getInstance();
    ASSERT_TRUE(bag->open);
    ASSERT_EQ(bag->items.size(), std::size_t{item::count});
    harness.moveTo(820, 484);
    harness.frames(2);
    const sf::Image picture = harness.capture();
    harness.screenshot("front-end-inventory");

    EXPECT_EQ(bag->panel.getGlobalBounds(), sf::FloatRect(lf::inventoryCentreX - lf::inventoryWidth / 2,
                                                          lf::inventoryCentreY - lf::inventoryHeight / 2,
                                                          lf::inventoryWidth, lf::inventoryHeight));
    // Every item lies inside its pocket, which is a little smaller than its slot.
    const float pocketHalfWidth = (lf::slotStepX - 16) / 2, pocketHalfHeight = (lf::slotStepY - 14) / 2;
    for (const auto& item : bag->items)
    {
        const sf::FloatRect bounds = item->sprite.getGlobalBounds();
        const sf::Vector2f centre = item->sprite.getPosition();
        EXPECT_GT(bounds.width, 0) << item->name;
        EXPECT_GE(bounds.left, centre.x - pocketHalfWidth) << item->name;
        EXPECT_LE(bounds.left + bounds.width, centre.x + pocketHalfWidth) << item->name;
        EXPECT_GE(bounds.top, centre.y - pocketHalfHeight) << item->name;
        EXPECT_LE(bounds.top + bounds.height, centre.y + pocketHalfHeight) << item->name;
    }
    // Between two pockets the leather shows, darker than an item's picture in its pocket.
    EXPECT_GT(meanBrightness(picture, {580, 300, 80, 56}), meanBrightness(picture, {713, 300, 6, 56}));
    // The "RETOUR" zone is a pale plate with the black word on it.
    const sf::IntRect zone(static_cast<int>(lf::returnZoneLeft), static_cast<int>(lf::returnZoneTop),
                           static_cast<int>(lf::returnZoneWidth), static_cast<int>(lf::returnZoneHeight));
    EXPECT_GT(meanBrightness(picture, zone), 0.55f);
    float darkest = 1;
    for (int x = 1290; x < 1380; ++x)
        darkest = std::min(darkest, brightness(picture.getPixel(x, 800)));
    EXPECT_LT(darkest, 0.2f) << "the black word across the plate's middle";
    // A hovered item's description stands on the strip under the panel in white letters, centred
    // on it whether it takes one line or two.
    // The trap room's opening line, closed, leaves the strip to the description. The strip is where
    // its brass rim runs, within its picture.
    MessageBox::getInstance()->visible = false;
    harness.frame();
    const sf::Image bare = harness.capture();
    const sf::FloatRect picturePlace = bag->descriptionPanel.getGlobalBounds();
    int stripTop = static_cast<int>(picturePlace.top + picturePlace.height), stripBottom = 0;
    for (int y = static_cast<int>(picturePlace.top);
         y < static_cast<int>(picturePlace.top + picturePlace.height); ++y)
        if (warm(bare.getPixel(400, y)))
        {
            stripTop = std::min(stripTop, y);
            stripBottom = std::max(stripBottom, y + 1);
        }
    ASSERT_GT(stripBottom - stripTop, 60) << "the strip's rim";
    for (const int shown : {item::flashlight, item::rope})
    {
        const sf::Vector2f slot = bag->findItem(shown)->sprite.getPosition();
        harness.moveTo(slot.x, slot.y);
        harness.frames(2);
        const sf::Image seen = harness.capture();
        harness.screenshot("front-end-description-of-item-" + std::to_string(shown));
        int top = stripBottom, bottom = stripTop;
        // Inside the strip's rim, clear of its studs.
        for (int y = stripTop + 14; y < stripBottom - 14; ++y)
            if (lightPixels(seen, {300, y, 1320, 1}, 0.85f) > 0)
            {
                top = std::min(top, y);
                bottom = std::max(bottom, y + 1);
            }
        ASSERT_LT(top, bottom) << "item " << shown << ": no words on the strip";
        EXPECT_NEAR((top + bottom) / 2.f, (stripTop + stripBottom) / 2.f, 3.f) << "item " << shown;
    }
}

TEST(FrontEndScreensStory, ALineInTheDialogueBoxWithHanselsPortraitAboveItsCorner)
{
    Harness harness;
    harness.startGame();
    MessageBox* box = MessageBox::getInstance();
    box->showWithIcon(speaker::hansel, "Il faut que je retrouve Grethel avant le lever du jour.");
    box->completeLine();
    harness.frame();
    const sf::Image picture = harness.capture();
    harness.screenshot("front-end-dialogue");

    const sf::FloatRect frame = box->box.getGlobalBounds();
    const float left = layout::viewCentre.x - lf::dialogWidth / 2,
                top = layout::viewHeight - lf::dialogHeight;
    EXPECT_EQ(frame, sf::FloatRect(left, top, lf::dialogWidth, lf::dialogHeight));
    const sf::FloatRect icon = box->icon.getGlobalBounds();
    EXPECT_EQ(icon, sf::FloatRect(left, top - lf::iconOverhang, lf::iconSize, lf::iconSize));
    // The brass frame of the portrait, and the warm face inside it.
    EXPECT_GT(brightness(picture.getPixel(115, 860)), 0.4f);
    EXPECT_TRUE(warm(picture.getPixel(210, 870))) << "Hansel's face";
    // The line's white letters stand out of the dark box along its middle row.
    EXPECT_GT(meanBrightness(picture, {500, 935, 900, 40}),
              1.5f * meanBrightness(picture, {500, 1030, 900, 30}));
}

TEST(FrontEndScreensStory, AQuestionAndItsTwoAnswersStandInsideTheDialogueFrame)
{
    Harness harness;
    harness.startGame();
    AnswerBox* answers = AnswerBox::getInstance();
    answers->setQuestion("Tu viens avec moi, petit ?");
    answers->setFirstAnswer("Oui, je vous suis.");
    answers->setSecondAnswer("Non merci, je préfère marcher.");
    harness.frame();
    const sf::Image picture = harness.capture();
    harness.screenshot("front-end-answers");

    // The brass rim is about 16 px deep: every text stands on the box's dark body.
    const sf::FloatRect body(110 + 16, 830 + 4, lf::dialogWidth - 32, lf::dialogHeight - 20);
    for (const sf::Text* text : {&answers->question, &answers->firstAnswer, &answers->secondAnswer})
    {
        const sf::FloatRect bounds = text->getGlobalBounds();
        EXPECT_TRUE(body.contains(bounds.left, bounds.top) &&
                    body.contains(bounds.left + bounds.width, bounds.top + bounds.height))
            << std::string(text->getString());
    }
    EXPECT_GT(lightPixels(picture, {400, 840, 1120, 220}), 300) << "white letters on the dark box";
}
