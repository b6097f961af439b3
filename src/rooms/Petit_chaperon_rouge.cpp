#include "rooms/Petit_chaperon_rouge.h"

#include "characters/CharacterManager.h"
#include "characters/Grandmother.h"
#include "data/Ids.h"
#include "data/Lines.h"
#include "data/Resources.h"
#include "game/RoomKit.h"
#include "resources/SoundManager.h"

#include <SFML/Graphics/RenderTarget.hpp>

#include <array>
#include <iostream>

namespace
{
// The grandmothers in the order they are run and drawn.
constexpr int grandmothers[] = {speaker::grandmotherTeeth, speaker::grandmotherNormal,
                                speaker::grandmotherEars, speaker::grandmotherEyes};
const char* const openingKey = "grandmothers_street.opening";

// A line of the opening dialogue: said by Hansel, or by the grandmothers in chorus.
struct OpeningLine
{
    const char* text;
    bool inChorus;
};

// The opening's lines, one for each of its steps but the last, in order: a click on a whole line
// says the next one, and a click on the last ends the opening.
const std::array<OpeningLine, static_cast<std::size_t>(Petit_chaperon_rouge::Opening::over)> openingLines = {{
    {text::grandmothers::hello, false},
    {text::grandmothers::greeting, true},
    {text::grandmothers::askTheWay, false},
    {text::grandmothers::iKnow, true},
    {text::grandmothers::whichOne, false},
}};

bool isGrandmother(int characterId)
{
    for (const int grandmother : grandmothers)
        if (grandmother == characterId)
            return true;
    return false;
}
} // namespace

Petit_chaperon_rouge::Petit_chaperon_rouge()
{
    std::cout << "petit chaperon rouge constructor" << std::endl;
    RoomKit::loadBackdrop(background, resource::file::grandmothersStreet);
    // The street's music plays on from the first crossing, unless the game was continued here.
    SoundManager::getInstance()->playMusicIfStopped(resource::music::street);
    CharacterManager::getInstance()->speakingId = 0;
    RoomKit::say(speaker::hansel, openingLines.front().text);
}

std::vector<KeptState> Petit_chaperon_rouge::statesKept()
{
    return {keptState(openingKey, keptOpenings)};
}

void Petit_chaperon_rouge::keep(SavedPlace& place) const
{
    place.keep(openingKey, opening, keptOpenings);
    CharacterManager::getInstance()->keep(place, grandmothers);
}

void Petit_chaperon_rouge::restore(const SavedPlace& place)
{
    opening = place.kept(openingKey, keptOpenings);
    if (opening == Opening::over)
        RoomKit::closeLine();
}

void Petit_chaperon_rouge::update()
{
    if (opening != Opening::over || RoomKit::bagOpen())
        playOpening();
    else if (CharacterManager::getInstance()->answerPending)
        routeAnswer();
    else
        runGrandmothers();
}

void Petit_chaperon_rouge::playOpening()
{
    if (!RoomKit::takeClick() || !RoomKit::advanceLine() || opening == Opening::over)
        return;
    opening = static_cast<Opening>(static_cast<int>(opening) + 1);
    if (opening == Opening::over)
    {
        RoomKit::closeLine();
        return;
    }
    const OpeningLine& line = openingLines[static_cast<std::size_t>(opening)];
    if (line.inChorus)
    {
        RoomKit::sayAs(text::grandmothers::chorus, line.text);
        // Their chorus holds the grandmothers still for a step.
        for (const int grandmother : grandmothers)
            CharacterManager::getInstance()->getAs<Grandmother>(grandmother)->pause = true;
    }
    else
    {
        RoomKit::say(speaker::hansel, line.text);
    }
}

void Petit_chaperon_rouge::runGrandmothers()
{
    CharacterManager* manager = CharacterManager::getInstance();
    for (const int grandmother : grandmothers)
        if (manager->mayTalk(grandmother))
            manager->updateCharacter(grandmother, roomNumber);
}

void Petit_chaperon_rouge::routeAnswer()
{
    CharacterManager* manager = CharacterManager::getInstance();
    const int asker = manager->speakingId;
    if (!isGrandmother(asker))
        return;
    const std::optional<bool> choice = manager->deliverAnswer();
    // Following the one who knows the way leaves in the same frame.
    if (asker == speaker::grandmotherNormal && choice.value_or(false))
        roomNumber = room::thirdCrossing;
}

void Petit_chaperon_rouge::draw(sf::RenderTarget& target, sf::RenderStates) const
{
    background.draw(target, sf::RenderStates::Default);
    for (const int grandmother : grandmothers)
        target.draw(*CharacterManager::getInstance()->get(grandmother), sf::RenderStates::Default);
}

void Petit_chaperon_rouge::look(Look& look) const
{
    for (const int grandmother : grandmothers)
        CharacterManager::getInstance()->get(grandmother)->look(look);
}

// The grandmothers listen once the opening dialogue is over.
Hotspots Petit_chaperon_rouge::hotspots() const
{
    Hotspots hotspots;
    if (opening == Opening::over)
        CharacterManager::getInstance()->addListening(hotspots, grandmothers);
    return hotspots;
}
