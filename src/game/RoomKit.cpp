/*
 * Gives the rooms one set of calls over the shared window, mouse latches, bag and dialogue boxes,
 * and keeps no state of its own. Clicks are the part to handle with care: freshClick() only looks,
 * while the take functions also latch the click so that nothing later in the frame acts on it.
 * Pointer tests on the room give way to a dialogue box lying over it.
 */
#include "game/RoomKit.h"

#include "core/GameManager.h"
#include "core/GameWindow.h"
#include "core/MgnController.h"
#include "dialogue/AnswerBox.h"
#include "dialogue/MessageBox.h"
#include "game/MouseManager.h"
#include "items/A_InventoryObject.h"
#include "items/HitMask.h"
#include "items/Inventory.h"
#include "platform/sfe/PictureTexture.h"
#include "resources/ResourceFile.h"

namespace
{
const GameWindow* gameWindow()
{
    return GameManager::getInstance()->window;
}
} // namespace

// The sprite only refers to the texture, so the texture must outlive it and stay where it is.
// Loading comes first because the sprite takes its rectangle from the texture's size at that
// moment.
void RoomKit::loadPicture(sf::Texture& texture, sf::Sprite& sprite, const std::string& gamePath,
                          sf::Vector2f position)
{
    ResourceFile::load(texture, gamePath);
    sprite.setTexture(texture, true);
    sprite.setPosition(position);
}

void RoomKit::loadBackdrop(sfe::PictureTexture& backdrop, const std::string& gamePath)
{
    sf::Image picture;
    // When the picture cannot be loaded, the backdrop is left as it was.
    if (ResourceFile::load(picture, gamePath))
        backdrop.load(picture);
}

sf::Vector2f RoomKit::pointer()
{
    return gameWindow()->pointer();
}

bool RoomKit::pointerInside(const sf::FloatRect& bounds)
{
    const GameWindow* window = gameWindow();
    // The window is tested first because pointerOnDialogue() reads the pointer without checking
    // for one.
    return window && bounds.contains(window->pointer()) && !pointerOnDialogue();
}

bool RoomKit::pointerOnDialogue()
{
    const sf::Vector2f point = pointer();
    return MessageBox::getInstance()->covers(point) || AnswerBox::getInstance()->covers(point);
}

void RoomKit::hover()
{
    MouseManager::getInstance()->showMagnifier();
}

bool RoomKit::freshClick()
{
    return MgnController::getInstance()->freshLeftClick();
}

void RoomKit::latchClick()
{
    MgnController::getInstance()->latchLeftClick();
}

// A click left fresh would still reach the game screen's update, which then drops the item in
// hand.
bool RoomKit::takeClick()
{
    if (!freshClick())
        return false;
    latchClick();
    return true;
}

bool RoomKit::takeRightClick()
{
    MgnController* latches = MgnController::getInstance();
    if (!latches->isFresh(sf::Mouse::Right))
        return false;
    latches->latch(sf::Mouse::Right);
    return true;
}

bool RoomKit::bagOpen()
{
    return Inventory::getInstance()->open;
}

bool RoomKit::carrying(int item)
{
    return Inventory::getInstance()->findItem(item) != nullptr;
}

bool RoomKit::inHand(int item)
{
    return Inventory::getInstance()->isInHand(item);
}

void RoomKit::putInBag(int item)
{
    Inventory::getInstance()->addItem(std::make_unique<A_InventoryObject>(item));
}

void RoomKit::takeFromBag(int item)
{
    Inventory::getInstance()->removeItem(item);
}

void RoomKit::dropItemInHand()
{
    Inventory::getInstance()->deselectAll();
}

void RoomKit::say(int speaker, const std::string& line)
{
    MessageBox::getInstance()->showWithIcon(speaker, line);
}

void RoomKit::sayAs(const std::string& name, const std::string& line)
{
    MessageBox::getInstance()->showWithName(line, name);
}

bool RoomKit::lineShowing()
{
    return MessageBox::getInstance()->visible;
}

void RoomKit::closeLine()
{
    MessageBox::getInstance()->visible = false;
}

// True means the line was already complete; otherwise this call completes it and answers false, so
// the player gets to read it before the next step.
bool RoomKit::advanceLine()
{
    MessageBox* box = MessageBox::getInstance();
    if (box->isLineComplete())
        return true;
    box->completeLine();
    return false;
}

bool RoomKit::completeOrCloseLine()
{
    if (!advanceLine())
        return false;
    closeLine();
    return true;
}

// The order matters: with no line showing, the click is left for others. On a line still typing,
// the first click is used up to complete it and the answer is false; the second closes it and the
// answer is true.
bool RoomKit::closeLineOnClick()
{
    return lineShowing() && takeClick() && completeOrCloseLine();
}

void RoomKit::ask(const std::string& question, const std::string& firstAnswer,
                  const std::string& secondAnswer)
{
    AnswerBox* answers = AnswerBox::getInstance();
    answers->setQuestion(question);
    answers->setFirstAnswer(firstAnswer);
    answers->setSecondAnswer(secondAnswer);
    answers->visible = true;
}

bool RoomKit::questionShowing()
{
    return AnswerBox::getInstance()->visible;
}

void RoomKit::closeQuestion()
{
    AnswerBox::getInstance()->visible = false;
}

// Empty means no answer is under the pointer, true the first and false the second, so test for a
// value before reading it. Whether the question is showing is not checked here.
std::optional<bool> RoomKit::answerUnderPointer()
{
    const GameWindow* window = gameWindow();
    if (!window)
        return std::nullopt;
    const AnswerBox* answers = AnswerBox::getInstance();
    const sf::Vector2f point = window->pointer();
    if (!answers->isOverAnswer(point.x, point.y))
        return std::nullopt;
    return answers->isFirstAnswer(point.x, point.y);
}

bool RoomKit::dialogueShowing()
{
    return lineShowing() || questionShowing();
}

// Without this test, a click on a box would also act on the part of the room hidden behind it.
std::optional<sf::Color> RoomKit::maskColourUnderPointer(const sf::Image& mask)
{
    if (pointerOnDialogue())
        return std::nullopt;
    return maskColourAt(mask, pointer());
}
