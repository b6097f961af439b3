/*
 * Takes the window from the game manager when a scene is built.
 */
#include "core/Scene.h"

#include "core/GameManager.h"

Scene::Scene()
    : window(GameManager::getInstance()->window)
{
}
