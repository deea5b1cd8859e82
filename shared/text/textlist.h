#pragma once
// Many short texts in order, kept in one buffer: a list of a thousand would otherwise cost an
// allocation each.

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

class TextList {
public:
    TextList() = default;
    TextList(std::initializer_list<std::string_view> texts)
    {
        for (const std::string_view text : texts)
            push_back(text);
    }
    template <typename Texts>
    explicit TextList(const Texts& texts)
    {
        for (const auto& text : texts)
            push_back(text);
    }

    void push_back(std::string_view text)
    {
        characters.append(text);
        ends.push_back(characters.size());
    }
    std::size_t size() const { return ends.size(); }
    bool empty() const { return ends.empty(); }
    std::string_view operator[](std::size_t k) const
    {
        const std::size_t start = k == 0 ? 0 : ends[k - 1];
        return std::string_view(characters).substr(start, ends[k] - start);
    }
    bool operator==(const TextList&) const = default;

private:
    std::string characters;
    std::vector<std::size_t> ends; // where each text ends in characters
};
