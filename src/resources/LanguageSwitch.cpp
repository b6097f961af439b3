/*
 * Loads a language's texts, puts them in use, then refreshes the pictures that hold words.
 */
#include "resources/LanguageSwitch.h"

#include "core/Language.h"
#include "data/Languages.h"
#include "data/MessageCatalogue.h"
#include "resources/ResourceFile.h"
#include "resources/TextureManager.h"

void LanguageSwitch::to(int language)
{
    if (language == Language::current())
        return;
    MessageCatalogue catalogue;
    if (const auto path = language::cataloguePath(language))
        ResourceFile::load(catalogue, *path);
    Language::use(language, std::move(catalogue));
    // Must follow Language::use: ResourceFile::inLanguage chooses a picture's copy by the language
    // current at that moment.
    TextureManager::reloadWordedPictures();
}
