#pragma once
// The standalone test program: a copy of the exam program that carries a test and runs it by
// itself. After the program's own bytes come
//   "<languagefile>" the exam section of a language file "</languagefile>"
//   "<tfile>" the bank file's whole content "</tfile>"
//   the trailer "<ovstandalone>" + 20 digits + "," + 20 digits + "</ovstandalone>"
// where the two numbers are the lengths of the section and of the bank in bytes, zero-padded.
//
// The payload is found through the trailer at the end of the file, never by searching for its
// markers: the program holds those marker texts among its own bytes, ahead of the payload.
// The engine writes the program (write); the exam program finds and reads its own payload.

#include "filestream.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace standaloneprogram {

struct Place {
    std::int64_t offset = 0;
    std::int64_t length = 0;
};

struct Payload {
    std::int64_t programLength = 0; // the exam program's own bytes, ahead of the payload
    Place languageSection;          // the value of "languagefile"
    Place bank;                     // the value of "tfile"
};

// The payload of program; nothing when it carries none (the exam program itself) or when its
// trailer and elements do not fit together in the file.
std::optional<Payload> findPayload(const filebytes::InputFile& program);

// The carried language section; nothing when it cannot be read.
std::optional<std::string> readLanguageSection(const filebytes::InputFile& program, const Payload& payload);

// Copies the carried bank into the file target, which is replaced only by the whole bank.
filebytes::WriteResult copyBank(const filebytes::InputFile& program, const Payload& payload, std::string_view target);

// Writes the standalone program target: the exam program's own bytes (without a payload it may
// carry itself), the language section, the bank file and the trailer. The bank is streamed, never
// held whole. target is replaced only when complete, and is made executable.
filebytes::WriteResult write(std::string_view examProgram, std::string_view languageSection, std::string_view bankPath,
                             std::string_view target);

} // namespace standaloneprogram
