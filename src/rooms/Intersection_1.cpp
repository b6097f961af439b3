#include "rooms/Intersection_1.h"

#include "characters/CharacterManager.h"
#include "core/MgnController.h"
#include "dialogue/MessageBox.h"
#include "items/Inventory.h"
#include "resources/ResourceFile.h"
#include "resources/SoundManager.h"

#include <SFML/Graphics/RenderTarget.hpp>

#include <iostream>

namespace
{
constexpr int coachwoman = 2;
constexpr int slayer = 3;
constexpr int grandmothersStreet = 6;
} // namespace

Intersection_1::Intersection_1()
{
    std::cout << "Intersection 1 constructor" << std::endl;
    ResourceFile::load(backgroundTexture,
                       "../Resources/_Game/Textures/Background/Intersection_1Background.png");
    background.setTexture(backgroundTexture);
    MessageBox::getInstance()->showWithIcon(0, "J'ai beau savoir l'adresse, ça ne m'aide pas "
                                               "beaucoup,\n\t\t\tpeut-être que ces gens pourront m'aider?");
    // Coming back from the death scene, the street music may still be playing: it goes on.
    SoundManager::getInstance()->playMusicIfStopped("Street");
    CharacterManager::getInstance()->speakingId = 0;
}

void Intersection_1::handleInput()
{
    MgnController* latches = MgnController::getInstance();
    MessageBox* box = MessageBox::getInstance();
    if (!latches->freshLeftClick() || CharacterManager::getInstance()->speakingId != 0 || !box->visible)
        return;
    if (box->isLineComplete())
        box->visible = false;
    else
        box->completeLine();
    latches->latchLeftClick();
}

void Intersection_1::update()
{
    if (Inventory::getInstance()->open)
        return;
    CharacterManager* manager = CharacterManager::getInstance();
    if (!manager->answerPending)
    {
        if (manager->mayTalk(coachwoman))
            manager->updateCharacter(coachwoman, roomNumber);
        if (manager->mayTalk(slayer))
            manager->updateCharacter(slayer, roomNumber);
    }
    if (manager->answerPending)
        routeAnswer();
}

void Intersection_1::routeAnswer()
{
    CharacterManager* manager = CharacterManager::getInstance();
    const int asker = manager->speakingId;
    if (asker != coachwoman && asker != slayer)
        return;
    const std::optional<bool> choice = manager->deliverAnswer();
    // Following Slayer leaves in the same frame.
    if (asker == slayer && choice.value_or(false))
        roomNumber = grandmothersStreet;
}

void Intersection_1::draw(sf::RenderTarget& target, sf::RenderStates) const
{
    CharacterManager* manager = CharacterManager::getInstance();
    target.draw(background, sf::RenderStates::Default);
    target.draw(*manager->get(coachwoman), sf::RenderStates::Default);
    target.draw(*manager->get(slayer), sf::RenderStates::Default);
}
