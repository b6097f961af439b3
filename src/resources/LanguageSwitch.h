#pragma once

// Makes the game speak a language from now on: its catalogue read from the resource tree, and the
// pictures already loaded that hold words loaded again in it.
class LanguageSwitch
{
public:
    // Nothing when the language is spoken already. A catalogue that is missing or damaged is said
    // on the error console; the texts then stay French, and the pictures in the language are
    // still shown.
    static void to(int language);
};
