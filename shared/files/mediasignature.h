#pragma once
// A quick check that a media file's first bytes fit its extension, so that a renamed or
// damaged file is not handed to a player or picture loader.

#include <string_view>

// False when the file's first bytes do not fit its extension (.jpg, .jpeg, .gif, .bmp, .avi,
// .mp3, .wav, .aif); true for other extensions and for a file that cannot be read.
bool checkMediaSignature(std::string_view fileName);
