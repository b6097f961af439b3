#include "characters/CH_JoueurDeFlute.h"

#include "core/FrameTimeManager.h"
#include "data/Lines.h"
#include "data/Resources.h"
#include "resources/ResourceFile.h"

#include <SFML/Graphics/RenderTarget.hpp>

#include <map>

namespace streets = layout::streets;

namespace
{
constexpr int leavingStep = 5;
constexpr float ratSpeed = 300.f;

// The line said when a whole line is read at a step; the step then moves on by one. The
// receipt is shown without a speaker: the box keeps the last speaker's icon.
const std::map<int, ScriptLine> script = {
    {1, {speaker::hansel, text::piper::goThere}},
    {2, {Character::unnamed, text::piper::showsReceipt}},
    {3, {speaker::hansel, text::piper::bringHerHome}},
    {4, {speaker::piper, text::piper::showTheWay}},
};

const ScriptLine complaint{speaker::piper, text::piper::rats};
} // namespace

CH_JoueurDeFlute::CH_JoueurDeFlute()
    : Character(speaker::piper)
{
    standAtSpot();
    ResourceFile::load(ratsTexture, resource::file::rats);
    // A rat turns about its own centre, so that mirroring it does not move it; its frame's
    // top-left corner stands on its spot.
    const layout::SheetRow& frame = streets::ratsRunning;
    const sf::Vector2f centre(frame.frameWidth / 2.f, frame.frameHeight / 2.f);
    for (std::size_t i = 0; i < rats.size(); ++i)
    {
        // The rectangle comes with the first update.
        rats[i].setTexture(ratsTexture, false);
        rats[i].setTextureRect({});
        rats[i].setOrigin(centre);
        rats[i].setPosition(
            sf::Vector2f(static_cast<float>(streets::rats[i].x), static_cast<float>(streets::rats[i].y)) +
            centre);
    }
}

void CH_JoueurDeFlute::update()
{
    hover();
    handleConversationClick();
    // While he plays, the room moves him and his charmed rats.
    if (playing)
        return;
    idle();
    runRats();
}

void CH_JoueurDeFlute::reset()
{
    Character::reset();
    fluteReceived = false;
    leaving = false;
    playing = false;
}

void CH_JoueurDeFlute::look(Look& look) const
{
    Character::look(look);
    for (const sf::Sprite& rat : rats)
        look.add(rat);
}

void CH_JoueurDeFlute::draw(sf::RenderTarget& target, sf::RenderStates states) const
{
    Character::draw(target, states);
    for (const sf::Sprite& rat : rats)
        target.draw(rat, sf::RenderStates::Default);
}

void CH_JoueurDeFlute::onClicked()
{
    if (dialogueStep != 0)
        return;
    say(complaint);
    takeFloor();
}

void CH_JoueurDeFlute::onLineRead()
{
    if (dialogueStep == 0)
    {
        giveFloorBackUnlessAsking();
        return;
    }
    if (dialogueStep == leavingStep)
    {
        giveFloorBackUnlessAsking();
        leaving = true;
        return;
    }
    const auto line = script.find(dialogueStep);
    if (line == script.end())
        return;
    say(line->second);
    ++dialogueStep;
}

void CH_JoueurDeFlute::idle()
{
    if (frameClock.getElapsedTime().asSeconds() < 0.2f)
        return;
    frame = (frame + 1) % streets::piperIdle.frames;
    showFrame(streets::piperIdle, frame);
    frameClock.restart();
}

void CH_JoueurDeFlute::runRats()
{
    if (ratClock.getElapsedTime().asSeconds() >= 0.1f)
    {
        ratFrame = (ratFrame + 1) % streets::ratsRunning.frames;
        ratClock.restart();
    }
    const float step = ratSpeed * FrameTimeManager::getDeltaTime();
    const float left = sprite.getPosition().x;
    const float reach = sprite.getGlobalBounds().width;
    for (std::size_t i = 0; i < rats.size(); ++i)
    {
        sf::Sprite& rat = rats[i];
        // The picture faces left; a rat running right is mirrored.
        if (ratGoingLeft[i])
        {
            rat.move(-step, 0.f);
            if (rat.getPosition().x < left - reach)
            {
                ratGoingLeft[i] = false;
                rat.setScale(-1.f, 1.f);
            }
        }
        else
        {
            rat.move(step, 0.f);
            if (rat.getPosition().x > left + reach)
            {
                ratGoingLeft[i] = true;
                rat.setScale(1.f, 1.f);
            }
        }
        const layout::SheetRow& row = streets::ratsRunning;
        rat.setTextureRect({ratFrame * row.frameWidth, row.top, row.frameWidth, row.frameHeight});
    }
}

bool CH_JoueurDeFlute::listening() const
{
    return dialogueStep == 0;
}
