/*
 * Checks that the loading picture is centred on the view and not on the window. It draws the
 * picture into a texture of the view's size while the screen was set up with a smaller window,
 * then compares the bounds of the visible pixels with those of the picture itself, shifted to
 * where a centred picture would start.
 */
#include "Harness.h"

#include "data/Layout.h"
#include "resources/ALoader.h"
#include "resources/LoadingScreen.h"

#include <SFML/Graphics/RenderTexture.hpp>
#include <SFML/Graphics/RenderWindow.hpp>

#include <gtest/gtest.h>

#include <algorithm>

namespace
{
// Loads nothing by itself; the test decides when it ends by calling finishLoading.
class WaitingLoader : public ALoader
{
};

struct Box
{
    int left;
    int top;
    int right;
    int bottom;
};

// Where a picture shows something over the black.
Box inked(const sf::Image& image)
{
    // The box starts inside out, so the first visible pixel sets all four sides: a single one at
    // (3, 4) gives 3, 4, 3, 4. A picture with none keeps right at -1, less than left.
    Box box{static_cast<int>(image.getSize().x), static_cast<int>(image.getSize().y), -1, -1};
    for (unsigned y = 0; y < image.getSize().y; ++y)
        for (unsigned x = 0; x < image.getSize().x; ++x)
        {
            const sf::Color pixel = image.getPixel(x, y);
            if (pixel.a == 0 || (pixel.r == 0 && pixel.g == 0 && pixel.b == 0))
                continue;
            box = {std::min(box.left, static_cast<int>(x)), std::min(box.top, static_cast<int>(y)),
                   std::max(box.right, static_cast<int>(x)), std::max(box.bottom, static_cast<int>(y))};
        }
    return box;
}
} // namespace

// The loading picture stands in the middle of the view, (960, 540), on a window of any size: on a
// 1280 x 720 window half the window's pixels, where it once stood, is (640, 360), off-centre.
TEST(LoadingScreen, ThePictureIsCentredOnTheViewWhateverTheWindowsSize)
{
    Harness harness;
    sf::RenderWindow small(sf::VideoMode(1280, 720), "Vessane");
    LoadingScreen* loading = LoadingScreen::getInstance();
    loading->init(&small);
    WaitingLoader loader;
    loader.addLoader();

    sf::RenderTexture view;
    ASSERT_TRUE(view.create(layout::viewWidth, layout::viewHeight));
    view.clear(sf::Color::Black);
    loading->drawPicture(view);
    view.display();
    ASSERT_NE(loading->picture->getTexture(), nullptr);
    const sf::Image picture = loading->picture->getTexture()->copyToImage();
    const Box own = inked(picture);
    const Box drawn = inked(view.getTexture().copyToImage());
    ASSERT_GE(own.right, own.left) << "the loading picture shows nothing";
    // Whole-number halves can be half a pixel off: a width of 301 gives 960 - 150 = 810 where the
    // exact corner is 809.5. The checks below therefore allow one pixel.
    const sf::Vector2i corner(
        static_cast<int>(layout::viewCentre.x) - static_cast<int>(picture.getSize().x) / 2,
        static_cast<int>(layout::viewCentre.y) - static_cast<int>(picture.getSize().y) / 2);
    EXPECT_NEAR(drawn.left, corner.x + own.left, 1);
    EXPECT_NEAR(drawn.top, corner.y + own.top, 1);
    EXPECT_NEAR(drawn.right, corner.x + own.right, 1);
    EXPECT_NEAR(drawn.bottom, corner.y + own.bottom, 1);
    // The loader is a local and the screen is reached through getInstance, so it is finished and
    // then dropped before it goes out of scope.
    loader.finishLoading();
    loading->dropFinishedLoader();
}
