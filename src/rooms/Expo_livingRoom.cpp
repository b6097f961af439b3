#include "rooms/Expo_livingRoom.h"

#include "core/GameManager.h"
#include "core/GameWindow.h"
#include "core/InputDevice.h"
#include "core/Language.h"
#include "data/Guide.h"
#include "data/Ids.h"
#include "data/LightUniforms.h"
#include "data/Lines.h"
#include "data/Resources.h"
#include "dialogue/Narrator.h"
#include "game/RoomKit.h"
#include "items/HitMask.h"
#include "resources/FontManager.h"
#include "resources/ResourceFile.h"
#include "resources/SoundManager.h"
#include "resources/TextureManager.h"

#include <SFML/Graphics/RenderTarget.hpp>

#include <algorithm>
#include <cmath>
#include <string>

namespace lh = layout::house;

namespace
{
// The light's height above the picture, in window pixels.
constexpr float lightHeight = 10.f;

const char* const lightKey = "living_room.light";
const char* const receiptKey = "living_room.receipt";
const char* const chestKey = "living_room.chest";
const char* const departureKey = "living_room.departure";

// A sprite of a catalogue picture, its origin at the picture's centre.
void centredSprite(sf::Sprite& sprite, const resource::Key& key, float x, float y)
{
    if (const sf::Texture* picture = TextureManager::getTexture(key))
        sprite.setTexture(*picture);
    const sf::FloatRect bounds = sprite.getGlobalBounds();
    sprite.setOrigin(bounds.width / 2.f, bounds.height / 2.f);
    sprite.setPosition(x, y);
}
} // namespace

const std::array<Expo_livingRoom::Zone, 6> Expo_livingRoom::litZones{{
    {maskColour(lh::receiptZone), guide::house::receipt, &Expo_livingRoom::receiptLies,
     &Expo_livingRoom::findReceipt},
    {maskColour(lh::chestZone), guide::house::chest, &Expo_livingRoom::chestLocked,
     &Expo_livingRoom::openChest},
    {maskColour(lh::motherArmZone), guide::house::motherArm, &Expo_livingRoom::always,
     &Expo_livingRoom::readArm},
    {maskColour(lh::parentsZone), guide::house::parents, &Expo_livingRoom::always,
     &Expo_livingRoom::lookAtParents},
    {maskColour(lh::sleepingAidZone), guide::house::sleepingAid, &Expo_livingRoom::always,
     &Expo_livingRoom::lookAtSleepingAid},
    {maskColour(lh::doorZone), guide::house::door, &Expo_livingRoom::always, &Expo_livingRoom::tryDoor},
}};

const Expo_livingRoom::Zone Expo_livingRoom::flashlightZone{
    maskColour(lh::flashlightZone), guide::house::flashlight, &Expo_livingRoom::always,
    &Expo_livingRoom::takeFlashlight};

Expo_livingRoom::Expo_livingRoom()
{
    ResourceFile::load(collider, resource::file::livingRoomMask);
    traceZones();
    buildChestView();
    if (const sf::Texture* lit = TextureManager::getTexture(resource::picture::livingRoom))
        background.load(*lit);
    if (const sf::Texture* bare = TextureManager::getTexture(resource::picture::livingRoomWithoutReceipt))
        bareFloor.load(*bare);
    if (const sf::Texture* dark = TextureManager::getTexture(resource::picture::darkLivingRoom))
        darkBackground.load(*dark);
    ResourceFile::load(lightShader, resource::file::lightShader, sf::Shader::Fragment);
    // The house's music has played since the trap room, unless the game was continued here.
    SoundManager::getInstance()->playMusicIfStopped(resource::music::house);
    RoomKit::say(speaker::hansel, text::livingRoom::opening);
}

std::vector<KeptState> Expo_livingRoom::statesKept()
{
    return {keptState(lightKey, keptLights), keptState(receiptKey, keptReceipts),
            keptState(chestKey, keptChests), keptState(departureKey, keptDepartures)};
}

void Expo_livingRoom::keep(SavedPlace& place) const
{
    place.keep(lightKey, light, keptLights);
    place.keep(receiptKey, receipt, keptReceipts);
    place.keep(chestKey, chest, keptChests);
    place.keep(departureKey, departure, keptDepartures);
    lying.keepFlying(place);
}

void Expo_livingRoom::restore(const SavedPlace& place)
{
    light = place.kept(lightKey, keptLights);
    receipt = place.kept(receiptKey, keptReceipts);
    chest = place.kept(chestKey, keptChests);
    departure = place.kept(departureKey, keptDepartures);
    if (light == Light::lit)
        RoomKit::closeLine();
    // Found, the receipt leaves the floor bare (drawLitBackground).
    if (receipt == Receipt::found && !place.carries(item::receipt))
        lying.put(item::receipt);
    if (chest == Chest::opened && !place.carries(item::key))
        lying.put(item::key);
}

// The house's music ends when Hansel steps outside.
Expo_livingRoom::~Expo_livingRoom()
{
    SoundManager::stopMusic(resource::music::house);
}

void Expo_livingRoom::buildChestView()
{
    centredSprite(chestPicture, resource::picture::chest, lh::chestCentre.x, lh::chestCentre.y);
    centredSprite(chestButton, resource::picture::chestButton, lh::chestButton.x, lh::chestButton.y);
    for (std::size_t i = 0; i < arrowsUp.size(); ++i)
        centredSprite(arrowsUp[i], resource::picture::arrowUp, lh::wheelX[i], lh::arrowUpY);
    for (std::size_t i = 0; i < arrowsDown.size(); ++i)
        centredSprite(arrowsDown[i], resource::picture::arrowDown, lh::wheelX[i], lh::arrowDownY);
    for (std::size_t i = 0; i < digitTexts.size(); ++i)
        digitTexts[i] = TextureManager::makeText(FontManager::textFont(), sf::Color::White, lh::digitSize,
                                                 true, {lh::digitX[i], lh::digitY}, "0");
    digits = {0, 0, 0};
}

void Expo_livingRoom::handleInput()
{
    if (RoomKit::lineShowing())
    {
        RoomKit::closeLineOnClick();
        return;
    }
    lying.handleInput();
    testZones();
    closeChestView();
    turnWheels();
}

// The open bag lies over the zones: none of them answers through it.
void Expo_livingRoom::testZones()
{
    if (RoomKit::bagOpen())
        return;
    const std::optional<sf::Color> colour = RoomKit::maskColourUnderPointer(collider);
    if (!colour)
        return;
    if (light == Light::dark)
    {
        if (*colour == flashlightZone.colour)
            actOn(flashlightZone);
        return;
    }
    for (const Zone& zone : litZones)
        if (*colour == zone.colour)
        {
            actOn(zone);
            return;
        }
}

void Expo_livingRoom::actOn(const Zone& zone)
{
    // Asked before the hover and the click, so a spent zone, such as the chest once solved,
    // neither reacts to the pointer nor takes the click.
    if (!(this->*zone.listening)())
        return;
    RoomKit::hover();
    if (RoomKit::takeClick())
        (this->*zone.action)();
}

void Expo_livingRoom::closeChestView()
{
    if (chest == Chest::closeUp && (RoomKit::takeRightClick() || RoomKit::bagOpen()))
        chest = Chest::locked;
}

void Expo_livingRoom::takeFlashlight()
{
    RoomKit::say(speaker::hansel, text::livingRoom::flashlight);
    lying.put(item::flashlight);
    lying.take(item::flashlight);
    light = Light::lit;
    Narrator::getInstance()->announce(translated(guide::house::lit));
}

// The receipt found on the floor lies there as the bag shows it, and the floor is bare under it.
void Expo_livingRoom::findReceipt()
{
    SoundManager::getInstance()->playSound(resource::sound::receipt);
    lying.put(item::receipt);
    receipt = Receipt::found;
    RoomKit::say(speaker::hansel, text::livingRoom::receipt);
}

void Expo_livingRoom::openChest()
{
    chest = Chest::closeUp;
}

void Expo_livingRoom::readArm()
{
    RoomKit::say(speaker::hansel, text::livingRoom::arm);
}

void Expo_livingRoom::lookAtParents()
{
    RoomKit::say(speaker::hansel, text::livingRoom::parents);
}

void Expo_livingRoom::lookAtSleepingAid()
{
    RoomKit::say(speaker::hansel, text::livingRoom::pills);
}

// The door wants the key in hand, and the receipt to know where to go.
void Expo_livingRoom::tryDoor()
{
    if (!RoomKit::carrying(item::key))
        RoomKit::say(speaker::hansel, text::livingRoom::noKey);
    else if (!RoomKit::carrying(item::receipt))
        RoomKit::say(speaker::hansel, text::livingRoom::nowhereToGo);
    else if (!RoomKit::inHand(item::key))
        RoomKit::say(speaker::hansel, text::livingRoom::useKey);
    else
    {
        RoomKit::takeFromBag(item::key);
        roomNumber = room::firstCrossing;
    }
}

void Expo_livingRoom::turnWheels()
{
    if (chest != Chest::closeUp)
        return;
    for (std::size_t i = 0; i < digits.size(); ++i)
    {
        for (const auto& [arrows, step] : {std::pair{&arrowsUp, 1}, {&arrowsDown, 9}})
        {
            if (!RoomKit::pointerInside((*arrows)[i].getGlobalBounds()) || !RoomKit::takeClick())
                continue;
            digits[i] = (digits[i] + step) % 10;
            digitTexts[i].setString(std::to_string(digits[i]));
            Narrator::getInstance()->guide(
                digits == chestCode ? translated(guide::house::codeFound, wheelName(i)) : wheelName(i));
        }
    }
}

std::string Expo_livingRoom::wheelName(std::size_t wheel) const
{
    return translated(guide::house::wheels[wheel], std::to_string(digits[wheel]));
}

void Expo_livingRoom::checkCode()
{
    if (chest != Chest::closeUp || digits != chestCode)
        return;
    if (!RoomKit::pointerInside(chestButton.getGlobalBounds()) || !RoomKit::takeClick())
        return;
    chest = Chest::opened;
    RoomKit::say(speaker::hansel, text::livingRoom::keyFound);
    lying.put(item::key);
}

void Expo_livingRoom::update()
{
    announce();
    setLightUniforms();
    if (chest == Chest::closeUp)
        checkCode();
    else
        lying.update();
}

// Said once, as soon as both the key and the receipt are in the bag and nothing else is said.
void Expo_livingRoom::announce()
{
    if (departure == Departure::announced || RoomKit::lineShowing() || !RoomKit::carrying(item::receipt) ||
        !RoomKit::carrying(item::key))
        return;
    RoomKit::say(speaker::hansel, text::livingRoom::ready);
    departure = Departure::announced;
}

// Fragment coordinates count window pixels upwards from the bottom edge, so the mouse's y turns.
void Expo_livingRoom::setLightUniforms()
{
    const sf::RenderWindow& window = GameManager::getInstance()->window->renderWindow;
    const sf::Vector2i mouse = InputDevice::current().getPosition(window);
    // In a window 600 pixels high, a mouse at y = 100 gives a light at y = 500. drawLitBackground
    // reads this same position, so both must keep the same convention.
    lightPosition = {static_cast<float>(mouse.x), static_cast<float>(window.getSize().y) - mouse.y,
                     lightHeight};
    lightShader.setUniform(lightUniform::radius, lightRadius);
    lightShader.setUniform(lightUniform::ambient, ambientLight);
    lightShader.setUniform(lightUniform::position, lightPosition);
    lightShader.setUniform(lightUniform::colour, lightColor);
    lightShader.setUniform(lightUniform::falloff, lightFalloff);
    // CurrentTexture stands for the texture of whatever is being drawn, so this one setting serves
    // the background and the objects alike.
    lightShader.setUniform(lightUniform::texture, sf::Shader::CurrentTexture);
}

void Expo_livingRoom::draw(sf::RenderTarget& target, sf::RenderStates) const
{
    const sf::RenderStates lit(&lightShader);
    if (light == Light::lit)
        drawLitBackground(target, lit);
    else
        darkBackground.draw(target, sf::RenderStates::Default);
    if (chest == Chest::closeUp)
    {
        drawChestView(target);
        return;
    }
    target.draw(lying, lit);
}

// As the light's shader has it: full light over two radii, then the fall-off's length.
float Expo_livingRoom::lightReach() const
{
    // With a radius of 50 and a fall-off of 0.1 this is 100 + 20 / 0.1 = 300 pixels. The floor of
    // 0.001 prevents a division by zero.
    return lightRadius * 2.f + lightRadius * 0.4f / std::max(lightFalloff, 0.001f);
}

// Beyond the light's reach the shader leaves only the ambient light, none: black, as the frame was
// cleared. So only the square of the picture around the light goes through the shader, a sixth of
// it, which a software renderer would otherwise shade whole in every frame. The square is taken
// in the target's pixels, which the shader's fragment coordinates count upwards from the bottom.
void Expo_livingRoom::drawLitBackground(sf::RenderTarget& target, const sf::RenderStates& lit) const
{
    const sfe::PictureTexture& picture = receipt == Receipt::found ? bareFloor : background;
    const bool ambientDark = ambientLight.x <= 0.f && ambientLight.y <= 0.f && ambientLight.z <= 0.f;
    if (!ambientDark)
    {
        picture.draw(target, lit);
        return;
    }
    // A pixel more on each side for the rounding of the shader's arithmetic.
    const float reach = lightReach() + 1.f;
    const float fromTop = static_cast<float>(target.getSize().y) - lightPosition.y;
    const sf::Vector2f corner =
        target.mapPixelToCoords({static_cast<int>(std::floor(lightPosition.x - reach)),
                                 static_cast<int>(std::floor(fromTop - reach))});
    const sf::Vector2f farCorner = target.mapPixelToCoords(
        {static_cast<int>(std::ceil(lightPosition.x + reach)), static_cast<int>(std::ceil(fromTop + reach))});
    // The picture lies at the view's origin at its own size: its pixels are the view's.
    const sf::Vector2i whole(picture.getSize());
    const int left = std::max(0, static_cast<int>(std::floor(corner.x)));
    const int top = std::max(0, static_cast<int>(std::floor(corner.y)));
    const int right = std::min(whole.x, static_cast<int>(std::ceil(farCorner.x)));
    const int bottom = std::min(whole.y, static_cast<int>(std::ceil(farCorner.y)));
    if (right > left && bottom > top)
        picture.draw(target, lit, {left, top, right - left, bottom - top});
}

void Expo_livingRoom::drawChestView(sf::RenderTarget& target) const
{
    target.draw(chestPicture, sf::RenderStates::Default);
    target.draw(chestButton, sf::RenderStates::Default);
    for (std::size_t i = 0; i < digits.size(); ++i)
    {
        target.draw(arrowsUp[i], sf::RenderStates::Default);
        target.draw(arrowsDown[i], sf::RenderStates::Default);
        target.draw(digitTexts[i], sf::RenderStates::Default);
    }
}

// The light's uniforms reach the picture and the lying items alike.
void Expo_livingRoom::look(Look& look) const
{
    look.add(light);
    look.add(receipt);
    look.add(lightPosition);
    look.add(ambientLight);
    look.add(lightColor);
    look.add(lightRadius);
    look.add(lightFalloff);
    look.add(chest);
    if (chest == Chest::closeUp)
    {
        look.add(chestPicture);
        look.add(chestButton);
        for (std::size_t i = 0; i < digits.size(); ++i)
        {
            look.add(arrowsUp[i]);
            look.add(arrowsDown[i]);
            look.add(digitTexts[i]);
        }
        return;
    }
    lying.look(look);
}

void Expo_livingRoom::traceZones()
{
    // Traced once, so hotspots can reuse the outlines instead of scanning the mask each time.
    for (std::size_t i = 0; i < litZones.size(); ++i)
        litOutlines[i] = ZoneOutline(collider, litZones[i].colour);
    flashlightOutline = ZoneOutline(collider, flashlightZone.colour);
}

// The chest's close-up is all the player sees while it is open: its wheels, and its button once
// the code is right.
Hotspots Expo_livingRoom::hotspots() const
{
    Hotspots hotspots;
    const auto add = [&](const sf::Sprite& sprite, const std::string& name)
    { hotspots.push_back(Hotspot::of(sprite.getGlobalBounds()).named(name)); };
    if (chest == Chest::closeUp)
    {
        for (std::size_t i = 0; i < digits.size(); ++i)
        {
            add(arrowsUp[i], translated(guide::house::up, wheelName(i)));
            add(arrowsDown[i], translated(guide::house::down, wheelName(i)));
        }
        if (digits == chestCode)
            add(chestButton, translated(guide::house::chestButton));
        return hotspots;
    }
    lying.addHotspots(hotspots);
    if (light == Light::dark)
    {
        if (!flashlightOutline.empty())
            hotspots.push_back(Hotspot::of(flashlightOutline).named(translated(flashlightZone.name)));
        return hotspots;
    }
    for (std::size_t i = 0; i < litZones.size(); ++i)
        if ((this->*litZones[i].listening)() && !litOutlines[i].empty())
            hotspots.push_back(Hotspot::of(litOutlines[i]).named(translated(litZones[i].name)));
    return hotspots;
}
