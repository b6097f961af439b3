/*
 * Moves a flute from a poster to the bag and on to the piper, who then leads to the cabaret.
 * tearPoster() releases the flute, giveFlute() hands it over and sets the piper playing, and
 * playPiper() animates him and his rats until his leaving flag changes the room. The piper's
 * progress is kept in his own character object, reached through the shared CharacterManager, while
 * the room itself holds the poster and the flute.
 */
#include "rooms/Intersection_3.h"

#include "characters/CH_JoueurDeFlute.h"
#include "characters/CharacterManager.h"
#include "core/Language.h"
#include "core/ViewPoint.h"
#include "data/Guide.h"
#include "data/Ids.h"
#include "data/Lines.h"
#include "data/Resources.h"
#include "game/RoomKit.h"
#include "resources/SoundManager.h"

#include <SFML/Graphics/RenderTarget.hpp>

namespace streets = layout::streets;

namespace
{
// The manager must hold the piper under this id as a CH_JoueurDeFlute, because the result is
// dereferenced at once.
CH_JoueurDeFlute& thePiper()
{
    return *CharacterManager::getInstance()->getAs<CH_JoueurDeFlute>(speaker::piper);
}

// Those who stand at the crossing.
constexpr int crossingCharacters[] = {speaker::cat, speaker::piper};

// Frames lie side by side in one row: with a width of 100, frame 1 starts at x 100.
sf::IntRect posterFrame(int n)
{
    const layout::SheetRow& strip = streets::posterStrip;
    return {n * strip.frameWidth, strip.top, strip.frameWidth, strip.frameHeight};
}
} // namespace

Intersection_3::Intersection_3()
{
    RoomKit::loadBackdrop(background, resource::file::thirdCrossing);
    // The street's music plays on from the first crossing, unless the game was continued here.
    SoundManager::getInstance()->playMusicIfStopped(resource::music::street);
    CharacterManager::getInstance()->speakingId = 0;
    // The sprite only points to its texture, so posterTexture is a member and lives as long as the
    // picture.
    RoomKit::loadPicture(posterTexture, posterPicture, resource::file::flutePoster,
                         viewPoint(streets::at(streets::poster)));
    posterPicture.setTextureRect(posterFrame(streets::posterWithFlute));
    lying.put(item::flute, LyingItems::Lies::unseen);
}

std::vector<KeptState> Intersection_3::statesKept()
{
    return {keptState(posterKey, keptPosters)};
}

void Intersection_3::keep(SavedPlace& place) const
{
    // From here on the game continues in the cabaret, so nothing of this crossing is written.
    if (thePiper().fluteReceived)
    {
        place.room = room::cabaret;
        return;
    }
    place.keep(posterKey, poster, keptPosters);
    lying.keepFlying(place);
    CharacterManager::getInstance()->keep(place, crossingCharacters);
}

void Intersection_3::restore(const SavedPlace& place)
{
    CharacterManager::getInstance()->restore(place, crossingCharacters);
    if (place.kept(posterKey, keptPosters) == Poster::whole)
        return;
    // A torn poster is saved only while the piper still lacks his flute, so the flute must be in
    // the bag.
    showTornPoster();
    lying.inBag(item::flute);
}

void Intersection_3::handleInput()
{
    lying.handleInput();
}

void Intersection_3::update()
{
    // An open bag halts the talks, the piper and the poster, but the flute's own update below
    // still runs.
    if (!RoomKit::bagOpen())
    {
        if (CharacterManager::getInstance()->answerPending)
            routeAnswer();
        else
            runCharacters();
        playPiper();
        if (thePiper().leaving)
            roomNumber = room::cabaret;
        tearPoster();
    }
    lying.update();
}

void Intersection_3::routeAnswer()
{
    CharacterManager* manager = CharacterManager::getInstance();
    // Only the cat's replies are delivered here; the choice itself is not used by the room.
    if (manager->speakingId == speaker::cat)
        manager->deliverAnswer();
}

void Intersection_3::runCharacters()
{
    CharacterManager* manager = CharacterManager::getInstance();
    if (manager->mayTalk(speaker::cat))
        manager->updateCharacter(speaker::cat, roomNumber);
    // With the flute in hand a click is a gift, not a word to the piper.
    if (manager->mayTalk(speaker::piper) && !RoomKit::inHand(item::flute))
        manager->updateCharacter(speaker::piper, roomNumber);
    // Comes after both turns, so a talk begun by this frame's click has already set speakingId and
    // blocks the gift.
    giveFlute();
}

void Intersection_3::giveFlute()
{
    // In the test below takeClick() stands last, so the click is spent only when the flute can
    // really be handed over.
    CharacterManager* manager = CharacterManager::getInstance();
    // Wherever the click lands: the piper sees his flute.
    if (manager->speakingId != 0 || RoomKit::dialogueShowing() || !RoomKit::inHand(item::flute) ||
        !RoomKit::takeClick())
        return;
    CH_JoueurDeFlute& player = thePiper();
    if (!player.fluteReceived)
    {
        RoomKit::say(speaker::piper, text::piper::thanks);
        player.fluteReceived = true;
        player.dialogueStep = CH_JoueurDeFlute::thankedStep;
        manager->speakingId = speaker::piper;
        player.playing = true;
    }
    // While the flute is in hand runCharacters() skips the piper, so taking it away lets his talk
    // go on from thankedStep.
    RoomKit::takeFromBag(item::flute);
}

void Intersection_3::playPiper()
{
    // Piper and rats run on separate clocks, 0.3 s and 0.2 s a frame. The remainder wraps the
    // count: with 4 frames, 3 is followed by 0.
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
        // One frame number serves all the rats, and only their texture rectangles change, not
        // their positions.
        const layout::SheetRow& row = streets::ratsCharmed;
        player.ratFrame = (player.ratFrame + 1) % row.frames;
        for (sf::Sprite& rat : player.rats)
            rat.setTextureRect({player.ratFrame * row.frameWidth, row.top, row.frameWidth, row.frameHeight});
        player.ratClock.restart();
    }
}

void Intersection_3::tearPoster()
{
    // The click is left to the flute object, which flies off the poster with it. A click on the
    // flute's own picture has sent it off already: the poster shows it gone all the same.
    const bool clicked = !RoomKit::dialogueShowing() && RoomKit::freshClick() &&
                         RoomKit::pointerInside(posterPicture.getGlobalBounds());
    // The torn test limits the tearing to one run; without it the missing flute would set it off
    // again on later frames.
    if (poster == Poster::torn || !(clicked || !lying.lying(item::flute)))
        return;
    showTornPoster();
    lying.take(item::flute);
}

// Shared by tearPoster() and restore(), so the picture and the state change together.
void Intersection_3::showTornPoster()
{
    posterPicture.setTextureRect(posterFrame(streets::posterTorn));
    poster = Poster::torn;
}

void Intersection_3::draw(sf::RenderTarget& target, sf::RenderStates) const
{
    CharacterManager* manager = CharacterManager::getInstance();
    background.draw(target, sf::RenderStates::Default);
    target.draw(*manager->get(speaker::cat), sf::RenderStates::Default);
    target.draw(*manager->get(speaker::piper), sf::RenderStates::Default);
    // The flute is drawn after the poster and so passes in front of it.
    target.draw(posterPicture, sf::RenderStates::Default);
    target.draw(lying, sf::RenderStates::Default);
}

void Intersection_3::look(Look& look) const
{
    CharacterManager* manager = CharacterManager::getInstance();
    manager->get(speaker::cat)->look(look);
    manager->get(speaker::piper)->look(look);
    look.add(posterPicture);
    lying.look(look);
}

Hotspots Intersection_3::hotspots() const
{
    Hotspots hotspots;
    CharacterManager* manager = CharacterManager::getInstance();
    manager->addListening(hotspots, {speaker::cat});
    // With the flute in hand a click anywhere hands it over: the piper is where it goes.
    if (RoomKit::inHand(item::flute))
    {
        // The same condition as in giveFlute(): nobody may be speaking when the flute is handed
        // over.
        if (manager->speakingId == 0)
            hotspots.push_back(thePiper().hotspot());
    }
    else
        manager->addListening(hotspots, {speaker::piper});
    if (poster == Poster::whole)
        hotspots.push_back(posterOutlines.of(posterPicture).named(translated(guide::streets::poster)));
    return hotspots;
}
