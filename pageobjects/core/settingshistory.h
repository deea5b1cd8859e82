#pragma once
// The stored states of a page's settings text, each labelled with the step number whose settings
// it holds: the page's counterpart of an object's property history. A settings change stores the
// text as it was before the change; a step to a number swaps in the text stored for it.

#include <array>
#include <cstdint>
#include <string>

class SettingsHistory {
public:
    static constexpr int entryCount = 50;

    SettingsHistory();

    // Stores settings as the state of step k: in the entry labelled k, else the one with the
    // lowest label below k (free entries first), else the last.
    void store(std::int32_t k, const std::string& settings);

    // Going to step current from step left: swaps settings with the entry labelled current and
    // labels it left. False (settings unchanged) when no entry holds current.
    bool restore(std::int32_t current, std::int32_t left, std::string& settings);

    // A new step opened from openedFrom discards the undone steps: their states are dropped so
    // that a later step of the same number cannot bring them back.
    void dropAfter(std::int32_t openedFrom);

    std::int32_t label(int entry) const { return labels[entry]; }
    // True when an entry holds the state of step k.
    bool holds(std::int32_t k) const;

private:
    std::array<std::string, entryCount> texts;
    std::array<std::int32_t, entryCount> labels; // -1: free
};
