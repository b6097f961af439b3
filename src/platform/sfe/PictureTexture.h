#pragma once

#include <SFML/Graphics/Rect.hpp>
#include <SFML/Graphics/RenderStates.hpp>
#include <SFML/Graphics/Sprite.hpp>
#include <SFML/Graphics/Texture.hpp>
#include <SFML/Window/GlResource.hpp>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace sf
{
class Image;
class RenderTarget;
class Shader;
} // namespace sf

namespace sfe
{
// An opaque picture on the graphics side, the film's or a room's backdrop: its pixels kept blue
// first (B, G, R, A bytes), filled a band of rows at a time or from a decoded picture, and put on a
// target opaque, at its own size.
class PictureTexture : private sf::GlResource
{
public:
    // How the picture goes onto a target. Best copies it where the view shows it pixel for pixel
    // and draws it through a shader elsewhere; ThroughShader always draws it, through the shader
    // where the driver has shaders; Plain draws it without a shader, as on a driver that has none.
    enum class Way
    {
        Best,
        ThroughShader,
        Plain
    };

    explicit PictureTexture(Way way = Way::Best);
    ~PictureTexture();
    PictureTexture(const PictureTexture&) = delete;
    PictureTexture& operator=(const PictureTexture&) = delete;

    bool create(unsigned width, unsigned height);
    // Makes the picture the size of the image and fills it with the image's pixels.
    bool load(const sf::Image& image);
    // The same from a texture's pixels: a catalogue's picture put on the fast path.
    bool load(const sf::Texture& picture);
    sf::Vector2u getSize() const { return texture.getSize(); }
    // Writes rows [firstRow, firstRow + rows) of the picture from B, G, R, A pixels, a whole row of
    // the picture each.
    void update(const std::uint8_t* bgra, unsigned firstRow, unsigned rows);
    // Makes the picture written so far visible to every context that draws it.
    void finishPicture();
    void draw(sf::RenderTarget& target, sf::RenderStates states) const;
    // Draws the part of the picture inside a rectangle of its pixels, where the whole picture
    // shows it, in the same way.
    void draw(sf::RenderTarget& target, sf::RenderStates states, const sf::IntRect& part) const;

    // Stores a picture in a texture blue first, as this class keeps its own, translucent pixels and
    // all: drawn as any texture it looks the same, and drawn through the copying shader the renderer
    // takes its fast path. bgra is a buffer the caller keeps from picture to picture.
    static bool loadBlueFirst(sf::Texture& texture, const sf::Image& image, std::vector<std::uint8_t>& bgra);
    // The shader that reads the texel and nothing else, for sprites left white; none where the
    // driver has no shaders. One for the process, made the first time a drawing asks for it (a
    // film copied onto the screen never does, and a shader takes a while to compile) and never
    // destroyed, as the catalogues' pictures are not.
    static const sf::Shader* copyingShader();

    // Writes a band of B, G, R, A rows starting at firstRow, a whole row of the picture each; false
    // if it has none to give.
    using BandWriter = std::function<bool(unsigned firstRow, std::uint8_t* bgra)>;
    // Writes the whole picture a band of rows at a time (bandRows divides its height), then draws
    // it as draw does. Where it is copied onto the target, each band is copied on as soon as it is
    // written, while its texels are still in the processor's cache. A band the writer cannot give
    // ends the writing: the rows from there on stay as they were.
    void writeAndDraw(sf::RenderTarget& target, sf::RenderStates states, unsigned bandRows,
                      const BandWriter& writeBand);

private:
    struct Framebuffers;
    class Copy;

    std::optional<sf::IntRect> pixelPlace(const sf::RenderTarget& target) const;
    // The copy onto the target, or none where the picture is drawn instead.
    std::unique_ptr<Copy> copyOnto(sf::RenderTarget& target, const sf::RenderStates& states) const;

    sf::Texture texture;
    Way way;
    std::unique_ptr<const Framebuffers> framebuffers;
    std::vector<std::uint8_t> band;
};
} // namespace sfe
