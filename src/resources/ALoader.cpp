/*
 * Enters a loader in the loading screen's list and removes it on destruction.
 */
#include "resources/ALoader.h"

#include "resources/LoadingScreen.h"

void ALoader::addLoader()
{
    LoadingScreen::getInstance()->registerLoader(this);
}

ALoader::~ALoader()
{
    LoadingScreen::getInstance()->forgetLoader(this);
}
