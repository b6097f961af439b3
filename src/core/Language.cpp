/*
 * Keeps one language number and its catalogue behind a mutex, and works out a language from
 * environment variables. use() replaces both under one lock, so a text is never looked up in a
 * half-changed catalogue.
 */
#include "core/Language.h"

#include "data/Languages.h"

#include <cstdlib>
#include <mutex>

namespace
{
// What the language is now: read by whatever shows a text, on any thread, changed by OPTIONS.
struct Spoken
{
    std::mutex lock;
    int language = language::french;
    MessageCatalogue catalogue;
};

Spoken& spoken()
{
    // Never deleted, so that a text can still be translated while other statics are destroyed at
    // exit.
    static Spoken& now = *new Spoken();
    return now;
}

} // namespace

int Language::current()
{
    Spoken& now = spoken();
    const std::lock_guard<std::mutex> held(now.lock);
    return now.language;
}

void Language::use(int language, MessageCatalogue catalogue)
{
    Spoken& now = spoken();
    const std::lock_guard<std::mutex> held(now.lock);
    now.language = language;
    now.catalogue = std::move(catalogue);
}

int Language::fromEnvironment(const std::function<const char*(const char*)>& variable)
{
    // LANGUAGE is a list of languages by preference, "en_GB:fr".
    if (const char* list = variable("LANGUAGE"))
    {
        const std::string_view preferences(list);
        std::size_t start = 0;
        while (start <= preferences.size())
        {
            // With "en_GB:fr", the first pass takes 0 to 5, "en_GB"; if that is not spoken, the
            // next takes 6 to 8, "fr", and start becomes 9, past the size of 8, which ends the
            // loop.
            const std::size_t end = std::min(preferences.find(':', start), preferences.size());
            if (const auto language = language::ofCode(preferences.substr(start, end - start)))
                return *language;
            start = end + 1;
        }
    }
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
    {
        const char* locale = variable(name);
        // The first variable set and not empty decides alone: an unknown language there gives
        // French without trying the next.
        if (locale && *locale)
            return language::ofCode(locale).value_or(language::french);
    }
    return language::french;
}

int Language::fromEnvironment()
{
    return fromEnvironment([](const char* name) { return std::getenv(name); });
}

std::string translated(std::string_view french)
{
    Spoken& now = spoken();
    const std::lock_guard<std::mutex> held(now.lock);
    // Copied into a string while the lock is held, so that the caller's text outlives a change of
    // catalogue.
    return std::string(now.catalogue.translate(french));
}

std::string translated(std::string_view french, std::string_view what)
{
    std::string text = translated(french);
    if (const std::size_t mark = text.find("%s"); mark != std::string::npos)
        text.replace(mark, 2, what);
    return text;
}
