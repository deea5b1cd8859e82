#pragma once
// Environment variables set for a while and put back as they were when the guard goes.

#include <cstdlib>
#include <map>
#include <optional>
#include <string>

namespace testenv {

class ScopedEnvironment {
public:
    ScopedEnvironment() = default;
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;
    ~ScopedEnvironment()
    {
        for (const auto& [name, before] : saved)
            before ? setenv(name.c_str(), before->c_str(), 1) : unsetenv(name.c_str());
    }

    // Sets name to value, or unsets it for nothing.
    void set(const std::string& name, const std::optional<std::string>& value)
    {
        if (!saved.count(name)) {
            const char* before = std::getenv(name.c_str());
            saved[name] = before ? std::optional<std::string>(before) : std::nullopt;
        }
        value ? setenv(name.c_str(), value->c_str(), 1) : unsetenv(name.c_str());
    }

private:
    std::map<std::string, std::optional<std::string>> saved;
};

} // namespace testenv
