#pragma once

#include "kit/Canvas.h"

#include <string>

// Writes a canvas as a plain 8-bit RGBA Photoshop file with raw image data, the hit-mask format.
// Draw masks with antialiasing off so that every zone is one exact colour.
void writePsd(const Canvas& canvas, const std::string& path);
