#pragma once
// Every value of a registry key by name, numbers written "#" and their digits, to compare what a
// program stored with what a test expects in one step.

#include "registry.h"

#include <map>
#include <string>

inline std::map<std::string, std::string> keyValues(const std::string& key)
{
    std::map<std::string, std::string> values;
    platform::Registry registry;
    if (!registry.openKey(key, false))
        return values;
    for (const std::string& name : registry.valueNames())
        values[name] = registry.readString(name).value_or("#" + std::to_string(registry.readInteger(name).value_or(-1)));
    return values;
}
