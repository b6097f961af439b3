#pragma once

#include "core/Hotspot.h"
#include "core/Look.h"
#include "core/PictureOutlines.h"

#include <SFML/Graphics/Drawable.hpp>
#include <SFML/Graphics/Sprite.hpp>
#include <SFML/Window/Event.hpp>

// An item lying in a room: clicked, it flies to the bag's button and enters the bag.
class Object : public sf::Drawable
{
public:
    explicit Object(int id);
    ~Object() override = default;

    // A fresh click on the lying object launches it; the click is left for the room too.
    virtual void handleInput();
    virtual void handleEvent(sf::Event event) { (void)event; }
    void update();
    void launch();
    void launchOnce();
    // Puts the object where its item lies in the room, for an item that lies somewhere.
    void placeWhereItLies();
    // What takes a click on it, outlined around its picture and named as the item.
    Hotspot hotspot() const;
    // What it draws: its picture while it lies or flies, nothing once it is in the bag.
    void look(Look& look) const;

    sf::Sprite sprite;
    PictureOutlines outlines;
    int itemId = 0;
    bool flying = false;
    bool active = true;
    float angle = 0.f;
    sf::Vector2f direction;

protected:
    void draw(sf::RenderTarget& target, sf::RenderStates states) const override;
};
