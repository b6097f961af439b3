#pragma once

#include <string>

// The folder that holds the running binary, wherever it was started from; the working directory
// where the system does not say.
std::string binaryFolder();
