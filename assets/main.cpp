#include "tree/Tree.h"

#include <iostream>
#include <string>
#include <thread>
#include <vector>

// Writes the resource tree into the folder given as the first argument; further arguments keep
// only the files whose path starts with one of them (to redraw a few files by hand).
int main(int argc, char** argv)
{
    if (argc < 2)
    {
        std::cerr << "usage: vessane_assets RESOURCE_FOLDER [PATH_PREFIX...]\n";
        return 2;
    }
    Generator generator;
    addResourceTree(generator);
    // The tree is the game's resource table, file for file, or nothing is written.
    const std::vector<std::string> mismatches = generator.mismatches();
    for (const std::string& mismatch : mismatches)
        std::cerr << "resource generator: " << mismatch << '\n';
    if (!mismatches.empty())
        return 1;
    const std::vector<std::string> prefixes(argv + 2, argv + argc);
    const int failures = generator.run(argv[1], std::thread::hardware_concurrency(), prefixes);
    return failures == 0 ? 0 : 1;
}
