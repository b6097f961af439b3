/*
 * Runs the bar scene: it loads the pictures, types the entrance narration, then turns clicks into
 * pick-ups, bears put out and Grethel's rescue. welcome starts the narration and update ends it;
 * until then handleInput and hotspots offer nothing and draw shows the narration alone. One table
 * of bears drives their clicks, hotspots and kept states, and the three states together decide
 * which backdrop shows and whether a click on Grethel asks about her rescue or gets Hansel
 * spotted. handleInput tells its caller through Outcome when Hansel leaves or is caught.
 */
#include "rooms/CabaretBar.h"

#include "core/Language.h"
#include "core/ViewPoint.h"
#include "data/Characters.h"
#include "data/Guide.h"
#include "data/Ids.h"
#include "data/Items.h"
#include "data/Layout.h"
#include "data/Lines.h"
#include "data/Resources.h"
#include "dialogue/Narrator.h"
#include "game/RoomKit.h"
#include "resources/ResourceFile.h"
#include "resources/SoundManager.h"

#include <SFML/Graphics/RenderTarget.hpp>

#include <array>
#include <optional>

namespace
{
namespace cabaret = layout::cabaret;

constexpr float entranceDelay = 0.05f;

// What each bear is busy with, the item that puts him out, and what he says meanwhile.
struct BearAtTable
{
    // A pointer to member, as is the state below: the table is built without a bar at hand, and a
    // method reads its own bar's zone with this->*bear.zone.
    sf::FloatRect CabaretBar::*zone;
    // What the spoken guide calls his zone.
    const char* name;
    CabaretBar::Bear CabaretBar::*state;
    // The key a game left keeps him under.
    const char* keptAs;
    // Used on him it puts him out; restore also reads it to tell which item lies no more once he
    // is out.
    int item;
    std::optional<resource::Key> useSound; // none for the chair
    resource::Key remarkSound;
    int who;
    const char* remark;
};

// Where zones overlap, the earlier row gets the click. A bear added here must also be added to
// bearsOut, which names the three states itself.
const std::array<BearAtTable, 3> bears = {{
    {&CabaretBar::whiskyZone, guide::cabaret::whisky, &CabaretBar::whiskyBear, CabaretBar::whiskyKey,
     item::sleepingPill, resource::sound::sleepingPill, resource::sound::firstBear, speaker::firstBear,
     text::cabaret::whisky},
    {&CabaretBar::chairZone, guide::cabaret::chair, &CabaretBar::chairBear, CabaretBar::chairKey,
     item::screwdriver, std::nullopt, resource::sound::secondBear, speaker::secondBear, text::cabaret::chair},
    {&CabaretBar::soupZone, guide::cabaret::soup, &CabaretBar::soupBear, CabaretBar::soupKey, item::poison,
     resource::sound::pouringPoison, resource::sound::thirdBear, speaker::thirdBear, text::cabaret::soup},
}};

// The name shown above a speaker's lines where the box shows no icon.
const char* nameOf(int number)
{
    // The index is not checked, so the number must be that of a row in the speakers' table.
    return speaker::rows[static_cast<std::size_t>(number)].name;
}
} // namespace

CabaretBar::CabaretBar()
    : exitZone(viewRect(cabaret::exitSign))
    , grethelZone(viewRect(cabaret::grethel))
    , whiskyZone(viewRect(cabaret::whisky))
    , chairZone(viewRect(cabaret::chair))
    , soupZone(viewRect(cabaret::soup))
{
    RoomKit::loadBackdrop(insidePicture, resource::file::bar);
    RoomKit::loadBackdrop(finalPicture, resource::file::barAfterBears);
    RoomKit::loadBackdrop(finalPictureNoKey, resource::file::barAfterBearsNoKey);

    narration =
        std::make_unique<TextManager>(sf::Color::White, 30, true, 0.02f, viewPoint(layout::viewCentre), "");

    lying.put(item::screwdriver);
    lying.put(item::sleepingPill);
    lying.put(item::poison);
    // The key is part of finalPicture, so the item itself stays unseen; draw changes to
    // finalPictureNoKey once it is carried.
    lying.put(item::motorbikeKey, LyingItems::Lies::unseen);
    // For the glue, "not shown" means still on its shelf: glue, draw, handleInput and hotspots all
    // read it that way round.
    lying.put(item::glue, LyingItems::Lies::outOfReach);

    RoomKit::loadPicture(glueTexture, glueSprite, resource::file::glueOnShelf, viewPoint(cabaret::glueTube));
    RoomKit::loadPicture(grethelCagedTexture, grethelCaged, resource::file::grethelCaged,
                         {cabaret::grethel.left, cabaret::grethel.top});

    ResourceFile::load(dancerTexture, resource::file::dancer);
    dancer = std::make_unique<Animation>(dancerTexture, cabaret::dancerFrameWidth, cabaret::dancerFrameHeight,
                                         0.1f, cabaret::dancerFrameCount, viewPoint(cabaret::stage),
                                         sf::Vector2f(0, 0));
}

// The keys and name tables here must stay the same as those that keep writes with and restore
// reads with.
std::vector<KeptState> CabaretBar::statesKept()
{
    std::vector<KeptState> kept = {keptState(entranceKey, keptEntrances), keptState(rescueKey, keptRescues),
                                   keptState(glueKey, keptGlues)};
    for (const BearAtTable& bear : bears)
        kept.push_back(keptState(bear.keptAs, keptBears));
    return kept;
}

void CabaretBar::keep(SavedPlace& place) const
{
    place.keep(entranceKey, entrance, keptEntrances);
    // keptRescues names only none and freed; the steps between them have no entry there.
    place.keep(rescueKey, rescueStep, keptRescues);
    // The glue has no state field of its own: glue works it out from the lying items, and restore
    // turns it back into one of them.
    place.keep(glueKey, glue(), keptGlues);
    for (const BearAtTable& bear : bears)
        place.keep(bear.keptAs, this->*bear.state, keptBears);
    lying.keepFlying(place);
}

// Works on a bar fresh from its constructor, where everything still lies about: it only takes
// items away and puts none back.
void CabaretBar::restore(const SavedPlace& place)
{
    entrance = place.kept(entranceKey, keptEntrances);
    rescueStep = place.kept(rescueKey, keptRescues);
    for (const BearAtTable& bear : bears)
    {
        this->*bear.state = place.kept(bear.keptAs, keptBears);
        // An item used on its bear is no longer in the bag, so the bag alone is not enough. With
        // the whisky bear out, the sleeping pill must not lie here again though it is not carried.
        if (this->*bear.state == Bear::out || place.carries(bear.item))
            lying.inBag(bear.item);
    }
    if (place.kept(glueKey, keptGlues) == Glue::taken)
        lying.inBag(item::glue);
    if (place.carries(item::motorbikeKey))
        lying.inBag(item::motorbikeKey);
}

void CabaretBar::draw(sf::RenderTarget& target, sf::RenderStates states) const
{
    if (entrance == Entrance::narrating)
    {
        target.draw(*narration, states);
        return;
    }
    if (!bearsOut())
        insidePicture.draw(target, states);
    else if (RoomKit::carrying(item::motorbikeKey))
        finalPictureNoKey.draw(target, states);
    else
        finalPicture.draw(target, states);
    // With the bears out her cage stands open and empty; she shows in it until she is freed.
    if (bearsOut() && rescueStep != RescueStep::freed)
        target.draw(grethelCaged, states);
    target.draw(*dancer, states);
    target.draw(lying, states);
    if (!lying.shown(item::glue))
        target.draw(glueSprite, states);
}

// Follows draw branch by branch and adds the conditions it chooses by, so a new condition or
// picture in draw needs its match here.
void CabaretBar::look(Look& look) const
{
    look.add(entrance == Entrance::narrating);
    if (entrance == Entrance::narrating)
    {
        narration->look(look);
        return;
    }
    look.add(bearsOut());
    look.add(RoomKit::carrying(item::motorbikeKey));
    look.add(rescueStep == RescueStep::freed);
    if (bearsOut() && rescueStep != RescueStep::freed)
        look.add(grethelCaged);
    dancer->look(look);
    lying.look(look);
    look.add(lying.shown(item::glue));
    if (!lying.shown(item::glue))
        look.add(glueSprite);
}

void CabaretBar::welcome()
{
    if (entrance == Entrance::over)
        return;
    const std::string told = translated(text::cabaret::entrance);
    narration->setText(told, entranceDelay);
    Narrator::getInstance()->read(told);
}

void CabaretBar::update()
{
    // The items start updating at the call after the one that finds the narration finished.
    if (entrance == Entrance::over)
    {
        lying.update();
        return;
    }
    narration->update();
    if (narration->finishedShowing())
        entrance = Entrance::over;
}

void CabaretBar::dance()
{
    dancer->update();
}

CabaretBar::Outcome CabaretBar::handleInput()
{
    if (entrance == Entrance::narrating)
        return Outcome::stay;
    // Lying items take the click without latching it, so the rest of the bar sees it too.
    lying.handleInput();
    if (!lying.shown(item::glue) && RoomKit::pointerInside(glueSprite.getGlobalBounds()) &&
        RoomKit::takeClick())
        lying.take(item::glue);
    // Tested before the rescue, so a click on the exit leaves even while the question or one of
    // its lines is up.
    if (RoomKit::pointerInside(exitZone) && RoomKit::takeClick())
        return Outcome::throughDoor;
    // From the question to the last line, a click anywhere else goes to the rescue before Grethel
    // or the bears can have it.
    if (rescueStep != RescueStep::none && rescueStep != RescueStep::freed && RoomKit::takeClick())
        continueRescue();
    if (RoomKit::pointerInside(grethelZone) && RoomKit::takeClick())
        clickGrethel();
    if (RoomKit::freshClick() && !RoomKit::lineShowing())
        clickBears();
    // Tested afresh rather than as an else: clickBears may just have started a remark, and the
    // same click then reaches it here.
    if (RoomKit::freshClick() && RoomKit::lineShowing())
    {
        const Outcome outcome = closeMessage();
        RoomKit::latchClick();
        return outcome;
    }
    return Outcome::stay;
}

void CabaretBar::forgetRescue()
{
    if (rescueStep != RescueStep::freed)
        rescueStep = RescueStep::none;
}

void CabaretBar::continueRescue()
{
    // Set when this click chose to free her. Without it the calling step would go straight on to
    // thanking, and Hansel's call would be replaced before it was seen.
    bool answeredNow = false;
    if (RoomKit::questionShowing() && RoomKit::answerUnderPointer().value_or(false))
    {
        RoomKit::say(speaker::hansel, text::cabaret::rescueCall);
        rescueStep = RescueStep::calling;
        RoomKit::closeQuestion();
        answeredNow = true;
    }
    else if (RoomKit::questionShowing())
    {
        // No answer under the pointer counts as a refusal too. Back at none, the question can be
        // asked again.
        rescueStep = RescueStep::none;
        RoomKit::closeQuestion();
    }
    // The first two lines go on at the next click, finished or not; the last one waits.
    if (rescueStep == RescueStep::calling && !answeredNow)
    {
        RoomKit::say(speaker::grethel, text::cabaret::grethelThanks);
        rescueStep = RescueStep::thanking;
    }
    else if (rescueStep == RescueStep::thanking)
    {
        RoomKit::say(speaker::hansel, text::cabaret::leaveCall);
        rescueStep = RescueStep::leaving;
    }
    else if (rescueStep != RescueStep::calling && !answeredNow)
    {
        // The result is true once the line is closed, not when the click only completes it. So a
        // click on "leaving" while it still types shows it whole, and the next one frees her.
        if (RoomKit::completeOrCloseLine() && rescueStep == RescueStep::leaving)
        {
            rescueStep = RescueStep::freed;
            RoomKit::putInBag(item::grethel);
        }
    }
}

void CabaretBar::clickGrethel()
{
    if (!bearsOut())
    {
        // Remembered until the shout is closed, when closeMessage turns it into caught.
        watch = Watch::spotted;
        RoomKit::sayAs(nameOf(speaker::firstBear), text::cabaret::shout);
    }
    else if (rescueStep == RescueStep::none)
    {
        // Only none leads here, so clicking her again during the rescue, or once she is freed,
        // asks nothing.
        rescueStep = RescueStep::asked;
        RoomKit::ask(text::cabaret::rescueQuestion, text::cabaret::setFree, text::cabaret::wait);
    }
}

void CabaretBar::clickBears()
{
    // With all three out, the loop below changes nothing more: a zone under the pointer just
    // returns.
    if (bearsOut())
        lying.take(item::motorbikeKey);
    for (const BearAtTable& bear : bears)
    {
        if (!RoomKit::pointerInside(this->*bear.zone))
            continue;
        if (this->*bear.state == Bear::out)
            return;
        SoundManager* sounds = SoundManager::getInstance();
        if (RoomKit::inHand(bear.item))
        {
            // Using the item leaves the click free.
            if (bear.useSound)
                sounds->playSound(*bear.useSound);
            // When this is the last of the three, bearsOut turns true and the next draw shows the
            // bar after the bears.
            this->*bear.state = Bear::out;
            RoomKit::takeFromBag(bear.item);
        }
        else
        {
            // Left unlatched, the same click completes the remark at once: it shows whole.
            sounds->playSound(bear.remarkSound);
            RoomKit::sayAs(nameOf(bear.who), bear.remark);
        }
        return;
    }
}

CabaretBar::Outcome CabaretBar::closeMessage()
{
    // A click that only completes the shout stays in the bar; the one that closes it gives caught.
    if (!RoomKit::completeOrCloseLine())
        return Outcome::stay;
    return watch == Watch::spotted ? Outcome::caught : Outcome::stay;
}

Hotspots CabaretBar::hotspots() const
{
    Hotspots hotspots;
    const auto add = [&](const sf::FloatRect& bounds, const char* name)
    { hotspots.push_back(Hotspot::of(bounds).named(translated(name))); };
    if (entrance == Entrance::narrating)
        return hotspots;
    lying.addHotspots(hotspots);
    // The key shows on the bar's floor, in its picture, once the bears are out.
    if (bearsOut() && lying.lying(item::motorbikeKey))
        hotspots.push_back(lying.find(item::motorbikeKey)->hotspot());
    if (!lying.shown(item::glue))
        hotspots.push_back(glueOutlines.of(glueSprite).named(translated(item::rows[item::glue].spoken)));
    add(exitZone, guide::cabaret::exitSign);
    // Reaching for her before the bears are out gets Hansel spotted: that too is a click she takes.
    if (!bearsOut() || rescueStep == RescueStep::none)
        add(grethelZone, guide::cabaret::grethel);
    // A bear who is out takes no more clicks in clickBears, so his zone is not offered.
    for (const BearAtTable& bear : bears)
        if (this->*bear.state == Bear::busy)
            add(this->*bear.zone, bear.name);
    return hotspots;
}
