/*
 * Starts the bar's music on construction and leaves the rest to EmptyRoom.
 */
#include "rooms/Maison_CloseInside.h"

#include "data/Resources.h"
#include "resources/SoundManager.h"

Maison_CloseInside::Maison_CloseInside()
{
    SoundManager::getInstance()->playMusic(resource::music::bar);
}
