#pragma once
// The moments at which a program has written part of a file, a whole file, or moved an output's
// entry into its place: a seam at which tests look at the disk as a kill at that moment would
// leave it, without killing anything or waiting for the moment to come.

#include <functional>
#include <string_view>

namespace writepoints {

// Marks a point: path has just been written to, written whole or moved there.
void passed(std::string_view path);

// Has observer called at every point from now on, one at a time; an empty one, at none.
void setObserver(std::function<void(std::string_view path)> observer);

} // namespace writepoints
