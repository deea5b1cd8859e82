#pragma once
// What animation playback moves: the content control of a text, shape or picture, in the editor's
// preview and in the exam program alike.

#include <cstdint>

class AnimatedContent {
public:
    virtual ~AnimatedContent() = default;

    // Moves the content's top-left corner to (left, top) when move is true, then shows or hides it.
    virtual void SetContentPosition(bool move, std::int32_t left, std::int32_t top, bool visible) = 0;

    // The content's top-left corner; both left unchanged when there is no content.
    virtual void GetContentPosition(std::int32_t& left, std::int32_t& top) = 0;
};
