#pragma once

#include <functional>
#include <string>
#include <vector>

// The list of resource files to make, each with the function that writes it.
class Generator
{
public:
    using Writer = std::function<void(const std::string& fullPath)>;

    // path: relative to the resource tree, in UTF-8, as the game names it.
    void add(const std::string& path, Writer writer);
    // The same for a file of a folder (a path that ends in '/').
    void add(const char* folder, const std::string& file, Writer writer);
    // Writes every file under root (or those starting with one of the prefixes), several at a time.
    int run(const std::string& root, unsigned threads, const std::vector<std::string>& prefixes = {}) const;

private:
    struct Job
    {
        std::string path;
        Writer writer;
    };
    std::vector<Job> jobs;
};
