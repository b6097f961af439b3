#pragma once

#include <SFML/Graphics/Rect.hpp>
#include <SFML/System/Vector2.hpp>

#include <string>

// What the two rooms of the house share: Hansel's lines and the pointer.
namespace house
{
// Hansel says a line in the dialogue box.
void hanselSays(const std::string& line);
bool lineShowing();
// A fresh click on a showing line completes it, or closes it once it is complete; it is latched.
void answerLineClick();
// Takes a fresh left click, latching it; false when there is none.
bool takeClick();
sf::Vector2f pointer();
bool pointerInside(const sf::FloatRect& bounds);
void hover();
// The bag's panel is open over the room.
bool bagOpen();
} // namespace house
