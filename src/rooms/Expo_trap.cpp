/*
 * Plays a short interactive scene as a state machine. Each handleInput() call runs the one member
 * function that belongs to the current state, and the state decides which clicks count and which
 * cell of the sheet is shown. Steps only set frameColumn and frameRow; showFrame() then turns them
 * into the sprite's texture rectangle. Two branches leave tiedUp, one through gnawing to freed,
 * the other through tearingArmOff and armTornOff to boundUp, and both end in a click that sets
 * roomNumber.
 */
#include "rooms/Expo_trap.h"

#include "core/FrameTimeManager.h"
#include "core/Language.h"
#include "core/ViewPoint.h"
#include "data/Guide.h"
#include "data/Ids.h"
#include "data/Layout.h"
#include "data/Lines.h"
#include "data/Resources.h"
#include "game/RoomKit.h"
#include "items/HitMask.h"
#include "resources/ResourceFile.h"
#include "resources/SoundManager.h"
#include "resources/TextureManager.h"

#include <SFML/Graphics/RenderTarget.hpp>

#include <iostream>

namespace lh = layout::house;

namespace
{
namespace pose = lh::hanselPose;

constexpr float stepTime = 0.3f;

// tiedUp() compares mask pixels with these colours and traceZones() outlines the same ones, so the
// clickable zones and their hotspots agree.
const sf::Color armZone = maskColour(lh::armZone);
const sf::Color ropeZone = maskColour(lh::ropeZone);

} // namespace

Expo_trap::Expo_trap()
{
    std::cout << "Expo trap constructor" << std::endl;
    SoundManager::getInstance()->playMusic(resource::music::house);
    if (const sf::Texture* sheet = TextureManager::characterTexture(speaker::hansel))
        hanselSprite.setTexture(*sheet);
    // The cell must be cut out before the bounds are read: otherwise the origin would be half the
    // whole sheet instead of half a cell, and Hansel would sit off his centre.
    showFrame();
    const sf::FloatRect bounds = hanselSprite.getGlobalBounds();
    hanselSprite.setOrigin(bounds.width / 2.f, bounds.height / 2.f);
    hanselSprite.setPosition(viewPoint(lh::hanselCentre));
    ResourceFile::load(collider, resource::file::trapMask);
    // Needs the mask loaded just above, since the outlines are traced from its pixels.
    traceZones();
    RoomKit::say(speaker::hansel, text::trap::opening);
}

void Expo_trap::update()
{
    RoomKit::closeLineOnClick();
}

void Expo_trap::handleInput()
{
    using Step = void (Expo_trap::*)();
    // Indexed by the value of State, so the entries must keep the order of the enum: State::freed
    // is 2 and picks the third one.
    static constexpr Step steps[] = {&Expo_trap::tiedUp,        &Expo_trap::gnawing,    &Expo_trap::freed,
                                     &Expo_trap::tearingArmOff, &Expo_trap::armTornOff, &Expo_trap::boundUp};
    if (!RoomKit::lineShowing())
        (this->*steps[static_cast<int>(state)])();
    showFrame();
}

void Expo_trap::tiedUp()
{
    if (!pointerOnHansel())
        return;
    // The sprite's bounds are only a rectangle; the mask tells arm from rope inside it, and a
    // pixel of another colour does nothing.
    const std::optional<sf::Color> colour = RoomKit::maskColourUnderPointer(collider);
    if (!colour || (*colour != armZone && *colour != ropeZone))
        return;
    RoomKit::hover();
    if (RoomKit::takeClick())
        state = *colour == armZone ? State::tearingArmOff : State::gnawing;
}

void Expo_trap::gnawing()
{
    frameRow = pose::gnawingRow;
    if (!stepDue())
        return;
    // Sounds on each due step, the last one included: with 4 frames, three steps advance columns 0
    // to 3 and a fourth frees Hansel, which makes four sounds.
    SoundManager::getInstance()->playSound(resource::sound::chewing);
    if (frameColumn < pose::gnawingFrames - 1)
    {
        ++frameColumn;
        return;
    }
    showCell(pose::tiedUp);
    state = State::freed;
}

void Expo_trap::freed()
{
    showCell(pose::freed);
    leaveOnClick();
}

void Expo_trap::tearingArmOff()
{
    frameRow = pose::tearingRow;
    if (!stepDue())
        return;
    if (frameColumn < pose::tearingFrames - 1)
        ++frameColumn;
    else
        armComesOff();
}

void Expo_trap::armComesOff()
{
    // The new line holds back the state machine, so this cell stays, and the rope cannot be picked
    // up, until the line is closed.
    showCell(pose::tiedUp);
    lying.put(item::rope);
    RoomKit::say(speaker::hansel, text::trap::bleeding);
    RoomKit::putInBag(item::arm);
    state = State::armTornOff;
}

std::vector<KeptState> Expo_trap::statesKept()
{
    return {keptState(stateKey, keptStates)};
}

void Expo_trap::keep(SavedPlace& place) const
{
    place.keep(stateKey, state, keptStates);
    lying.keepFlying(place);
}

void Expo_trap::restore(const SavedPlace& place)
{
    state = place.kept(stateKey, keptStates);
    if (state == State::tiedUp)
        return;
    // The constructor has already said the opening line, which fits only the tied-up state.
    RoomKit::closeLine();
    // The constructor puts no rope down, so it is laid here, but not when the bag holds it, or
    // there would be two. In boundUp it has been used up.
    if (state == State::armTornOff && !place.carries(item::rope))
        lying.put(item::rope);
}

void Expo_trap::armTornOff()
{
    showCell(pose::armTornOff);
    // The rope is picked up through these two calls, which run in this state only.
    lying.handleInput();
    lying.update();
    if (!RoomKit::inHand(item::rope) || !pointerOnHansel())
        return;
    RoomKit::hover();
    if (!RoomKit::takeClick())
        return;
    RoomKit::takeFromBag(item::rope);
    RoomKit::say(speaker::hansel, text::trap::ropeFirst);
    state = State::boundUp;
}

void Expo_trap::boundUp()
{
    showCell(pose::tourniquet);
    leaveOnClick();
}

void Expo_trap::leaveOnClick()
{
    if (!pointerOnHansel())
        return;
    RoomKit::hover();
    if (RoomKit::takeClick())
        roomNumber = room::livingRoom;
}

bool Expo_trap::stepDue()
{
    // Time gathers only while gnawing or tearing runs. With frames of 0.125 s the sum passes 0.3
    // at 0.375, on the third call, and restarts from 0, not 0.075; a long frame still gives one
    // step.
    frameTimer += FrameTimeManager::getDeltaTime();
    if (frameTimer <= stepTime)
        return false;
    frameTimer = 0.f;
    return true;
}

// Hansel sits under the open bag, out of reach.
bool Expo_trap::pointerOnHansel() const
{
    return !RoomKit::bagOpen() && RoomKit::pointerInside(hanselSprite.getGlobalBounds());
}

void Expo_trap::showCell(layout::house::Cell cell)
{
    frameColumn = cell.column;
    frameRow = cell.row;
}

void Expo_trap::showFrame()
{
    // Left, top, width and height in sheet pixels: column 2 of cells 100 wide starts at 200.
    frameRect = {frameColumn * lh::hanselFrameWidth, frameRow * lh::hanselFrameHeight, lh::hanselFrameWidth,
                 lh::hanselFrameHeight};
    hanselSprite.setTextureRect(frameRect);
}

void Expo_trap::draw(sf::RenderTarget& target, sf::RenderStates) const
{
    target.draw(hanselSprite, TextureManager::pictureStates());
    target.draw(lying, sf::RenderStates::Default);
}

void Expo_trap::look(Look& look) const
{
    look.add(hanselSprite);
    lying.look(look);
}

void Expo_trap::traceZones()
{
    armOutline = ZoneOutline(collider, armZone);
    ropeOutline = ZoneOutline(collider, ropeZone);
}

Hotspots Expo_trap::hotspots() const
{
    Hotspots hotspots;
    const Hotspot hansel = hanselOutlines.of(hanselSprite).named(translated(guide::house::hansel));
    // Mirrors what each state accepts as a click; gnawing and tearing run by themselves and offer
    // nothing.
    if (state == State::tiedUp)
    {
        for (const auto& [zone, name] :
             {std::pair{&armOutline, guide::house::arm}, {&ropeOutline, guide::house::rope}})
            if (!zone->empty())
                hotspots.push_back(Hotspot::of(*zone).named(translated(name)));
    }
    else if (state == State::freed || state == State::boundUp)
        hotspots.push_back(hansel);
    else if (state == State::armTornOff)
    {
        lying.addHotspots(hotspots);
        if (RoomKit::inHand(item::rope))
            hotspots.push_back(hansel);
    }
    return hotspots;
}
