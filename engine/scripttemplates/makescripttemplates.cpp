// Writes the script templates of web output into the program folder's "Settings/Scripts/" from
// the block sources beside this file.
//   makescripttemplates <source folder> <program folder>
#include "templatebuild.h"

#include <iostream>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::cerr << "usage: makescripttemplates <source folder> <program folder>\n";
        return 2;
    }
    const std::string error = scripttemplates::writeTemplates(argv[1], argv[2]);
    if (!error.empty()) {
        std::cerr << "makescripttemplates: " << error << "\n";
        return 1;
    }
    return 0;
}
