#pragma once

#include "data/MessageCatalogue.h"

#include <functional>
#include <string>
#include <string_view>

// The language the game speaks now, and its catalogue of texts: the environment's at the start,
// until the player chooses one in OPTIONS (kept in the settings with the other choices).
class Language
{
public:
    // The language number (data/Ids.h) spoken now: French until another is used.
    static int current();
    // Speaks a language from now on, with its catalogue (empty for French).
    static void use(int language, MessageCatalogue catalogue);

    // The language that the environment asks for: the first of LANGUAGE's list that the game
    // speaks, else the locale's language of LC_ALL, LC_MESSAGES or LANG, the first of them set;
    // English for "en...", French for anything else. variable reads one variable (null when unset).
    static int fromEnvironment(const std::function<const char*(const char*)>& variable);
    static int fromEnvironment();
};

// A text of the game in the language spoken now: its translation, or the text itself when the
// catalogue has none.
std::string translated(std::string_view french);
// The same for a text with one %s, which is replaced by what.
std::string translated(std::string_view french, std::string_view what);
