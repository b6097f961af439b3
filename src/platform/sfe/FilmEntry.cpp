#include "platform/sfe/FilmPlayer.h"

// The film module's entry, the one symbol it shows: what the game calls to make players.
extern "C" __attribute__((visibility("default"))) sfe::PlayerMaker vessane_film_player_maker()
{
    return []() -> std::unique_ptr<sfe::MoviePlayer> { return std::make_unique<sfe::FilmPlayer>(); };
}
