/*
 * Turns a sprite's current frame into a clickable outline, keeping the traced outlines in a cache
 * keyed by the frame's rectangle. The cache belongs to one texture at a time.
 */
#include "core/PictureOutlines.h"

namespace
{
std::tuple<int, int, int, int> keyOf(const sf::IntRect& frame)
{
    return {frame.left, frame.top, frame.width, frame.height};
}
} // namespace

Hotspot PictureOutlines::of(const sf::Sprite& sprite) const
{
    const sf::Texture* shown = sprite.getTexture();
    const sf::IntRect frame = sprite.getTextureRect();
    if (!shown || frame.width <= 0 || frame.height <= 0)
        return Hotspot::of(sprite.getGlobalBounds());
    // Rectangles are keys only within one picture, so another texture empties the cache.
    if (shown != texture)
    {
        texture = shown;
        traced.clear();
    }
    if (!traced.count(keyOf(frame)))
        traceRow(frame);
    const ZoneOutline& outline = traced.at(keyOf(frame));
    if (outline.empty())
        return Hotspot::of(sprite.getGlobalBounds());
    return Hotspot::of(outline, sprite.getTransform());
}

void PictureOutlines::traceRow(const sf::IntRect& frame) const
{
    const sf::Image picture = texture->copyToImage();
    const int width = static_cast<int>(picture.getSize().x);
    // For a frame at 250, 100 wide, the remainder starts the row at 50, then 150, 250.
    for (int left = frame.left % frame.width; left + frame.width <= width; left += frame.width)
    {
        const sf::IntRect part(left, frame.top, frame.width, frame.height);
        traced.try_emplace(keyOf(part), ZoneOutline::ofPicture(picture, part));
    }
    // Covers a frame that runs past the right edge, which the loop skips; of() then finds its key.
    traced.try_emplace(keyOf(frame), ZoneOutline::ofPicture(picture, frame));
}
