#pragma once

#include "data/Ids.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

// What the game knows of each language it speaks, by language number.
namespace language
{
struct Row
{
    // The language's ISO 639 code: the word kept in the settings file, the folder of its
    // catalogue and pictures, and what the environment's locale names start with.
    const char* code;
    // How the choice in OPTIONS names it, in its own words.
    const char* name;
    // eSpeak NG's voice for it.
    const char* voice;
};

extern const std::array<Row, count> rows;

// The language of a code ("en", or a locale name such as "en_GB.UTF-8"); nothing for a language
// the game does not speak.
std::optional<int> ofCode(std::string_view code);
// The game path of a language's compiled catalogue; nothing for French, whose texts are the
// catalogues' keys.
std::optional<std::string> cataloguePath(int language);
// The game path of a picture that holds words, painted in a language: the French picture's path
// for French, the same path below the language's folder of the resource tree for the others
// ("../Resources/_Menu/..." gives "../Resources/en/_Menu/...").
std::string picturePath(std::string_view gamePath, int language);
} // namespace language
