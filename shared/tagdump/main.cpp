// tagdump: prints the elements of a tag text file as indented lines, one element per line.

#include "tagtext.h"

#include <fstream>
#include <iostream>
#include <sstream>

namespace {

// The name between the first "<" and the first ">" after it, or "" when there is no element.
std::string firstElementName(const std::string& text)
{
    const auto open = text.find('<');
    if (open == std::string::npos)
        return {};
    const auto close = text.find('>', open);
    if (close == std::string::npos || text.compare(open, 2, "</") == 0)
        return {};
    return text.substr(open + 1, close - open - 1);
}

void printElements(std::string text, int depth)
{
    for (std::string name = firstElementName(text); !name.empty(); name = firstElementName(text)) {
        const std::string before = text;
        const std::string value = cutTag(text, name);
        if (text == before)
            break; // an element without its close marker ends the listing
        const std::string indent(2 * depth, ' ');
        if (value.find('<') != std::string::npos && value.find('>') != std::string::npos) {
            std::cout << indent << name << '\n';
            printElements(value, depth + 1);
        } else {
            std::cout << indent << name << " = " << value << '\n';
        }
    }
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: tagdump <tag text file>\n";
        return 2;
    }
    std::ifstream file(argv[1], std::ios::binary);
    if (!file) {
        std::cerr << "tagdump: cannot read " << argv[1] << '\n';
        return 1;
    }
    std::ostringstream bytes;
    bytes << file.rdbuf();
    printElements(bytes.str(), 0);
    return 0;
}
