#pragma once

#include <SFML/Graphics/Color.hpp>
#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/Rect.hpp>
#include <SFML/Graphics/Sprite.hpp>
#include <SFML/Graphics/Texture.hpp>
#include <SFML/System/Vector2.hpp>

#include <optional>
#include <string>

namespace sfe
{
class PictureTexture;
}

// What every room and character uses to read the player and to speak: the pointer, the magnifier,
// taking a click, the bag and the item in hand, a line and its clicks, a question and its answers,
// and the colour of a hit mask under the pointer; and the pictures a room loads by path.
class RoomKit
{
public:
    // Loads a picture of the room's own by its path and shows it whole on the sprite, placed at a
    // point of the view; a picture that cannot be loaded leaves the sprite empty.
    static void loadPicture(sf::Texture& texture, sf::Sprite& sprite, const std::string& gamePath,
                            sf::Vector2f position = {});
    // Loads an opaque picture that fills the view, a room's backdrop, by its path; one that cannot be
    // loaded leaves the backdrop empty.
    static void loadBackdrop(sfe::PictureTexture& backdrop, const std::string& gamePath);

    // The pointer in the view's coordinates.
    static sf::Vector2f pointer();
    // Whether the pointer is inside the bounds; never without a window, and never while it is on a
    // line or a question showing: the dialogue frame lies over the room and takes its clicks.
    static bool pointerInside(const sf::FloatRect& bounds);
    // Something under the pointer can be examined or used: the cursor shows the magnifier.
    static void hover();
    // The left button is down and no one has taken this press yet.
    static bool freshClick();
    // Takes the press: nothing else acts on it until the button is released.
    static void latchClick();
    // Takes a fresh left click, latching it; false when there is none.
    static bool takeClick();
    // Takes a fresh right click, latching it; false when there is none.
    static bool takeRightClick();

    // The bag's panel is open over the room.
    static bool bagOpen();
    // Hansel carries the item.
    static bool carrying(int item);
    // The item is the one in hand.
    static bool inHand(int item);
    // The item enters the bag.
    static void putInBag(int item);
    // The item leaves the bag, and nothing stays in hand.
    static void takeFromBag(int item);
    // Nothing stays in hand.
    static void dropItemInHand();

    // A speaker says a line in the dialogue box, with the speaker's icon.
    static void say(int speaker, const std::string& line);
    // A line under a name label instead of an icon; an empty name shows none.
    static void sayAs(const std::string& name, const std::string& line);
    static bool lineShowing();
    static void closeLine();
    // What a click on the showing line does first: it completes the line while it is still
    // typing (false); once the line is whole it says true, and the caller closes it or goes on.
    static bool advanceLine();
    // A click on the showing line completes it, or closes it once it is whole (true).
    static bool completeOrCloseLine();
    // A fresh click on a showing line completes it, or closes it once it is whole; the click is
    // latched. True when it closed the line.
    static bool closeLineOnClick();

    // Puts a question and its two answers in the answer box.
    static void ask(const std::string& question, const std::string& firstAnswer,
                    const std::string& secondAnswer);
    static bool questionShowing();
    static void closeQuestion();
    // The answer under the pointer, true for the first; none beside them or without a window.
    static std::optional<bool> answerUnderPointer();
    // A line or a question is on screen.
    static bool dialogueShowing();

    // The colour of the hit mask under the pointer; none outside the mask or on the dialogue frame.
    static std::optional<sf::Color> maskColourUnderPointer(const sf::Image& mask);

private:
    // The pointer is on a line or a question showing.
    static bool pointerOnDialogue();
};
