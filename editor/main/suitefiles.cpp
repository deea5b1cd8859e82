/*
 * Reads a suite file whole; a failed read gives empty text.
 */
#include "suitefiles.h"

#include "filebytes.h"

std::string readSuiteFile(const std::string& path)
{
    return filebytes::read(path).value_or(std::string());
}
