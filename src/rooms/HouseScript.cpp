/*
 * Wraps the dialogue box, the mouse latches, the window and the bag in short calls for the rooms,
 * and keeps no state of its own, so each answer is read from the singletons at the time of the
 * call.
 */
#include "rooms/HouseScript.h"

#include "core/GameManager.h"
#include "core/GameWindow.h"
#include "core/MgnController.h"
#include "data/Ids.h"
#include "dialogue/MessageBox.h"
#include "game/MouseManager.h"
#include "items/Inventory.h"

namespace house
{
void hanselSays(const std::string& line)
{
    MessageBox::getInstance()->showWithIcon(speaker::hansel, line);
}

bool lineShowing()
{
    return MessageBox::getInstance()->visible;
}

void answerLineClick()
{
    MgnController* latches = MgnController::getInstance();
    MessageBox* box = MessageBox::getInstance();
    if (!box->visible || !latches->freshLeftClick())
        return;
    if (box->isLineComplete())
        box->visible = false;
    else
        box->completeLine();
    // Latched in both cases, or the click that completes a line could also close it.
    latches->latchLeftClick();
}

bool takeClick()
{
    MgnController* latches = MgnController::getInstance();
    if (!latches->freshLeftClick())
        return false;
    latches->latchLeftClick();
    return true;
}

sf::Vector2f pointer()
{
    return GameManager::getInstance()->window->pointer();
}

bool pointerInside(const sf::FloatRect& bounds)
{
    // The left and top edges count as inside, the right and bottom ones do not.
    return bounds.contains(pointer());
}

void hover()
{
    MouseManager::getInstance()->showMagnifier();
}

bool bagOpen()
{
    return Inventory::getInstance()->open;
}
} // namespace house
