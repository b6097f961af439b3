/*
 * Flattens what is drawn into one run of bytes, which equality then compares whole. The order of
 * the adds is therefore part of the look, and textures and fonts count by address, not by content.
 */
#include "core/Look.h"

#include <SFML/Graphics/Shape.hpp>
#include <SFML/Graphics/Sprite.hpp>
#include <SFML/Graphics/Text.hpp>

void Look::add(const sf::Sprite& sprite)
{
    add(sprite.getTexture());
    add(sprite.getTextureRect());
    add(sprite.getColor());
    add(sprite.getTransform());
}

void Look::add(const sf::Text& text)
{
    const sf::String& string = text.getString();
    // The length goes first, so that the letters cannot be confused with the values after them.
    add(string.getSize());
    const auto* letters = reinterpret_cast<const std::byte*>(string.getData());
    // SFML keeps four bytes a letter: a text of 3 letters adds 12.
    written.insert(written.end(), letters, letters + string.getSize() * sizeof(sf::Uint32));
    add(text.getFont());
    add(text.getCharacterSize());
    add(text.getStyle());
    add(text.getLetterSpacing());
    add(text.getLineSpacing());
    add(text.getFillColor());
    add(text.getOutlineColor());
    add(text.getOutlineThickness());
    add(text.getTransform());
}

void Look::add(const sf::Shape& shape)
{
    const std::size_t corners = shape.getPointCount();
    add(corners);
    for (std::size_t corner = 0; corner < corners; ++corner)
        add(shape.getPoint(corner));
    add(shape.getTexture());
    add(shape.getTextureRect());
    add(shape.getFillColor());
    add(shape.getOutlineColor());
    add(shape.getOutlineThickness());
    add(shape.getTransform());
}

void Look::clear()
{
    written.clear();
    known = true;
}

void Look::add(const sf::Transform& transform)
{
    const auto* bytes = reinterpret_cast<const std::byte*>(transform.getMatrix());
    // getMatrix points to a 4 x 4 matrix, hence 16 floats; the values are copied, not the pointer.
    written.insert(written.end(), bytes, bytes + 16 * sizeof(float));
}
