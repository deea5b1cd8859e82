#pragma once
// A candidate's photograph as a file and as the record sent to a results server. The files
// hold a person's likeness: they are readable by their owner only.

#include <QImage>

#include <string>
#include <string_view>

// base + "_" + number with at least four digits + ".jpg" ("snap_0000.jpg", "snap_10000.jpg").
std::string photographFileName(std::string_view base, int number);

struct SavedPhotograph {
    bool ok = false;
    std::string error; // why it was not saved, for the message
    std::string jpeg;  // the file's bytes when saved
};

// Saves photograph as a JPEG at quality 50 under path, replacing what was there only on
// success.
SavedPhotograph savePhotograph(const QImage& photograph, const std::string& path);

// The record a photograph is sent in: "<fdata>" + bytes + "</fdata><ext>.jpg</ext>".
std::string photographRecord(std::string_view jpeg);
