#include "rooms/Maison_close.h"

#include "core/GameManager.h"
#include "core/GameWindow.h"
#include "core/MgnController.h"
#include "core/ViewPoint.h"
#include "data/Characters.h"
#include "data/Ids.h"
#include "data/Layout.h"
#include "data/Resources.h"
#include "dialogue/AnswerBox.h"
#include "dialogue/MessageBox.h"
#include "dialogue/Narrator.h"
#include "items/A_InventoryObject.h"
#include "items/Inventory.h"
#include "resources/ResourceFile.h"
#include "resources/SoundManager.h"

#include <SFML/Graphics/RenderTarget.hpp>

#include <array>

namespace
{
namespace cabaret = layout::cabaret;

const std::string entranceNarration =
    "Hansel rentre alors dans cette maison...\nCe bar à...\nenfin je veux dire...\n"
    "Hansel rentre à l'intérieur...";
constexpr float entranceDelay = 0.05f;

const std::string firstQuestion = "WOW ! C'est la fameuse moto des septs lieues !\n"
                                  "On raconte qu'elle va jusqu'à septs lieues à l'heure !";
// Hansel's doubt trails off: the ellipsis is the character the game always meant here.
const std::string secondQuestion =
    "J'ai l'impression d'oublier quelque chose qui me fera regretter mon choix…";
const std::string armRemark =
    "J'ai besoin de mes deux bras pour conduire cette moto, je dois trouver une solution !";
const std::string keysRemark = "La moto ne va pas démarrer seule, il me faut les clés !";

const std::string rescueQuestion = "C'est ma soeur ! Je peux peut-être la libérer !";
const std::string rescueCall = "Grethel ! Je viens pour te sortir de là !";
const std::string grethelThanks = "Oh merci mon frère ! Je suis tellement rassurée !";
const std::string leaveCall = "Sortons d'ici !";
// Split so that the compiler does not read a trigraph in the shout.
const std::string shout = "QUI VA LA ?"
                          "?!";

// What each bear is busy with, the item that puts him out, and what he says meanwhile.
struct Bear
{
    sf::FloatRect Maison_close::*zone;
    bool Maison_close::*out;
    int item;
    const char* useSound; // none for the chair
    const char* remarkSound;
    int who;
    const char* remark;
};

const std::array<Bear, 3> bears = {{
    {&Maison_close::whiskyZone, &Maison_close::whiskyDrugged, item::sleepingPill, "SleepingPill", "Bear1",
     speaker::firstBear, "Ce whisky est bien serré comme je l'aime."},
    {&Maison_close::chairZone, &Maison_close::chairUnscrewed, item::screwdriver, nullptr, "Bear2",
     speaker::secondBear, "Cette chaise doit avoir un problème."},
    {&Maison_close::soupZone, &Maison_close::soupPoisoned, item::poison, "MakePoison", "Bear3",
     speaker::thirdBear, "Cette soupe est succulente ! Je m'en lèche les babines !"},
}};

// The name shown above a speaker's lines where the box shows no icon.
const char* nameOf(int number)
{
    return speaker::rows[static_cast<std::size_t>(number)].name;
}

sf::FloatRect rect(cabaret::Zone zone)
{
    return {zone.left, zone.top, zone.width, zone.height};
}

// Pictures of this room are its own, loaded by path rather than taken from the catalogue.
void loadPicture(sf::Texture& texture, sf::Sprite& sprite, const std::string& gamePath,
                 sf::Vector2f position = {})
{
    ResourceFile::load(texture, gamePath);
    sprite.setTexture(texture, true);
    sprite.setPosition(position);
}

bool onFirstAnswer(sf::Vector2f pointer)
{
    const AnswerBox* answers = AnswerBox::getInstance();
    return answers->isOverAnswer(pointer.x, pointer.y) && answers->isFirstAnswer(pointer.x, pointer.y);
}

bool onSecondAnswer(sf::Vector2f pointer)
{
    const AnswerBox* answers = AnswerBox::getInstance();
    return answers->isOverAnswer(pointer.x, pointer.y) && !answers->isFirstAnswer(pointer.x, pointer.y);
}

void ask(const std::string& question, const std::string& first, const std::string& second)
{
    AnswerBox* answers = AnswerBox::getInstance();
    answers->setQuestion(question);
    answers->setFirstAnswer(first);
    answers->setSecondAnswer(second);
    answers->visible = true;
}

bool freshClick()
{
    return MgnController::getInstance()->freshLeftClick();
}

void latchClick()
{
    MgnController::getInstance()->latchLeftClick();
}
} // namespace

Maison_close::Maison_close()
    : sleepingPillObject(item::sleepingPill)
    , poisonObject(item::poison)
    , screwdriverObject(item::screwdriver)
    , glueObject(item::glue)
    , keyObject(item::motorbikeKey)
    , doorZone(rect(cabaret::door))
    , motorbikeZone(rect(cabaret::motorbike))
    , exitZone(rect(cabaret::exitSign))
    , grethelZone(rect(cabaret::grethel))
    , whiskyZone(rect(cabaret::whisky))
    , chairZone(rect(cabaret::chair))
    , soupZone(rect(cabaret::soup))
{
    loadPicture(outsideTexture, outsidePicture, resource::file::cabaretStreet);
    loadPicture(insideTexture, insidePicture, resource::file::bar);
    loadPicture(finalTexture, finalPicture, resource::file::barAfterBears);
    loadPicture(finalNoKeyTexture, finalPictureNoKey, resource::file::barAfterBearsNoKey);
    loadPicture(grethelTexture, grethelSprite, resource::file::grethelOnBike,
                viewPoint(cabaret::grethelSeat));

    narration =
        std::make_unique<TextManager>(sf::Color::White, 30, true, 0.02f, viewPoint(layout::viewCentre), "");

    for (Object* object : {&sleepingPillObject, &poisonObject, &screwdriverObject, &glueObject, &keyObject})
        object->placeWhereItLies();

    loadPicture(glueTexture, glueSprite, resource::file::glueOnShelf, viewPoint(cabaret::glueTube));

    ResourceFile::load(dancerTexture, resource::file::dancer);
    dancer = std::make_unique<Animation>(dancerTexture, cabaret::dancerFrameWidth, cabaret::dancerFrameHeight,
                                         0.1f, cabaret::dancerFrameCount, viewPoint(cabaret::stage),
                                         sf::Vector2f(0, 0));
}

// The bar's music must not go on under the death scene or back in the streets.
Maison_close::~Maison_close()
{
    SoundManager::stopMusic("Bar");
}

void Maison_close::draw(sf::RenderTarget& target, sf::RenderStates states) const
{
    if (!inside)
    {
        target.draw(outsidePicture, states);
        if (grethelOnBike)
            target.draw(grethelSprite, states);
        return;
    }
    if (!narrationDone)
    {
        target.draw(*narration, states);
        return;
    }
    if (!bearsOut())
        target.draw(insidePicture, states);
    else if (Inventory::getInstance()->findItem(item::motorbikeKey))
        target.draw(finalPictureNoKey, states);
    else
        target.draw(finalPicture, states);
    target.draw(*dancer, states);
    target.draw(screwdriverObject, states);
    target.draw(sleepingPillObject, states);
    target.draw(poisonObject, states);
    if (keyRevealed)
        target.draw(keyObject, states);
    if (glueTaken)
        target.draw(glueObject, states);
    else
        target.draw(glueSprite, states);
}

void Maison_close::update()
{
    if (inside && narrationDone)
    {
        for (Object* object :
             {&sleepingPillObject, &poisonObject, &screwdriverObject, &glueObject, &keyObject})
            object->update();
    }
    else if (inside)
    {
        narration->update();
        if (narration->isComplete())
            narrationDone = true;
    }
    dancer->update();
}

void Maison_close::handleInput()
{
    if (Inventory::getInstance()->open)
        return;
    const sf::Vector2f pointer = GameManager::getInstance()->window->pointer();
    if (inside)
        handleInside(pointer);
    else
        clickOutside(pointer);
}

// ---- The street ----

void Maison_close::clickOutside(sf::Vector2f pointer)
{
    // The door comes first, even while a question about the motorbike is open.
    if (freshClick() && doorZone.contains(pointer))
    {
        enter();
        latchClick();
    }
    if (!freshClick())
        return;
    if (motorbikeZone.contains(pointer))
    {
        if (motorbikeState == MotorbikeState::idle)
        {
            ask(firstQuestion, "Partir avec la moto", "Attendre");
            motorbikeState = MotorbikeState::firstQuestion;
        }
        latchClick();
        return;
    }
    // An answer counts only while its question is on screen.
    const bool asking = AnswerBox::getInstance()->visible;
    switch (motorbikeState)
    {
    case MotorbikeState::firstQuestion:
        if (asking)
            answerFirstQuestion(pointer);
        break;
    case MotorbikeState::secondQuestion:
        if (asking)
            answerSecondQuestion(pointer);
        break;
    case MotorbikeState::remark: closeRemark(); break;
    case MotorbikeState::idle: break;
    }
}

void Maison_close::enter()
{
    if (!narrationDone)
    {
        narration->setText(entranceNarration, entranceDelay);
        Narrator::getInstance()->read(entranceNarration);
    }
    inside = true;
    closeDoorBehind();
    SoundManager::stopMusic("Street");
    SoundManager::getInstance()->playMusic("Bar");
}

void Maison_close::answerFirstQuestion(sf::Vector2f pointer)
{
    AnswerBox* answers = AnswerBox::getInstance();
    if (onSecondAnswer(pointer))
    {
        motorbikeState = MotorbikeState::idle;
        answers->visible = false;
        latchClick();
        return;
    }
    if (!onFirstAnswer(pointer))
        return;
    answers->visible = false;
    Inventory* bag = Inventory::getInstance();
    if (bag->isInHand(item::motorbikeKey))
    {
        rideOff();
        latchClick();
    }
    else if (bag->isInHand(item::grethel) && !grethelOnBike)
    {
        // Seating her takes no click of its own: the same press may still reach the motorbike.
        grethelOnBike = true;
        motorbikeState = MotorbikeState::idle;
        bag->removeItem(item::grethel);
    }
    else
    {
        remark(keysRemark);
        latchClick();
    }
}

void Maison_close::rideOff()
{
    if (Inventory::getInstance()->findItem(item::arm))
        remark(armRemark);
    else if (grethelOnBike)
        roomNumber = room::victory;
    else
    {
        ask(secondQuestion, "Partir", "Rester");
        motorbikeState = MotorbikeState::secondQuestion;
    }
}

void Maison_close::answerSecondQuestion(sf::Vector2f pointer)
{
    if (onFirstAnswer(pointer))
    {
        endingNumber = ending::ridingAlone;
        roomNumber = room::death;
    }
    else
    {
        AnswerBox::getInstance()->visible = false;
        motorbikeState = MotorbikeState::idle;
    }
    latchClick();
}

void Maison_close::closeRemark()
{
    MessageBox* box = MessageBox::getInstance();
    if (box->isLineComplete())
    {
        box->visible = false;
        motorbikeState = MotorbikeState::idle;
    }
    else
        box->completeLine();
    latchClick();
}

void Maison_close::remark(const std::string& line)
{
    MessageBox::getInstance()->showWithIcon(speaker::hansel, line);
    motorbikeState = MotorbikeState::remark;
}

// ---- The bar ----

void Maison_close::handleInside(sf::Vector2f pointer)
{
    if (!narrationDone)
        return;
    // Lying items take the click without latching it, so the rest of the bar sees it too.
    for (Object* object : {&poisonObject, &screwdriverObject, &sleepingPillObject, &keyObject})
        object->handleInput();
    if (freshClick() && !glueTaken && glueSprite.getGlobalBounds().contains(pointer))
    {
        glueTaken = true;
        glueObject.launchOnce();
        latchClick();
    }
    if (freshClick() && exitZone.contains(pointer))
    {
        leave();
        latchClick();
    }
    if (rescueAsked && !grethelFreed && freshClick())
    {
        continueRescue(pointer);
        latchClick();
    }
    if (freshClick() && grethelZone.contains(pointer))
    {
        clickGrethel();
        latchClick();
    }
    if (freshClick() && !MessageBox::getInstance()->visible)
        clickBears(pointer);
    if (freshClick() && MessageBox::getInstance()->visible)
    {
        closeMessage();
        latchClick();
    }
}

void Maison_close::leave()
{
    inside = false;
    closeDoorBehind();
    SoundManager::stopMusic("Bar");
    SoundManager::getInstance()->playMusic("Street");
}

// What was said or asked on one side of the door stays there: a question left open is asked
// again from the start, and nothing hidden can still be answered or typed on.
void Maison_close::closeDoorBehind()
{
    AnswerBox::getInstance()->visible = false;
    MessageBox::getInstance()->visible = false;
    motorbikeState = MotorbikeState::idle;
    if (!grethelFreed)
    {
        rescueAsked = false;
        rescueStep = 0;
    }
    // The first bear's shout ends with Hansel caught, however it is closed.
    if (alerted)
    {
        endingNumber = ending::spotted;
        roomNumber = room::death;
    }
}

void Maison_close::continueRescue(sf::Vector2f pointer)
{
    AnswerBox* answers = AnswerBox::getInstance();
    MessageBox* box = MessageBox::getInstance();
    bool answeredNow = false;
    if (answers->visible && onFirstAnswer(pointer))
    {
        box->showWithIcon(speaker::hansel, rescueCall);
        rescueStep = 1;
        answers->visible = false;
        answeredNow = true;
    }
    else if (answers->visible)
    {
        rescueAsked = false;
        answers->visible = false;
    }
    // The first two lines go on at the next click, finished or not; the last one waits.
    if (rescueStep == 1 && !answeredNow)
    {
        box->showWithIcon(speaker::grethel, grethelThanks);
        rescueStep = 2;
    }
    else if (rescueStep == 2)
    {
        box->showWithIcon(speaker::hansel, leaveCall);
        rescueStep = 3;
    }
    else if (rescueStep != 1 && !answeredNow)
    {
        if (box->isLineComplete())
        {
            box->visible = false;
            if (rescueStep == 3)
            {
                grethelFreed = true;
                Inventory::getInstance()->addItem(std::make_unique<A_InventoryObject>(item::grethel));
            }
        }
        else
            box->completeLine();
    }
}

void Maison_close::clickGrethel()
{
    if (!bearsOut())
    {
        alerted = true;
        MessageBox::getInstance()->showWithName(shout, nameOf(speaker::firstBear));
    }
    else if (!grethelFreed && !rescueAsked)
    {
        rescueAsked = true;
        ask(rescueQuestion, "La libérer", "Attendre");
    }
}

void Maison_close::clickBears(sf::Vector2f pointer)
{
    if (bearsOut())
    {
        keyObject.launchOnce();
        keyRevealed = true;
    }
    for (const Bear& bear : bears)
    {
        if (!(this->*bear.zone).contains(pointer))
            continue;
        if (this->*bear.out)
            return;
        Inventory* bag = Inventory::getInstance();
        SoundManager* sounds = SoundManager::getInstance();
        if (bag->isInHand(bear.item))
        {
            // Using the item leaves the click free.
            if (bear.useSound)
                sounds->playSound(bear.useSound);
            this->*bear.out = true;
            bag->removeItem(bear.item);
            bag->deselectAll();
        }
        else
        {
            // Left unlatched, the same click completes the remark at once: it shows whole.
            sounds->playSound(bear.remarkSound);
            MessageBox::getInstance()->showWithName(bear.remark, nameOf(bear.who));
        }
        return;
    }
}

void Maison_close::closeMessage()
{
    MessageBox* box = MessageBox::getInstance();
    if (!box->isLineComplete())
    {
        box->completeLine();
        return;
    }
    box->visible = false;
    if (alerted)
    {
        endingNumber = ending::spotted;
        roomNumber = room::death;
    }
}

Hotspots Maison_close::hotspots() const
{
    Hotspots hotspots;
    const auto add = [&](const sf::FloatRect& bounds) { hotspots.push_back(Hotspot::of(bounds)); };
    if (!inside)
    {
        add(doorZone);
        if (motorbikeState == MotorbikeState::idle)
            add(motorbikeZone);
        return hotspots;
    }
    if (!narrationDone)
        return hotspots;
    for (const Object* object : {&poisonObject, &screwdriverObject, &sleepingPillObject})
        if (object->active && !object->flying)
            add(object->sprite.getGlobalBounds());
    // The key shows on the bar's floor once the bears are out.
    if ((bearsOut() || keyRevealed) && keyObject.active && !keyObject.flying)
        add(keyObject.sprite.getGlobalBounds());
    if (!glueTaken)
        add(glueSprite.getGlobalBounds());
    add(exitZone);
    // Reaching for her before the bears are out gets Hansel spotted: that too is a click she takes.
    if (!bearsOut() || (!grethelFreed && !rescueAsked))
        add(grethelZone);
    for (const Bear& bear : bears)
        if (!(this->*bear.out))
            add(this->*bear.zone);
    return hotspots;
}
