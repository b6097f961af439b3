#pragma once

#include <filesystem>
#include <string>

// Writes a whole small file in one step: a file beside it, complete and on the disk, replaces the
// old one, so that a reader finds the old file or the new one and never half of one. The missing
// folders are made. Returns 0, or the error (errno) that stopped it; the old file is then left
// as it was and nothing is left beside it.
int writeAtomically(const std::filesystem::path& file, const std::string& contents);
