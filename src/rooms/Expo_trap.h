#pragma once

#include "core/ZoneOutline.h"
#include "data/Layout.h"
#include "game/GameScene.h"
#include "items/Object.h"

#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/Rect.hpp>
#include <SFML/Graphics/Sprite.hpp>

#include <memory>
#include <optional>
#include <vector>

// Room 1, where Hansel wakes up tied to a chair: he gnaws the rope or tears his arm off.
class Expo_trap : public GameScene
{
public:
    // The room's states, in the order Hansel goes through them.
    struct States
    {
        static constexpr int tiedUp = 0;
        static constexpr int gnawing = 1;
        static constexpr int freed = 2;
        static constexpr int tearingArmOff = 3;
        static constexpr int armTornOff = 4;
        static constexpr int boundUp = 5;
    };

    Expo_trap();

    // The click on a showing line.
    void update() override;
    // The room's state machine; nothing moves while a line is showing.
    void handleInput() override;
    void handleEvent(sf::Event) override {}

    std::vector<std::unique_ptr<Object>> objects;
    sf::Image collider;
    sf::Sprite hanselSprite;
    sf::IntRect frameRect;
    int frameColumn = 0;
    int frameRow = 0;
    float frameTimer = 0.f;
    int state = States::tiedUp;

protected:
    void draw(sf::RenderTarget& target, sf::RenderStates states) const override;

private:
    void tiedUp();
    void gnawing();
    void freed();
    void tearingArmOff();
    void armTornOff();
    void boundUp();

    // True once 0.3 s have gathered since the last animation step.
    bool stepDue();
    bool pointerOnHansel() const;
    std::optional<sf::Color> maskColourUnderPointer() const;
    // A click on Hansel leaves for the living room.
    void leaveOnClick();
    void armComesOff();
    // Sets the cell of Hansel's sheet that the next frame shows.
    void showCell(layout::house::Cell cell);
    void showFrame();

public:
    Hotspots hotspots() const override;

private:
    void traceZones();
    ZoneOutline armOutline;
    ZoneOutline ropeOutline;
};
