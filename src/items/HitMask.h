#pragma once

#include "data/Layout.h"

#include <SFML/Graphics/Color.hpp>
#include <SFML/Graphics/Image.hpp>

// The mask pixel under a point of the view: the mask is stretched over the whole view, so the
// point is scaled to the mask's size and truncated to whole pixels.
sf::Vector2i maskPoint(const sf::Image& mask, sf::Vector2f viewPoint);
// The opaque colour a zone of a mask is painted in.
sf::Color maskColour(layout::MaskColour zone);
