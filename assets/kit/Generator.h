#pragma once

#include "data/Ids.h"
#include "data/MessageCatalogue.h"
#include "data/Resources.h"

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// The words of one language, for the pictures that hold words.
class Words
{
public:
    explicit Words(const MessageCatalogue& catalogue)
        : catalogue(&catalogue)
    {
    }

    // A text of the sources, N_("..."), in this language.
    std::string operator()(const char* french) const { return std::string(catalogue->translate(french)); }

private:
    const MessageCatalogue* catalogue;
};

// The list of resource files to make, each with the function that writes it. The files are the
// game's: each is named as the game's resource table names it.
class Generator
{
public:
    using Writer = std::function<void(const std::string& fullPath)>;
    using WordedWriter = std::function<void(const std::string& fullPath, const Words& words)>;

    // A file by its game path, such as resource::file::trapMask.
    void add(const char* gamePath, Writer writer);
    // A file of one of the game's catalogues, by its key.
    void add(const resource::Key& key, Writer writer);
    // A picture or a film that holds words: written once in every language, at the game's path for
    // French and at language::picturePath for the others, with each language's words.
    void addWorded(const char* gamePath, const WordedWriter& writer);
    void addWorded(const resource::Key& key, const WordedWriter& writer);
    // The catalogue of a language's words; French needs none.
    void useCatalogue(int language, MessageCatalogue catalogue);
    // What keeps the files registered from being those of the game's resource table, one line
    // each: a file of the table that nothing writes or that two writers write, a writer of a file
    // the game does not read. Empty when the two agree.
    std::vector<std::string> mismatches() const;
    // Writes every file under root (or those starting with one of the prefixes), several at a time.
    int run(const std::string& root, unsigned threads, const std::vector<std::string>& prefixes = {}) const;

private:
    struct Job
    {
        // Below the resource folder, in UTF-8.
        std::string path;
        Writer writer;
    };
    std::vector<Job> jobs;
    std::vector<std::string> unknownKeys;
    // Where the worded writers find their words, the same when the generator is moved.
    std::unique_ptr<std::array<MessageCatalogue, language::count>> catalogues =
        std::make_unique<std::array<MessageCatalogue, language::count>>();
};
