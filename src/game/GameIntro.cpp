#include "game/GameIntro.h"

#include <iostream>

GameIntro::GameIntro()
{
    std::cout << "Game intro constructor" << std::endl;
}
