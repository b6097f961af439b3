#include "rooms/Intersection_3.h"

#include "characters/CH_JoueurDeFlute.h"
#include "characters/CharacterManager.h"
#include "core/GameManager.h"
#include "core/GameWindow.h"
#include "core/MgnController.h"
#include "dialogue/AnswerBox.h"
#include "dialogue/MessageBox.h"
#include "items/Inventory.h"
#include "resources/ResourceFile.h"

#include <SFML/Graphics/RenderTarget.hpp>

namespace streets = layout::streets;

namespace
{
constexpr int cat = 8;
constexpr int piper = 9;
constexpr int flute = 6;
constexpr int cabaret = 10;

CH_JoueurDeFlute& thePiper()
{
    return *CharacterManager::getInstance()->getAs<CH_JoueurDeFlute>(piper);
}

sf::IntRect posterFrame(int n)
{
    return {n * streets::posterFrameWidth, 0, streets::posterFrameWidth, streets::posterFrameHeight};
}

bool dialogueShowing()
{
    return MessageBox::getInstance()->visible || AnswerBox::getInstance()->visible;
}
} // namespace

Intersection_3::Intersection_3()
    : fluteObject(flute)
{
    ResourceFile::load(backgroundTexture,
                       "../Resources/_Game/Textures/Background/Intersection_3Background.png");
    background.setTexture(backgroundTexture);
    CharacterManager::getInstance()->speakingId = 0;
    ResourceFile::load(posterTexture, "../Resources/_Game/Textures/Background/poster-flute.png");
    poster.setTexture(posterTexture);
    poster.setTextureRect(posterFrame(0));
    const sf::Vector2f spot(static_cast<float>(streets::poster.x), static_cast<float>(streets::poster.y));
    poster.setPosition(spot);
    fluteObject.sprite.setPosition(spot);
}

void Intersection_3::handleInput()
{
    fluteObject.handleInput();
}

void Intersection_3::update()
{
    if (!Inventory::getInstance()->open)
    {
        if (CharacterManager::getInstance()->answerPending)
            routeAnswer();
        else
            runCharacters();
        playPiper();
        if (thePiper().leaving)
            roomNumber = cabaret;
        tearPoster();
    }
    fluteObject.update();
}

void Intersection_3::routeAnswer()
{
    CharacterManager* manager = CharacterManager::getInstance();
    if (manager->speakingId == cat)
        manager->deliverAnswer();
}

void Intersection_3::runCharacters()
{
    CharacterManager* manager = CharacterManager::getInstance();
    if (manager->mayTalk(cat))
        manager->updateCharacter(cat, roomNumber);
    // With the flute in hand a click is a gift, not a word to the piper.
    if (manager->mayTalk(piper) && !Inventory::getInstance()->isInHand(flute))
        manager->updateCharacter(piper, roomNumber);
    giveFlute();
}

void Intersection_3::giveFlute()
{
    MgnController* latches = MgnController::getInstance();
    Inventory* inventory = Inventory::getInstance();
    CharacterManager* manager = CharacterManager::getInstance();
    // Wherever the click lands: the piper sees his flute.
    if (!latches->freshLeftClick() || manager->speakingId != 0 || dialogueShowing() ||
        !inventory->isInHand(flute))
        return;
    CH_JoueurDeFlute& player = thePiper();
    if (!player.fluteReceived)
    {
        MessageBox::getInstance()->showWithIcon(piper, CH_JoueurDeFlute::thanks);
        player.fluteReceived = true;
        player.dialogueStep = CH_JoueurDeFlute::thankedStep;
        manager->speakingId = piper;
        player.playing = true;
    }
    inventory->deselectAll();
    inventory->removeItem(flute);
    latches->latchLeftClick();
}

void Intersection_3::playPiper()
{
    CH_JoueurDeFlute& player = thePiper();
    if (!player.playing)
        return;
    if (player.frameClock.getElapsedTime().asSeconds() >= 0.3f)
    {
        player.frame = (player.frame + 1) % streets::piperPlaying.frames;
        player.showFrame(streets::piperPlaying, player.frame);
        player.frameClock.restart();
    }
    // The charmed rats stay where the music caught them.
    if (player.ratClock.getElapsedTime().asSeconds() >= 0.2f)
    {
        const streets::SheetRow& row = streets::ratsCharmed;
        player.ratFrame = (player.ratFrame + 1) % row.frames;
        for (sf::Sprite& rat : player.rats)
            rat.setTextureRect({player.ratFrame * row.frameWidth, row.top, row.frameWidth, row.frameHeight});
        player.ratClock.restart();
    }
}

void Intersection_3::tearPoster()
{
    // The click is left to the flute object, which flies off the poster with it.
    if (dialogueShowing() || posterTorn || !MgnController::getInstance()->freshLeftClick() ||
        !poster.getGlobalBounds().contains(GameManager::getInstance()->window->pointer()))
        return;
    poster.setTextureRect(posterFrame(1));
    posterTorn = true;
    fluteObject.launchOnce();
}

void Intersection_3::draw(sf::RenderTarget& target, sf::RenderStates) const
{
    CharacterManager* manager = CharacterManager::getInstance();
    target.draw(background, sf::RenderStates::Default);
    target.draw(*manager->get(cat), sf::RenderStates::Default);
    target.draw(*manager->get(piper), sf::RenderStates::Default);
    target.draw(poster, sf::RenderStates::Default);
    if (posterTorn)
        target.draw(fluteObject, sf::RenderStates::Default);
}
