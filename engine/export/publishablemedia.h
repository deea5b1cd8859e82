#pragma once
// Which files a page may bring into an output as media. Pages are documents that may come from
// anyone, and everything they name is copied into a bank, web folder or package that is handed
// on: a page must not be able to carry off any file of the author's (a key, a mail folder, a
// device that never ends). A medium is an existing regular file of a picture, sound, video or
// Flash kind (every kind the editor offers for a page among them), whose first bytes fit its
// extension where the kind has a signature.

#include <string_view>

bool isPublishableMedium(std::string_view path);

// A medium of a picture kind whose first bytes announce a picture format we can read.
bool isPublishablePicture(std::string_view path);
