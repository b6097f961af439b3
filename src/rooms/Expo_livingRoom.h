#pragma once

#include "core/ZoneOutline.h"
#include "data/Layout.h"
#include "game/GameScene.h"
#include "game/LyingItems.h"
#include "platform/sfe/PictureTexture.h"

#include <SFML/Graphics/Glsl.hpp>
#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/Shader.hpp>
#include <SFML/Graphics/Sprite.hpp>
#include <SFML/Graphics/Text.hpp>

#include <array>
#include <string>
#include <vector>

// Room 2, the dark living room: the flashlight, the receipt, the chest with its code lock and
// the front door, while the parents sleep on the sofa.
class Expo_livingRoom : public GameScene
{
public:
    // The number the mother wrote on her arm opens the chest.
    static constexpr std::array<int, 3> chestCode = layout::house::chestCode;

    // The room's states, each as the story goes.
    enum class Light
    {
        dark,
        // The flashlight is taken: the mask's zones answer.
        lit,
    };
    enum class Receipt
    {
        hidden,
        found,
    };
    enum class Chest
    {
        locked,
        // The lock's close-up shows over the room.
        closeUp,
        // The code was right: the key lies out.
        opened,
    };
    // Hansel says he can go once the key and the receipt are both in the bag.
    enum class Departure
    {
        notReady,
        announced,
    };

    // The states a game left here is continued in, by name; the chest's close-up closes.
    static constexpr std::array<Named<Light>, 2> keptLights{{{Light::dark, "dark"}, {Light::lit, "lit"}}};
    static constexpr std::array<Named<Receipt>, 2> keptReceipts{
        {{Receipt::hidden, "hidden"}, {Receipt::found, "found"}}};
    static constexpr std::array<Named<Chest>, 2> keptChests{
        {{Chest::locked, "locked"}, {Chest::opened, "opened"}}};
    static constexpr std::array<Named<Departure>, 2> keptDepartures{
        {{Departure::notReady, "notReady"}, {Departure::announced, "announced"}}};

    // Their keys and their names.
    static std::vector<KeptState> statesKept();

    Expo_livingRoom();
    ~Expo_livingRoom() override;

    // The announcement, the light's uniforms, then the lock's button or the objects.
    void update() override;
    // The line, the objects, the zones of the mask, the chest view's closing and its wheels.
    void handleInput() override;
    void handleEvent(sf::Event) override {}
    void look(Look& look) const override;
    // Its states, and what flies to the bag in the bag.
    void keep(SavedPlace& place) const override;
    // Lit, the room does not say again how dark it is; what was found and is not in the bag lies
    // where it was found.
    void restore(const SavedPlace& place) override;

    void buildChestView();
    void turnWheels();
    // What the spoken guide says of a wheel: which one, and the digit it shows.
    std::string wheelName(std::size_t wheel) const;
    void checkCode();

    sfe::PictureTexture background;
    // The lit room once the receipt is found: the floor is bare where it lay.
    sfe::PictureTexture bareFloor;
    sfe::PictureTexture darkBackground;
    // The flashlight, the receipt and the chest's key as they turn up.
    LyingItems lying;
    sf::Sprite chestPicture;
    std::array<sf::Sprite, 3> arrowsUp;
    std::array<sf::Sprite, 3> arrowsDown;
    sf::Sprite chestButton;
    std::array<int, 3> digits{};
    std::array<sf::Text, 3> digitTexts;
    Light light = Light::dark;
    Receipt receipt = Receipt::hidden;
    Chest chest = Chest::locked;
    Departure departure = Departure::notReady;
    sf::Image collider;
    sf::Shader lightShader;
    sf::Glsl::Vec3 ambientLight{0.f, 0.f, 0.f};
    sf::Glsl::Vec3 lightPosition{1.f, 1.f, 1.f};
    sf::Glsl::Vec3 lightColor{1.f, 1.f, 1.f};
    float lightRadius = 50.f;
    float lightFalloff = 0.1f;

protected:
    void draw(sf::RenderTarget& target, sf::RenderStates states) const override;

private:
    // A coloured zone of the mask, what it does on a click and whether it listens at all.
    struct Zone
    {
        sf::Color colour;
        // What the spoken guide calls it.
        const char* name;
        bool (Expo_livingRoom::*listening)() const;
        void (Expo_livingRoom::*action)();
    };
    static const std::array<Zone, 6> litZones;
    static const Zone flashlightZone;

    void testZones();
    // Hovers a listening zone under the pointer and runs its action on a fresh click.
    void actOn(const Zone& zone);
    void closeChestView();
    void announce();
    void setLightUniforms();

    bool always() const { return true; }
    bool receiptLies() const { return receipt == Receipt::hidden; }
    bool chestLocked() const { return chest == Chest::locked; }
    void takeFlashlight();
    void findReceipt();
    void openChest();
    void readArm();
    void lookAtParents();
    void lookAtSleepingAid();
    void tryDoor();

    // How far from the light's position, in the target's pixels, the shader still lights anything.
    float lightReach() const;
    void drawLitBackground(sf::RenderTarget& target, const sf::RenderStates& lit) const;
    void drawChestView(sf::RenderTarget& target) const;

public:
    Hotspots hotspots() const override;

private:
    void traceZones();
    std::array<ZoneOutline, 6> litOutlines;
    ZoneOutline flashlightOutline;
};
