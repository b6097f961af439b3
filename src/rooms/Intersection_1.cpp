/*
 * Runs a crossing where two characters take turns to talk and their questions get routed. The talk
 * itself lives in the shared CharacterManager, which outlasts the room: its speakingId says who
 * has the floor, and answerPending that a reply is waiting. While no reply waits, update() runs
 * the characters; otherwise routeAnswer() delivers it and may change the room.
 */
#include "rooms/Intersection_1.h"

#include "characters/CharacterManager.h"
#include "data/Ids.h"
#include "data/Lines.h"
#include "data/Resources.h"
#include "game/RoomKit.h"
#include "resources/SoundManager.h"

#include <SFML/Graphics/RenderTarget.hpp>

#include <algorithm>
#include <iostream>
#include <iterator>

namespace
{
// Those who stand at the crossing, in the order they are run and drawn.
constexpr int crossingCharacters[] = {speaker::coachwoman, speaker::slayer};
} // namespace

Intersection_1::Intersection_1()
{
    std::cout << "Intersection 1 constructor" << std::endl;
    RoomKit::loadBackdrop(background, resource::file::firstCrossing);
    RoomKit::say(speaker::hansel, text::firstCrossing::arrival);
    // Coming back from the death scene, the street music may still be playing: it goes on.
    SoundManager::getInstance()->playMusicIfStopped(resource::music::street);
    // The manager is shared between rooms, and handleInput() closes the arrival line only while
    // this is 0.
    CharacterManager::getInstance()->speakingId = 0;
}

void Intersection_1::keep(SavedPlace& place) const
{
    CharacterManager::getInstance()->keep(place, crossingCharacters);
}

void Intersection_1::restore(const SavedPlace& place)
{
    CharacterManager::getInstance()->restore(place, crossingCharacters);
}

void Intersection_1::handleInput()
{
    if (CharacterManager::getInstance()->speakingId == 0)
        RoomKit::closeLineOnClick();
}

void Intersection_1::update()
{
    if (RoomKit::bagOpen())
        return;
    CharacterManager* manager = CharacterManager::getInstance();
    // mayTalk() is asked right before each turn, so the second character is judged after the first
    // one's turn.
    if (!manager->answerPending)
        for (const int character : crossingCharacters)
            if (manager->mayTalk(character))
                manager->updateCharacter(character, roomNumber);
    // Tested again rather than with an else, so a reply that comes up during the turns above is
    // routed in the same call.
    if (manager->answerPending)
        routeAnswer();
}

void Intersection_1::routeAnswer()
{
    CharacterManager* manager = CharacterManager::getInstance();
    const int asker = manager->speakingId;
    // A reply meant for someone else is left undelivered.
    if (std::find(std::begin(crossingCharacters), std::end(crossingCharacters), asker) ==
        std::end(crossingCharacters))
        return;
    // An empty result counts as a no, and only Slayer's yes changes the room here.
    const std::optional<bool> choice = manager->deliverAnswer();
    // Following Slayer leaves in the same frame.
    if (asker == speaker::slayer && choice.value_or(false))
        roomNumber = room::grandmothersStreet;
}

void Intersection_1::draw(sf::RenderTarget& target, sf::RenderStates) const
{
    CharacterManager* manager = CharacterManager::getInstance();
    background.draw(target, sf::RenderStates::Default);
    for (const int character : crossingCharacters)
        target.draw(*manager->get(character), sf::RenderStates::Default);
}

void Intersection_1::look(Look& look) const
{
    CharacterManager* manager = CharacterManager::getInstance();
    manager->get(speaker::coachwoman)->look(look);
    manager->get(speaker::slayer)->look(look);
}

Hotspots Intersection_1::hotspots() const
{
    Hotspots hotspots;
    CharacterManager::getInstance()->addListening(hotspots, crossingCharacters);
    return hotspots;
}
