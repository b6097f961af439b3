#include "ErrorLines.h"
#include "FreshProcess.h"
#include "ManualTimeSource.h"
#include "Mp4Boxes.h"
#include "WaveFile.h"

#include "data/Layout.h"
#include "data/Resources.h"
#include "platform/sfe/AudioDecoder.h"
#include "platform/sfe/Demuxer.h"
#include "platform/sfe/FilmModule.h"
#include "platform/sfe/Movie.h"
#include "platform/sfe/MovieSound.h"
#include "platform/sfe/PictureTexture.h"
#include "resources/ResourcePath.h"

#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/RenderTexture.hpp>
#include <SFML/Graphics/RenderWindow.hpp>
#include <SFML/Graphics/Shader.hpp>
#include <SFML/Graphics/Sprite.hpp>
#include <SFML/Window/Context.hpp>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace fs = std::filesystem;

namespace
{
constexpr float frameStep = 1.f / 60.f;

// Small clips made with Debian's ffmpeg, in a folder of this test process's own.
class Clips
{
public:
    Clips()
        : folder(fs::temp_directory_path() / ("vessane-movie-" + std::to_string(getpid())))
    {
        fs::create_directories(folder);
    }
    ~Clips() { fs::remove_all(folder); }

    // inputs: ffmpeg's input options (lavfi sources); the output is H.264 (+ AAC) in MP4.
    std::string make(const std::string& name, const std::string& inputs, const std::string& extra = "") const
    {
        const std::string path = (folder / name).string();
        const std::string command = "ffmpeg -hide_banner -loglevel error -y " + inputs +
                                    " -c:v libx264 -preset veryfast -pix_fmt yuv420p -c:a aac " + extra +
                                    " '" + path + "'";
        EXPECT_EQ(std::system(command.c_str()), 0) << command;
        return path;
    }
    // A 2 s, 320 x 240, 25 fps test picture with a 440 Hz tone.
    std::string testPicture(const std::string& extra = "") const
    {
        return make(
            "test" + std::to_string(counter++) + ".mp4",
            "-f lavfi -i testsrc2=size=320x240:rate=25:duration=2 -f lavfi -i sine=frequency=440:duration=2",
            extra);
    }
    std::string file(const std::string& name) const { return (folder / name).string(); }

private:
    fs::path folder;
    mutable int counter = 0;
};

void cutAtHalf(const std::string& path)
{
    fs::resize_file(path, fs::file_size(path) / 2);
}

// Writes count pseudo-random bytes from offset on.
void overwrite(const std::string& path, std::uintmax_t offset, std::uintmax_t count)
{
    std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
    file.seekp(static_cast<std::streamoff>(offset));
    unsigned value = 12345;
    for (std::uintmax_t i = 0; i < count; ++i)
    {
        value = value * 1103515245u + 12345u;
        file.put(static_cast<char>(value >> 16));
    }
}

// Rewrites the picture size that an MP4 file's sample description states, as a damaged header could.
void statePictureSize(const std::string& path, std::uint16_t width, std::uint16_t height)
{
    Mp4Boxes file(path);
    const std::size_t description = file.find(0, "avc1");
    ASSERT_NE(description, Mp4Boxes::none);
    file.setWord(description + 32, std::uint32_t{width} << 16 | height);
    file.save();
}

// Stamps the sound's second packet `ticks` of its time scale after its first; the rest follow it.
void stampSoundAhead(const std::string& path, std::uint32_t ticks)
{
    Mp4Boxes file(path);
    const std::size_t steps = file.find(1, "stts");
    std::uint32_t packets = 0;
    for (std::uint32_t entry = 0; entry < file.word(steps + 12); ++entry)
        packets += file.word(steps + 16 + 8 * entry);
    const std::uint32_t step = file.word(steps + 20);
    file.replace(steps, Mp4Boxes::box("stts", {0, 2, 1, ticks, packets - 1, step}));
    // An edit list would cut the packets beyond the jump out of the film.
    file.dropEditLists();
    file.save();
}

// Stamps the last picture of the film some 46 hours ahead (2^31 ticks of 1/12800 s), in a film
// that states it lasts 2^32 ms, 49 days.
void stampPictureAhead(const std::string& path)
{
    Mp4Boxes file(path);
    const std::size_t offsets = file.find(0, "ctts");
    ASSERT_NE(offsets, Mp4Boxes::none) << "the clip has no reordered pictures";
    file.setWord(offsets + 16 + 8 * (file.word(offsets + 12) - 1) + 4, 0x7fffffff);
    file.setWord(file.find(-1, "mvhd") + 24, 0xffffffff);
    file.dropEditLists();
    file.save();
}

// Rewrites the rate that a QuickTime film's PCM sound states (a version 2 description's double).
void stateSoundRate(const std::string& path, double rate)
{
    Mp4Boxes file(path);
    const std::size_t description = file.find(1, "lpcm");
    ASSERT_NE(description, Mp4Boxes::none);
    std::uint64_t bits = 0;
    std::memcpy(&bits, &rate, sizeof bits);
    file.setWord(description + 40, static_cast<std::uint32_t>(bits >> 32));
    file.setWord(description + 44, static_cast<std::uint32_t>(bits));
    file.save();
}

// Turns the film's third stream, a picture stream it does not play, into `count` one-byte packets
// all stamped at its start, their bytes a stretch of their own after the index. The last one lies
// past the end of the file: reading it would end the film there.
void fillUnplayedStream(const std::string& path, std::uint32_t count)
{
    Mp4Boxes file(path);
    for (const char* type : {"edts", "stss", "ctts"})
        if (const std::size_t at = file.find(2, type); at != Mp4Boxes::none)
            file.replace(at, "");
    file.replace(file.find(2, "stts"), Mp4Boxes::box("stts", {0, 1, count, 0}));
    file.replace(file.find(2, "stsc"), Mp4Boxes::box("stsc", {0, 1, 1, count, 1}));
    file.replace(file.find(2, "stsz"), Mp4Boxes::box("stsz", {0, 1, count}));
    file.replace(file.find(2, "stco"), Mp4Boxes::box("stco", {0, 1, 0}));
    const std::size_t bytes = file.appendFree(count - 1);
    file.setWord(file.find(2, "stco") + 16, static_cast<std::uint32_t>(bytes));
    file.save();
}

class MovieTest : public ::testing::Test
{
protected:
    MovieTest()
    {
        auto manual = std::make_unique<ManualTimeSource>();
        clock = manual.get();
        TimeSource::install(std::move(manual));
    }

    // Updates frame by frame on the manual clock until the movie stops; the seconds it took, or
    // a negative number if it still plays after limit seconds.
    float playToEnd(sfe::Movie& movie, float limit, float step = frameStep)
    {
        for (float played = 0.f; played <= limit; played += step)
        {
            if (movie.getStatus() == sfe::Stopped)
                return played;
            clock->advance(sf::seconds(step));
            movie.update();
        }
        return -1.f;
    }

    void advance(sfe::Movie& movie, float seconds)
    {
        for (float played = 0.f; played < seconds; played += frameStep)
        {
            clock->advance(sf::seconds(frameStep));
            movie.update();
        }
    }

    // What the movie draws with default states on a target one pixel larger than the picture,
    // cleared to magenta so that undrawn pixels show.
    static sf::Image drawn(const sfe::Movie& movie, unsigned width, unsigned height)
    {
        sf::RenderTexture target;
        EXPECT_TRUE(target.create(width + 1, height + 1));
        target.clear(sf::Color::Magenta);
        target.draw(movie);
        target.display();
        return target.getTexture().copyToImage();
    }

    // What a target of the given size shows under the view, over magenta, once put has put the
    // picture on it.
    using Putting = std::function<void(sf::RenderTarget&)>;
    sf::Image shownOn(const Putting& put, bool window, sf::Vector2u size, const sf::View& view)
    {
        if (window)
        {
            sf::Image shown;
            {
                sf::RenderWindow target(sf::VideoMode(size.x, size.y), "film", sf::Style::None);
                target.setView(view);
                target.clear(sf::Color::Magenta);
                put(target);
                sf::Texture shot;
                EXPECT_TRUE(shot.create(size.x, size.y));
                shot.update(target);
                shown = shot.copyToImage();
            }
            // As in the game, whose window is never closed under its pictures, a context stays
            // current: without one, SFML's texture calls take their locks in an order of their own.
            EXPECT_TRUE(context.setActive(true));
            return shown;
        }
        sf::RenderTexture target;
        EXPECT_TRUE(target.create(size.x, size.y));
        target.setView(view);
        target.clear(sf::Color::Magenta);
        put(target);
        target.display();
        return target.getTexture().copyToImage();
    }

    static Putting drawing(const sfe::PictureTexture& picture)
    {
        return [&picture](sf::RenderTarget& target) { picture.draw(target, sf::RenderStates::Default); };
    }

    // Keeps the X connection open between movies: Xvfb resets when its last client leaves, and a
    // movie made during the reset could not reach the display.
    sf::Context context;
    ManualTimeSource* clock = nullptr;
    Clips clips;
};

int differingPixels(const sf::Image& a, const sf::Image& b)
{
    int count = 0;
    for (unsigned y = 0; y < a.getSize().y; y += 4)
        for (unsigned x = 0; x < a.getSize().x; x += 4)
        {
            const sf::Color p = a.getPixel(x, y), q = b.getPixel(x, y);
            count += std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) > 30;
        }
    return count;
}

// A picture whose every pixel has a colour of its own: red from the column, green from the row,
// blue from both.
sf::Color shadeAt(unsigned x, unsigned y)
{
    return sf::Color(static_cast<sf::Uint8>(x * 4), static_cast<sf::Uint8>(y * 5),
                     static_cast<sf::Uint8>(255 - x - 2 * y));
}

// A decoded image of that picture.
sf::Image shadedImage(unsigned width, unsigned height)
{
    sf::Image image;
    image.create(width, height);
    for (unsigned y = 0; y < height; ++y)
        for (unsigned x = 0; x < width; ++x)
            image.setPixel(x, y, shadeAt(x, y));
    return image;
}
} // namespace

TEST_F(MovieTest, PlaysToItsEndOnTheGameClock)
{
    struct Case
    {
        const char* what;
        std::string path;
        float duration;
    };
    const Case cases[] = {
        {"picture and sound", clips.testPicture(), 2.f},
        {"silent", clips.make("silent.mp4", "-f lavfi -i color=c=blue:size=64x48:rate=10:duration=1"), 1.f},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        sfe::Movie movie;
        ASSERT_TRUE(movie.openFromFile(c.path));
        movie.play();
        EXPECT_EQ(movie.getStatus(), sfe::Playing);
        // Without the clock moving, the movie stays where it is.
        for (int i = 0; i < 100; ++i)
            movie.update();
        EXPECT_EQ(movie.getStatus(), sfe::Playing);
        const float played = playToEnd(movie, c.duration + 2.f);
        EXPECT_NEAR(played, c.duration, 3 * frameStep);
    }
}

TEST_F(MovieTest, ShowsItsPicturesAtTheOriginAtTheirOwnSize)
{
    // 120 rows are converted in bands; 122 have no band that divides them and go at once.
    for (const sf::Vector2u size : {sf::Vector2u(160, 120), sf::Vector2u(160, 122)})
    {
        const std::string dimensions = std::to_string(size.x) + "x" + std::to_string(size.y);
        SCOPED_TRACE(dimensions);
        sfe::Movie red;
        ASSERT_TRUE(red.openFromFile(
            clips.make("red" + dimensions + ".mp4",
                       "-f lavfi -i color=c=red:size=" + dimensions + ":rate=25:duration=1")));
        red.play();
        const sf::Image redPicture = drawn(red, size.x, size.y);
        for (const sf::Vector2u at :
             {sf::Vector2u(size.x / 2, size.y / 2), sf::Vector2u(0, 0), sf::Vector2u(size.x - 1, size.y - 1)})
        {
            const sf::Color inside = redPicture.getPixel(at.x, at.y);
            EXPECT_GT(inside.r, 220) << at.x << "," << at.y;
            EXPECT_LT(inside.g, 40) << at.x << "," << at.y;
            EXPECT_LT(inside.b, 40) << at.x << "," << at.y;
        }
        EXPECT_EQ(redPicture.getPixel(size.x, size.y / 2), sf::Color::Magenta)
            << "drawn wider than the video";
        EXPECT_EQ(redPicture.getPixel(size.x / 2, size.y), sf::Color::Magenta)
            << "drawn taller than the video";
    }

    sfe::Movie moving;
    ASSERT_TRUE(moving.openFromFile(clips.testPicture()));
    moving.play();
    advance(moving, 0.2f);
    const sf::Image early = drawn(moving, 320, 240);
    moving.update();
    EXPECT_EQ(differingPixels(early, drawn(moving, 320, 240)), 0) << "the picture changed without the clock";
    advance(moving, 1.f);
    EXPECT_GT(differingPixels(early, drawn(moving, 320, 240)), 50) << "the picture did not move on";
}

// Every way of putting the picture on a target, on a render texture and on a window, shows every
// pixel in its own colour with the first row at the top and nothing beyond the picture: unscaled
// (copied pixel for pixel where the driver can) at the origin and at an offset, and drawn at
// twice its size. The picture is written blue first, in bands, before it is drawn or while it is.
TEST_F(MovieTest, EveryWayOfShowingThePictureShowsTheSamePicture)
{
    constexpr unsigned width = 64;
    constexpr unsigned height = 48;
    constexpr unsigned band = 16;
    std::vector<std::uint8_t> bgra;
    for (unsigned y = 0; y < height; ++y)
        for (unsigned x = 0; x < width; ++x)
        {
            const sf::Color shade = shadeAt(x, y);
            bgra.insert(bgra.end(), {shade.b, shade.g, shade.r, 255});
        }
    struct Placing
    {
        const char* what;
        unsigned left;
        unsigned top;
        unsigned zoom;
    };
    const Placing placings[] = {
        {"at the origin", 0, 0, 1}, {"at an offset", 3, 2, 1}, {"twice its size", 0, 0, 2}};
    const sfe::PictureTexture::BandWriter writeBand = [&bgra](unsigned firstRow, std::uint8_t* out)
    {
        const auto from = bgra.begin() + std::ptrdiff_t{firstRow} * width * 4;
        std::copy(from, from + std::ptrdiff_t{band} * width * 4, out);
        return true;
    };
    using Way = sfe::PictureTexture::Way;
    for (const Way way : {Way::Best, Way::ThroughShader, Way::Plain})
        for (const bool window : {false, true})
            for (const bool whileDrawn : {false, true})
                for (const Placing& p : placings)
                {
                    SCOPED_TRACE(std::string(p.what) + (window ? " on a window" : " on a render texture") +
                                 (whileDrawn ? ", written while drawn" : "") + ", way " +
                                 std::to_string(static_cast<int>(way)));
                    sfe::PictureTexture picture(way);
                    ASSERT_TRUE(picture.create(width, height));
                    Putting put = drawing(picture);
                    if (whileDrawn)
                    {
                        put = [&](sf::RenderTarget& target)
                        { picture.writeAndDraw(target, sf::RenderStates::Default, band, writeBand); };
                    }
                    else
                    {
                        for (unsigned row = 0; row < height; row += band)
                            picture.update(bgra.data() + std::size_t{row} * width * 4, row, band);
                        picture.finishPicture();
                    }
                    const sf::Vector2u size(p.left + width * p.zoom + 1, p.top + height * p.zoom + 1);
                    const auto zoom = static_cast<float>(p.zoom);
                    const sf::View view(
                        sf::FloatRect(-static_cast<float>(p.left) / zoom, -static_cast<float>(p.top) / zoom,
                                      static_cast<float>(size.x) / zoom, static_cast<float>(size.y) / zoom));
                    const sf::Image shown = shownOn(put, window, size, view);
                    int wrong = 0;
                    std::string first;
                    for (unsigned y = 0; y < size.y; ++y)
                        for (unsigned x = 0; x < size.x; ++x)
                        {
                            const bool inside = x >= p.left && y >= p.top && x < p.left + width * p.zoom &&
                                                y < p.top + height * p.zoom;
                            const sf::Color expected =
                                inside ? shadeAt((x - p.left) / p.zoom, (y - p.top) / p.zoom)
                                       : sf::Color::Magenta;
                            const sf::Color seen = shown.getPixel(x, y);
                            if (std::abs(seen.r - expected.r) + std::abs(seen.g - expected.g) +
                                    std::abs(seen.b - expected.b) >
                                3)
                            {
                                if (wrong++ == 0)
                                    first = std::to_string(x) + "," + std::to_string(y);
                            }
                        }
                    EXPECT_EQ(wrong, 0) << "first wrong pixel at " << first;
                }
}

// A picture whose writing stops partway, as a damaged film picture's may, shows the rows it wrote
// and, below them, the picture before, copied onto the target or drawn.
TEST_F(MovieTest, APictureWrittenInPartKeepsTheRowsItDidNotWrite)
{
    constexpr unsigned width = 32;
    constexpr unsigned height = 32;
    constexpr unsigned band = 8;
    const sf::Image before = shadedImage(width, height);
    const sfe::PictureTexture::BandWriter firstBandRed = [](unsigned firstRow, std::uint8_t* bgra)
    {
        constexpr std::uint8_t red[] = {0, 0, 255, 255};
        for (unsigned pixel = 0; pixel < width * band; ++pixel)
            std::copy(std::begin(red), std::end(red), bgra + pixel * 4);
        return firstRow == 0;
    };
    const sf::View view(sf::FloatRect(0.f, 0.f, width, height));
    using Way = sfe::PictureTexture::Way;
    for (const Way way : {Way::Best, Way::ThroughShader})
        for (const bool window : {false, true})
        {
            SCOPED_TRACE(std::string(window ? "on a window" : "on a render texture") + ", way " +
                         std::to_string(static_cast<int>(way)));
            sfe::PictureTexture picture(way);
            ASSERT_TRUE(picture.load(before));
            const sf::Image shown =
                shownOn([&](sf::RenderTarget& target)
                        { picture.writeAndDraw(target, sf::RenderStates::Default, band, firstBandRed); },
                        window, {width, height}, view);
            EXPECT_EQ(shown.getPixel(5, band - 1), sf::Color::Red);
            EXPECT_EQ(shown.getPixel(5, band), before.getPixel(5, band));
            EXPECT_EQ(shown.getPixel(width - 1, height - 1), before.getPixel(width - 1, height - 1));
        }
}

// A room's backdrop is a picture loaded from a decoded image, red first: on the screen and on a
// render texture its red stays red and its blue blue, every pixel in place.
TEST_F(MovieTest, APictureLoadedFromAnImageShowsItsOwnColours)
{
    constexpr unsigned width = 40;
    constexpr unsigned height = 30;
    const sf::Image image = shadedImage(width, height);
    sfe::PictureTexture picture;
    ASSERT_TRUE(picture.load(image));
    const sf::View view(sf::FloatRect(0.f, 0.f, width, height));
    for (const bool window : {false, true})
    {
        SCOPED_TRACE(window ? "on a window" : "on a render texture");
        const sf::Image shown = shownOn(drawing(picture), window, {width, height}, view);
        int wrong = 0;
        for (unsigned y = 0; y < height; ++y)
            for (unsigned x = 0; x < width; ++x)
                wrong += shown.getPixel(x, y) != image.getPixel(x, y);
        EXPECT_EQ(wrong, 0);
    }
}

// A catalogue's picture kept blue first, translucent pixels and all, reads back as the image it
// came from, and drawn over another picture through the copying shader it blends exactly as the
// image's own texture drawn the window library's way, on the screen and on a render texture.
TEST_F(MovieTest, APictureKeptBlueFirstLooksAsTheImageItCameFrom)
{
    constexpr unsigned width = 40;
    constexpr unsigned height = 30;
    sf::Image image = shadedImage(width, height);
    for (unsigned y = 0; y < height; ++y)
        for (unsigned x = 0; x < width; ++x)
        {
            sf::Color pixel = image.getPixel(x, y);
            pixel.a = static_cast<sf::Uint8>((x * 37 + y * 11) % 256);
            image.setPixel(x, y, pixel);
        }
    sf::Texture blueFirst;
    std::vector<std::uint8_t> buffer;
    ASSERT_TRUE(sfe::PictureTexture::loadBlueFirst(blueFirst, image, buffer));
    EXPECT_EQ(blueFirst.getSize(), image.getSize());
    const sf::Image readBack = blueFirst.copyToImage();
    EXPECT_TRUE(std::equal(readBack.getPixelsPtr(), readBack.getPixelsPtr() + width * height * 4,
                           image.getPixelsPtr()));

    sf::Texture plain;
    ASSERT_TRUE(plain.loadFromImage(image));
    const sf::Image under = shadedImage(height, width);
    sf::Texture underTexture;
    ASSERT_TRUE(underTexture.loadFromImage(under));
    const sf::Shader* copying = sfe::PictureTexture::copyingShader();
    ASSERT_TRUE(copying);
    const sf::View view(sf::FloatRect(0.f, 0.f, width + 2, height + 2));
    auto over = [&](const sf::Texture& texture, const sf::Shader* shader)
    {
        return [&texture, shader, &underTexture](sf::RenderTarget& target)
        {
            target.draw(sf::Sprite(underTexture), sf::RenderStates::Default);
            sf::Sprite sprite(texture);
            sprite.setPosition(1.f, 2.f);
            target.draw(sprite, sf::RenderStates(shader));
        };
    };
    for (const bool window : {false, true})
    {
        SCOPED_TRACE(window ? "on a window" : "on a render texture");
        const sf::Image ours = shownOn(over(blueFirst, copying), window, {width + 2, height + 2}, view);
        const sf::Image theirs = shownOn(over(plain, nullptr), window, {width + 2, height + 2}, view);
        int wrong = 0;
        for (unsigned y = 0; y < height + 2; ++y)
            for (unsigned x = 0; x < width + 2; ++x)
                wrong += ours.getPixel(x, y) != theirs.getPixel(x, y);
        EXPECT_EQ(wrong, 0);
    }
}

// A game clock moved in exact picture steps shows every picture in its own update: none late, none
// skipped. Pictures put up and never drawn are passed over: the next drawing shows the latest.
TEST_F(MovieTest, AClockMovedPictureByPictureShowsEachPictureOnTime)
{
    // Each picture of this film is a shade lighter than the one before.
    sfe::Movie movie;
    ASSERT_TRUE(
        movie.openFromFile(clips.make("shades.mp4", "-f lavfi -i color=c=black:size=64x48:rate=25:duration=1",
                                      "-vf geq=lum='16+N*8':cb=128:cr=128")));
    movie.play();
    auto shade = [&] { return static_cast<int>(drawn(movie, 64, 48).getPixel(32, 24).g); };
    int previous = shade();
    int lastDrawn = 0;
    for (int picture = 1; picture < 25; ++picture)
    {
        clock->advance(sf::microseconds(40000));
        movie.update();
        if (picture > 12 && picture < 17)
            continue;
        const int now = shade();
        EXPECT_NEAR(now - previous, 9 * (picture - lastDrawn), 3) << "picture " << picture;
        previous = now;
        lastDrawn = picture;
    }
}

// Paused, a film holds its picture however long the clock runs, and goes on from that very picture.
TEST_F(MovieTest, APausedFilmGoesOnFromWhereItStood)
{
    sfe::Movie movie;
    ASSERT_TRUE(
        movie.openFromFile(clips.make("shades.mp4", "-f lavfi -i color=c=black:size=64x48:rate=25:duration=1",
                                      "-vf geq=lum='16+N*8':cb=128:cr=128")));
    movie.pause();
    EXPECT_EQ(movie.getStatus(), sfe::Stopped) << "nothing to pause before play";
    movie.play();
    auto shade = [&] { return static_cast<int>(drawn(movie, 64, 48).getPixel(32, 24).g); };
    for (int picture = 0; picture < 10; ++picture)
    {
        clock->advance(sf::milliseconds(40));
        movie.update();
    }
    const int paused = shade();
    movie.pause();
    EXPECT_EQ(movie.getStatus(), sfe::Paused);
    Look held;
    movie.look(held);
    for (int frame = 0; frame < 120; ++frame)
    {
        clock->advance(sf::microseconds(16667));
        movie.update();
        Look now;
        movie.look(now);
        EXPECT_EQ(now, held);
    }
    EXPECT_EQ(shade(), paused);
    movie.play();
    EXPECT_EQ(movie.getStatus(), sfe::Playing);
    clock->advance(sf::milliseconds(40));
    movie.update();
    EXPECT_NEAR(shade() - paused, 9, 3) << "the next picture, not one two seconds on";
    EXPECT_NEAR(playToEnd(movie, 2.f), 0.56f, 3 * frameStep) << "the rest of the film";
}

// A game drawing 60 frames a second over a film of 25 pictures a second redraws the film only when
// its look changes: it does in the updates that show a new picture, and in no other.
TEST_F(MovieTest, LooksNewInTheUpdatesThatShowANewPicture)
{
    sfe::Movie movie;
    auto lookNow = [&movie]
    {
        Look look;
        movie.look(look);
        return look;
    };
    EXPECT_FALSE(movie.covers({1.f, 1.f})) << "nothing opened, nothing drawn";
    ASSERT_TRUE(
        movie.openFromFile(clips.make("shades.mp4", "-f lavfi -i color=c=black:size=64x48:rate=25:duration=1",
                                      "-vf geq=lum='16+N*8':cb=128:cr=128")));
    EXPECT_FALSE(movie.covers({64.f, 48.f})) << "no picture up before play";
    const Look opened = lookNow();
    movie.play();
    EXPECT_FALSE(lookNow() == opened) << "play puts up the first picture";
    EXPECT_TRUE(movie.covers({64.f, 48.f}));
    EXPECT_FALSE(movie.covers({65.f, 48.f}));
    EXPECT_FALSE(movie.covers({64.f, 49.f}));
    const Look playing = lookNow();
    movie.update();
    EXPECT_TRUE(lookNow() == playing) << "the clock did not move";
    auto shade = [&] { return static_cast<int>(drawn(movie, 64, 48).getPixel(32, 24).g); };
    int previous = shade();
    int changes = 0;
    for (int frame = 0; frame < 54; ++frame)
    {
        SCOPED_TRACE("frame " + std::to_string(frame));
        const Look before = lookNow();
        clock->advance(sf::microseconds(16667));
        movie.update();
        const int now = shade();
        const bool changed = !(lookNow() == before);
        EXPECT_EQ(changed, now != previous);
        changes += changed;
        previous = now;
    }
    EXPECT_EQ(changes, 22) << "the pictures due from 40 ms to 0.88 s";
    playToEnd(movie, 1.f);
    const Look ended = lookNow();
    movie.update();
    EXPECT_TRUE(lookNow() == ended) << "an ended film shows nothing new";
}

// A clock that jumped ahead is caught up over later frames, a picture or two per update, not all at once.
TEST_F(MovieTest, CatchesUpOverLaterFramesAfterAClockJump)
{
    sfe::Movie movie;
    ASSERT_TRUE(movie.openFromFile(clips.testPicture()));
    movie.play();
    clock->advance(sf::seconds(2.5f));
    int updates = 0;
    while (movie.getStatus() == sfe::Playing && updates < 1000)
    {
        movie.update();
        ++updates;
    }
    EXPECT_EQ(movie.getStatus(), sfe::Stopped);
    EXPECT_GE(updates, 24) << "50 pictures were decoded in too few updates";
    EXPECT_LE(updates, 40);
}

TEST_F(MovieTest, MissingEmptyOrDamagedFilesEndWithoutACrashOrAHang)
{
    const std::string missing = clips.file("missing.mp4");
    const std::string empty = clips.file("empty.mp4");
    std::ofstream(empty).close();
    const std::string text = clips.file("text.mp4");
    std::ofstream(text) << "not a movie\n";
    const std::string garbage = clips.testPicture();
    overwrite(garbage, 0, fs::file_size(garbage));
    const std::string soundOnly = clips.make("sound.m4a", "-f lavfi -i sine=duration=1");
    const std::string cutIndexFirst = clips.testPicture("-movflags +faststart");
    cutAtHalf(cutIndexFirst);
    const std::string cutIndexLast = clips.testPicture();
    cutAtHalf(cutIndexLast);
    const std::string damaged = clips.testPicture("-movflags +faststart");
    overwrite(damaged, fs::file_size(damaged) / 3, fs::file_size(damaged) / 3);
    // Its texture alone would take a gigabyte.
    const std::string huge = clips.testPicture();
    statePictureSize(huge, 16000, 16000);

    struct Case
    {
        const char* what;
        std::string path;
        bool opens;
    };
    const Case cases[] = {
        {"missing", missing, false},
        {"empty", empty, false},
        {"not a movie", text, false},
        {"garbage", garbage, false},
        {"no video stream", soundOnly, false},
        {"cut, index first", cutIndexFirst, true},
        {"cut, index last", cutIndexLast, false},
        {"damaged in the middle", damaged, true},
        {"states pictures of 16000 x 16000", huge, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        ErrorLines errors;
        sfe::Movie movie;
        EXPECT_EQ(movie.openFromFile(c.path), c.opens);
        movie.setVolume(100.f);
        movie.play();
        const std::vector<std::string> lines = errors.take();
        if (!c.opens)
        {
            EXPECT_EQ(movie.getStatus(), sfe::Stopped) << "stopped at once after play";
            const std::string said = "Failed to open video \"" + c.path + "\". Reason: ";
            EXPECT_EQ(lines.size(), 1u) << "one line says why";
            EXPECT_EQ(lines.empty() ? "" : lines[0].substr(0, said.size()), said);
        }
        else
        {
            EXPECT_TRUE(lines.empty()) << lines[0];
        }
        const float played = playToEnd(movie, 4.f);
        EXPECT_GE(played, 0.f) << "still playing";
        EXPECT_LE(played, 2.f + 3 * frameStep);
        drawn(movie, 320, 240);
    }
}

// A damaged header may state another size than the pictures have: the movie plays to its end
// without showing pictures that do not fit its texture (nor reading past them).
TEST_F(MovieTest, PicturesOfAnotherSizeThanTheFilmStatesAreNotShown)
{
    const std::string path =
        clips.make("stated wider.mp4", "-f lavfi -i color=c=blue:size=32x24:rate=25:duration=1");
    statePictureSize(path, 128, 24);
    sfe::Movie movie;
    ASSERT_TRUE(movie.openFromFile(path));
    movie.play();
    advance(movie, 0.5f);
    EXPECT_EQ(drawn(movie, 128, 24).getPixel(0, 0), sf::Color::Magenta);
    EXPECT_GE(playToEnd(movie, 3.f), 0.f) << "still playing";
}

// Timestamps or a sound rate out of all measure: each film plays to its real end, in no more memory
// than its samples take, and says once what it mended. Before, the sound filled each jump with
// silence (an hour of it, or 2^31 ticks, past what memory holds; the rate stated a billion times
// too many samples), and the film waited 46 hours for a picture.
TEST_F(MovieTest, FilmsStampedOutOfAllMeasurePlayToTheirEndSayingSoOnce)
{
    const std::string hourAhead = clips.testPicture();
    stampSoundAhead(hourAhead, 3600 * 44100);
    const std::string ticksAhead = clips.testPicture();
    stampSoundAhead(ticksAhead, 0x7fffffff);
    const std::string pictureAhead = clips.testPicture();
    stampPictureAhead(pictureAhead);
    const std::string fastSound =
        clips.make("fast sound.mov",
                   "-f lavfi -i testsrc2=size=160x120:rate=25:duration=2 -f lavfi -i "
                   "sine=duration=0.2:sample_rate=96000",
                   "-c:a pcm_s16le");
    stateSoundRate(fastSound, 2e9);

    struct Case
    {
        const char* what;
        std::string path;
        std::string line;
    };
    const Case cases[] = {
        {"sound an hour ahead", hourAhead, "Damaged timestamps in video \"" + hourAhead + "\""},
        {"sound 2^31 ticks ahead", ticksAhead, "Damaged timestamps in video \"" + ticksAhead + "\""},
        {"a picture 46 hours ahead", pictureAhead, "Damaged timestamps in video \"" + pictureAhead + "\""},
        {"sound at 2 GHz", fastSound, "Video \"" + fastSound + "\" plays silent"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        ErrorLines errors;
        sfe::Movie movie;
        ASSERT_TRUE(movie.openFromFile(c.path));
        movie.play();
        // Without their edit lists, the clips' pictures start two pictures late.
        const float played = playToEnd(movie, 4.f);
        EXPECT_GE(played, 1.9f);
        EXPECT_LE(played, 2.1f + 3 * frameStep);
        const std::vector<std::string> lines = errors.take();
        EXPECT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines.empty() ? "" : lines[0].substr(0, c.line.size()), c.line);
    }
}

// The samples stamped an hour on from the sound's first packet follow on from it, seamless,
// instead of after an hour of silence.
TEST_F(MovieTest, SoundStampedOutOfAllMeasureFollowsOnFromTheSamplesBefore)
{
    const std::string path = clips.testPicture();
    stampSoundAhead(path, 3600 * 44100);
    sfe::Demuxer demuxer;
    ASSERT_TRUE(demuxer.open(path));
    sfe::AudioDecoder audio;
    ASSERT_TRUE(audio.open(*demuxer.audioStream(), demuxer.startSeconds()));
    sfe::MovieSound sound(audio.channels(), audio.sampleRate());
    while (const sfe::PacketHandle packet = demuxer.read())
        if (demuxer.isAudio(*packet))
            audio.decode(packet.get(), sound);
    audio.decode(nullptr, sound);
    EXPECT_TRUE(audio.timestampsMended());
    EXPECT_NEAR(static_cast<double>(sound.queuedUntil()) / audio.sampleRate(), 2.0, 0.1);
}

// Sound stamped ever further ahead, each jump within what a film's sound may leave, piles up no
// further than half a minute.
TEST(MovieSound, HoldsHalfAMinuteOfSoundAtMost)
{
    sfe::MovieSound sound(1, 8000);
    const std::vector<std::int16_t> packet(1024, 1000);
    for (int i = 0; i < 100; ++i)
        sound.push(std::int64_t{i} * 9 * 8000, packet.data(), packet.size());
    EXPECT_GT(sound.queuedUntil(), 27 * 8000);
    EXPECT_LE(sound.queuedUntil(), 30 * 8000);
}

// A stream the film does not play, a million one-byte packets stamped at its start, is left
// unread: the film shows its own pictures to its end, instead of ending where the last of them
// lies past the end of the file. Before, reading went through all the others first, in one frame
// that froze the game for seconds.
TEST_F(MovieTest, AStreamTheFilmDoesNotPlayIsLeftUnread)
{
    const std::string path = clips.make("three streams.mp4",
                                        "-f lavfi -i testsrc2=size=320x240:rate=25:duration=2 -f lavfi -i "
                                        "sine=frequency=440:duration=2 -f lavfi -i "
                                        "color=c=black:size=16x16:rate=1:duration=2",
                                        "-map 0 -map 1 -map 2");
    fillUnplayedStream(path, 1000000);
    sfe::Movie movie;
    ASSERT_TRUE(movie.openFromFile(path));
    movie.play();
    advance(movie, 1.5f);
    const sf::Image picture = drawn(movie, 320, 240);
    EXPECT_NE(picture.getPixel(319, 239), sf::Color::Magenta) << "not the film's own pictures";
    EXPECT_EQ(picture.getPixel(320, 239), sf::Color::Magenta);
    EXPECT_NEAR(1.5f + playToEnd(movie, 4.f), 2.f, 3 * frameStep);
}

TEST_F(MovieTest, DestroyingAPlayingMovieStopsItsSound)
{
    const std::string path = clips.testPicture();
    for (int i = 0; i < 3; ++i)
    {
        sfe::Movie movie;
        ASSERT_TRUE(movie.openFromFile(path));
        movie.play();
        advance(movie, 0.5f);
        EXPECT_EQ(movie.getStatus(), sfe::Playing);
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
}

// OpenAL Soft's wave driver records what the movie's sound hands the device, in the device's own
// time. The tone starts one second into the clip. Held at the picture of 0.9 s, the sound goes on
// to half a second ahead of it and waits there: what the recording holds by then is the tone from
// 1 s to about 1.42 s (the last chunk of 2048 samples that starts within the lead), however slowly
// the machine ran. The driver is chosen when the process first opens the device, so this test
// needs a process of its own.
TEST(MovieSound, TheSoundIsHeardInTime)
{
    if (!inProcessOfItsOwn())
        return;
    auto manual = std::make_unique<ManualTimeSource>();
    ManualTimeSource* clock = manual.get();
    TimeSource::install(std::move(manual));
    const Clips clips;
    const std::string wave = clips.file("out.wav");
    const std::string config = clips.file("alsoft.conf");
    std::ofstream(config) << "[general]\ndrivers=wave\n[wave]\nfile=" << wave << "\n";
    setenv("ALSOFT_CONF", config.c_str(), 1);
    setenv("ALSOFT_DRIVERS", "wave", 1);
    const std::string path = clips.make("late tone.mp4",
                                        "-f lavfi -i testsrc2=size=160x120:rate=25:duration=2 -f lavfi -i "
                                        "aevalsrc='if(gte(t\\,1)\\,0.5*sin(2*PI*440*t)\\,0)':s=44100:d=2",
                                        "-ac 2");
    std::size_t heldUntil = 0;
    {
        sfe::Movie movie;
        ASSERT_TRUE(movie.openFromFile(path));
        movie.play();
        for (int frame = 0; frame < 54; ++frame)
        {
            clock->advance(sf::microseconds(16667));
            movie.update();
        }
        // The hold lasts three seconds of the recording, long enough for any stream to reach its
        // lead; it waits on what the device has written, not on the time that takes.
        std::size_t holdEnd = 0;
        for (int i = 0; i < 6000 && (holdEnd == 0 || heldUntil < holdEnd); ++i)
        {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            movie.update();
            heldUntil = recordedFrames(wave);
            if (holdEnd == 0 && heldUntil > 0)
                holdEnd = heldUntil + 3 * static_cast<std::size_t>(readWave(wave, false).rate);
        }
        ASSERT_TRUE(fs::exists(wave)) << "the audio device was opened before this test";
        ASSERT_GE(heldUntil, holdEnd) << "the device stopped playing";
        for (int frame = 0; frame < 200 && movie.getStatus() == sfe::Playing; ++frame)
        {
            clock->advance(sf::microseconds(16667));
            movie.update();
        }
        EXPECT_EQ(movie.getStatus(), sfe::Stopped);
    }
    // The last audio object is gone, so the device closes and the file is complete.
    const Wave recorded = readWave(wave);
    ASSERT_GT(recorded.channels, 0);
    const auto channels = static_cast<std::size_t>(recorded.channels);
    const std::size_t window = static_cast<std::size_t>(recorded.rate) / 100;
    ASSERT_GE(recorded.samples.size() / channels, heldUntil);
    auto sample = [&](std::size_t frame) { return recorded.samples[frame * channels]; };
    int toneWindows = 0;
    for (std::size_t from = 0; from + window <= heldUntil; from += window)
    {
        double energy = 0.0;
        for (std::size_t i = from; i < from + window; ++i)
            energy += static_cast<double>(sample(i)) * sample(i);
        toneWindows += std::sqrt(energy / static_cast<double>(window)) > 0.2;
    }
    const double toneSeconds = toneWindows / 100.0;
    EXPECT_GE(toneSeconds, 0.38) << "the sound lagged behind the picture";
    EXPECT_LE(toneSeconds, 0.47) << "the sound ran ahead of the picture";
    // A tenth of a second of a 440 Hz tone crosses zero about 88 times.
    std::size_t onset = 0;
    while (onset < heldUntil && std::fabs(sample(onset)) <= 0.1f)
        ++onset;
    int crossings = 0;
    for (std::size_t i = onset; i < onset + 10 * window && i + 1 < heldUntil; ++i)
        crossings += (sample(i) < 0.f) != (sample(i + 1) < 0.f);
    EXPECT_NEAR(crossings, 88, 6);
}

namespace
{
// The path of a library this process has loaded, from its name.
std::string loadedLibrary(const std::string& name)
{
    std::ifstream maps("/proc/self/maps");
    for (std::string line; std::getline(maps, line);)
    {
        const std::size_t slash = line.find('/');
        if (slash != std::string::npos && fs::path(line.substr(slash)).filename() == name)
            return line.substr(slash);
    }
    return name;
}
} // namespace

// The film module is loaded from beside the game's binary; anything else at its place is refused
// with the reason, and the films then count as missing. What is no whole library is refused
// before the loader maps it: a module cut short would kill the game inside the loader, and a
// named pipe would block it for good.
TEST_F(MovieTest, OnlyTheFilmModuleMakesPlayers)
{
    const std::string text = clips.file("film.so");
    // Longer than an ELF header, so that it is read and found to be none.
    std::ofstream(text) << std::string(16, '-') << " this is not a library, whatever its name says "
                        << std::string(16, '-') << "\n";
    std::ifstream module(sfe::FilmModule::path(), std::ios::binary);
    const std::string whole((std::istreambuf_iterator<char>(module)), std::istreambuf_iterator<char>());
    ASSERT_GT(whole.size(), 65536u);
    const auto cut = [&](const char* name, std::size_t size)
    {
        const std::string path = clips.file(name);
        std::ofstream(path, std::ios::binary) << whole.substr(0, size);
        return path;
    };
    const std::string pipe = clips.file("pipe.so");
    fs::remove(pipe);
    ASSERT_EQ(mkfifo(pipe.c_str(), 0644), 0);
    const struct
    {
        const char* what;
        std::string path;
        const char* reason;
    } refused[] = {
        {"missing", clips.file("missing.so"), "No such file"},
        {"not a library", text, "not an ELF file"},
        {"empty", cut("empty.so", 0), "not an ELF file"},
        {"its header alone", cut("header.so", 64), "cut short"},
        {"cut in half", cut("half.so", whole.size() / 2), "cut short"},
        {"its last byte missing", cut("short.so", whole.size() - 1), "cut short"},
        {"a named pipe", pipe, "not a regular file"},
        {"a folder", clips.file(""), "not a regular file"},
        {"a library without the entry", loadedLibrary("libm.so.6"),
         "undefined symbol: vessane_film_player_maker"},
    };
    for (const auto& c : refused)
    {
        SCOPED_TRACE(c.what);
        std::string why;
        EXPECT_EQ(sfe::FilmModule::load(c.path, why), nullptr);
        EXPECT_NE(why.find(c.reason), std::string::npos) << why;
    }

    std::string why;
    const sfe::PlayerMaker maker = sfe::FilmModule::load(sfe::FilmModule::path(), why);
    ASSERT_NE(maker, nullptr) << why;
    const std::unique_ptr<sfe::MoviePlayer> player = maker();
    ASSERT_TRUE(player->open(clips.testPicture()));
    player->play();
    EXPECT_EQ(player->status(), sfe::Playing);
    EXPECT_EQ(player->picturesShown(), 1u);
    // The film's time handed in picture by picture: each of the 50 pictures is shown, then it ends.
    for (int picture = 1; picture <= 60 && player->status() == sfe::Playing; ++picture)
        player->update(picture * 0.04);
    EXPECT_EQ(player->status(), sfe::Stopped);
    EXPECT_EQ(player->picturesShown(), 50u);
}

// Both films of the game open at the view's size, last as long as they should, move, and have sound.
TEST_F(MovieTest, TheGamesVideosPlayThrough)
{
    struct Case
    {
        const char* path;
        float shortest;
        float longest;
    };
    const Case cases[] = {
        {resource::file::openingFilm, 8.f, 12.f},
        {resource::file::creditsFilm, 15.f, 25.f},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.path);
        const std::string file = ResourcePath::resolve(c.path);
        sfe::Movie movie;
        ASSERT_TRUE(movie.openFromFile(file));
        movie.play();
        advance(movie, 1.f);
        constexpr unsigned w = layout::viewWidth, h = layout::viewHeight;
        const sf::Image first = drawn(movie, w, h);
        EXPECT_NE(first.getPixel(w - 1, h - 1), sf::Color::Magenta);
        EXPECT_EQ(first.getPixel(w, h - 1), sf::Color::Magenta);
        advance(movie, 5.f);
        EXPECT_GT(differingPixels(first, drawn(movie, w, h)), 1000);
        const float played = 6.f + playToEnd(movie, c.longest, 1.f / 25.f);
        EXPECT_GE(played, c.shortest);
        EXPECT_LE(played, c.longest);

        const std::string command =
            "ffmpeg -hide_banner -nostats -i '" + file +
            "' -map 0:a -af volumedetect -f null - 2>&1 | grep -o 'mean_volume: [-0-9.]*'";
        std::FILE* pipe = popen(command.c_str(), "r");
        ASSERT_NE(pipe, nullptr);
        char line[128] = {};
        const bool read = std::fgets(line, sizeof line, pipe) != nullptr;
        pclose(pipe);
        ASSERT_TRUE(read) << "no sound track";
        EXPECT_GT(std::atof(line + 13), -35.0) << "the music is too quiet: " << line;
    }
}
