#pragma once

#include "data/Layout.h"

#include <SFML/Graphics/Color.hpp>
#include <SFML/Graphics/Image.hpp>

#include <optional>

// The mask pixel under a point of the view: the mask is stretched over the whole view, so the
// point is scaled to the mask's size and rounded down to whole pixels.
sf::Vector2i maskPoint(const sf::Image& mask, sf::Vector2f viewPoint);
// The colour of the mask under a point of the view; none where the point falls outside the mask,
// whose pixels run from 0 to its width and height, the far edges excluded.
std::optional<sf::Color> maskColourAt(const sf::Image& mask, sf::Vector2f viewPoint);
// The opaque colour a zone of a mask is painted in.
sf::Color maskColour(layout::MaskColour zone);
