// The main of the test binaries that show the game: GoogleTest's, on a display. Started by hand
// without one, a binary runs on an X server of its own, or says in one line how to run it; the
// player's settings and sound device are left alone.

#include "OwnDisplay.h"

#include "resources/ResourcePath.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>
#include <memory>

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    // What a test keeps goes beside its output, never to the player's own ~/.config; what it
    // plays goes to OpenAL's silent output unless the test records it.
    setenv("XDG_CONFIG_HOME", (ResourcePath::binaryFolder() + "/../test-output/config").c_str(), 1);
    setenv("ALSOFT_DRIVERS", "null", 0);
    // Mesa's software renderer draws on the test's own thread: its drawing threads only add work
    // where the test binaries' shards already share the cores.
    setenv("LP_NUM_THREADS", "0", 0);
    std::unique_ptr<OwnDisplay> display;
    const char* shown = std::getenv("DISPLAY");
    if ((!shown || !*shown) && !GTEST_FLAG_GET(list_tests))
    {
        display = std::make_unique<OwnDisplay>();
        if (!display->failure.empty())
        {
            std::cerr << argv[0] << ": no display, and " << display->failure
                      << ": run it under an X server, e.g. "
                      << "xvfb-run -a -s \"-screen 0 1920x1080x24\" " << argv[0] << std::endl;
            return 1;
        }
    }
    return RUN_ALL_TESTS();
}
