#include "Generator.h"

#include <iostream>
#include <thread>

// Writes the whole resource tree into the folder given as the only argument.
int main(int argc, char** argv)
{
    if (argc != 2)
    {
        std::cerr << "usage: vessane_assets RESOURCE_FOLDER\n";
        return 2;
    }
    Generator generator;
    registerFrontEnd(generator);
    registerFrame(generator);
    registerHouse(generator);
    registerStreets(generator);
    registerCabaret(generator);
    registerMusic(generator);
    registerVideos(generator);
    const int failures = generator.run(argv[1], std::thread::hardware_concurrency());
    return failures == 0 ? 0 : 1;
}
