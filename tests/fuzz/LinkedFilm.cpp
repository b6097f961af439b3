#include "platform/sfe/FilmModule.h"

// The fuzz target links FFmpeg's side of the player itself and makes its players directly, where
// the game loads them from its film module.
std::unique_ptr<sfe::MoviePlayer> sfe::FilmModule::makePlayer()
{
    return vessane_film_player_maker()();
}
