#pragma once
// Whether a picture file is drawn transparent on its image control, in the editor and the exam.

#include <string>

// A GIF is drawn with its transparent pixels showing through only when its name ends in ".gif"
// exactly; other formats always draw their transparency.
bool drawnTransparent(const std::string& file);
