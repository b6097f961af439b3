/*
 * Steps a 64-bit xorshift state; uniform keeps the top 53 bits, which a double holds exactly.
 */
#include "kit/Rng.h"

std::uint64_t Rng::next()
{
    state ^= state >> 12;
    state ^= state << 25;
    state ^= state >> 27;
    return state * 2685821657736338717ull;
}

double Rng::uniform()
{
    return static_cast<double>(next() >> 11) / 9007199254740992.0;
}
