#pragma once
// The kinds of media files offered for a page's objects, as the editor's file dialogs offer them
// (their filters, in the dialogs' own words). What the editor offers is what the engine ships:
// both read the kinds from these filters, so a kind cannot be offered and then left out.

#include <string>
#include <string_view>
#include <vector>

namespace mediakinds {

inline constexpr std::string_view soundFilter =
    "All Sound Formats|*.mp3;*.mp2;*.wav;*.aif|MPeg 3 Audio File (*.mp3)|*.mp3|MPeg 2 Audio File (*.mp2)|*.mp2|"
    "Wave Audio Files (*.wav)|*.wav|Audio Interchange Format (*.aif)|*.aif";
inline constexpr std::string_view videoFilter =
    "All Video Formats|*.avi;*.mpg;*.mpeg;*.mov;*.wmv|Windows Media File|*wmv|Video for Windows (*.avi)|*.avi|"
    "MPEG Video (*.mpg, *.mpeg)|*.mpg;*.mpeg|QuickTime (*.mov)|*.mov";
inline constexpr std::string_view pictureFilter =
    "All Image Formats|*.jpg;*.jpeg;*.bmp;*.gif|JPEG Image File (*.jpg)|*.jpg|JPEG Image File (*.jpeg)|*.jpeg|"
    "Gif Images (*.gif)|*.gif|Bitmaps (*.bmp)|*.bmp";

// The extensions a file dialog filter ("name|*.a;*.b|name|*.c") offers, lower case with the dot,
// each once, in their order; only patterns of a whole extension ("*.mp3") count.
std::vector<std::string> extensionsOf(std::string_view filter);

// Whether the editor offers the extension for a page's sounds or videos.
bool isOfferedSoundOrVideo(std::string_view extension);

// Whether the editor offers the extension for a page's pictures.
bool isOfferedPicture(std::string_view extension);

} // namespace mediakinds
