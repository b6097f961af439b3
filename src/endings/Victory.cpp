#include "endings/Victory.h"

// Placeholder until the victory screen is built.
Victory::Victory() = default;
void Victory::update() {}
void Victory::draw(sf::RenderTarget&, sf::RenderStates) const {}
