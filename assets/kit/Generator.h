#pragma once

#include "data/Resources.h"

#include <functional>
#include <string>
#include <vector>

// The list of resource files to make, each with the function that writes it. The files are the
// game's: each is named as the game's resource table names it.
class Generator
{
public:
    using Writer = std::function<void(const std::string& fullPath)>;

    // A file by its game path, such as resource::file::trapMask.
    void add(const char* gamePath, Writer writer);
    // A file of one of the game's catalogues, by its key.
    void add(const resource::Key& key, Writer writer);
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
};
