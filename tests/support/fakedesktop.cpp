/*
 * Builds desktop services whose parts all work on one FakeDesktop. What the program does through a
 * part lands in the desktop's public records or in one of its three receivers, and the test's
 * click(), pressEscape() and pressPicked() call those receivers directly, on the caller's stack.
 * The parts hold plain references, so the FakeDesktop must outlive the services it gave out.
 */
#include "fakedesktop.h"

#include <memory>

// Being a friend of FakeDesktop, this class lets its nested parts reach the private receivers.
class FakeDesktopParts {
public:
    class Screen final : public platform::DesktopScreen {
    public:
        explicit Screen(FakeDesktop& d) : desktop(d) {}
        platform::ScreenRect bounds() const override { return desktop.screen; }
        picture::Image grab(const platform::ScreenRect& area) override
        {
            // Recorded before the pixels are made, so the first grab already counts as number 1 in
            // the blue channel.
            desktop.grabs.push_back(area);
            picture::Image image{area.width, area.height, {}};
            image.rgba.reserve(static_cast<std::size_t>(area.width) * static_cast<std::size_t>(area.height) * 4);
            // Four bytes a pixel, row by row from the top. In a first grab with left 300 and top
            // 10, the first pixel is red 44 (300 mod 256), green 10, blue 1, alpha 255. The area
            // is not clipped to the screen's bounds.
            for (int y = 0; y < area.height; ++y)
                for (int x = 0; x < area.width; ++x) {
                    image.rgba.push_back(FakeDesktop::redAt(area.left + x));
                    image.rgba.push_back(static_cast<std::uint8_t>((area.top + y) % 256));
                    image.rgba.push_back(static_cast<std::uint8_t>(desktop.grabs.size() % 256));
                    image.rgba.push_back(255);
                }
            return image;
        }
        platform::ScreenPoint cursorPosition() const override { return desktop.pointer; }

    private:
        FakeDesktop& desktop;
    };

    class Clicks final : public platform::GlobalClicks {
    public:
        explicit Clicks(FakeDesktop& d) : desktop(d) {}
        // Destroying the part detaches it, so a later click() cannot call into a receiver whose
        // owner has gone.
        ~Clicks() override { desktop.clickReceiver = nullptr; }
        bool available() const override { return desktop.clicksAvailable; }
        bool attach(std::function<void()> onClick) override
        {
            // A refusal leaves the receiver set earlier in place; a success replaces it, since
            // there is room for just one.
            if (!desktop.clicksAvailable)
                return false;
            desktop.clickReceiver = std::move(onClick);
            return true;
        }
        void detach() override { desktop.clickReceiver = nullptr; }

    private:
        FakeDesktop& desktop;
    };

    class Escape final : public platform::EscapeKey {
    public:
        explicit Escape(FakeDesktop& d) : desktop(d) {}
        ~Escape() override { desktop.escapeReceiver = nullptr; }
        bool grab(std::function<void()> onPress) override
        {
            if (!desktop.escapeGrabbable)
                return false;
            desktop.escapeReceiver = std::move(onPress);
            return true;
        }
        void release() override { desktop.escapeReceiver = nullptr; }

    private:
        FakeDesktop& desktop;
    };

    class Pick final : public platform::PointerPick {
    public:
        explicit Pick(FakeDesktop& d) : desktop(d) {}
        ~Pick() override { desktop.pickReceiver = nullptr; }
        bool available() const override { return desktop.pickAvailable; }
        // The cursor picture is ignored; only the receiver is kept, until a press, release() or
        // the end of this part.
        bool grab(const platform::CursorPicture&, std::function<void(platform::ScreenPoint)> onPress) override
        {
            if (!desktop.pickAvailable)
                return false;
            desktop.pickReceiver = std::move(onPress);
            return true;
        }
        void release() override { desktop.pickReceiver = nullptr; }

    private:
        FakeDesktop& desktop;
    };

    class Frames final : public platform::ScreenFrames {
    public:
        explicit Frames(FakeDesktop& d) : desktop(d) {}
        // Only the latest area is kept: showing a second one replaces the first without a hide()
        // between them.
        void show(const platform::ScreenRect& area) override { desktop.framesShown = area; }
        void hide() override { desktop.framesShown.reset(); }

    private:
        FakeDesktop& desktop;
    };

    class Windows final : public platform::ApplicationWindows {
    public:
        explicit Windows(FakeDesktop& d) : desktop(d) {}
        void beep() override { ++desktop.beeps; }
        void minimise() override { ++desktop.minimised; }
        void restore() override { ++desktop.restored; }

    private:
        FakeDesktop& desktop;
    };
};

FakeDesktop::FakeDesktop() = default;

platform::DesktopServices FakeDesktop::services()
{
    // The parts are matched to the members of DesktopServices by position, so this order must
    // follow that struct's.
    return {std::make_unique<FakeDesktopParts::Screen>(*this), std::make_unique<FakeDesktopParts::Clicks>(*this),
            std::make_unique<FakeDesktopParts::Escape>(*this), std::make_unique<FakeDesktopParts::Frames>(*this),
            std::make_unique<FakeDesktopParts::Windows>(*this), std::make_unique<FakeDesktopParts::Pick>(*this)};
}

void FakeDesktop::click(platform::ScreenPoint at)
{
    // Set first, so a receiver that asks for cursorPosition() gets the place of this click. The
    // pointer moves even when nothing is attached.
    pointer = at;
    // A copy: the receiver may detach while it runs.
    if (const std::function<void()> receiver = clickReceiver)
        receiver();
}

void FakeDesktop::pressEscape()
{
    // Copied for the same reason as in click(): release() inside the receiver would otherwise
    // destroy the function while it runs.
    if (const std::function<void()> receiver = escapeReceiver)
        receiver();
}

void FakeDesktop::pressPicked(platform::ScreenPoint at)
{
    pointer = at;
    // The receiver is taken out before it is called, so the grab has ended by then and the
    // receiver may start a new one that stays. The explicit null is needed because a moved-from
    // std::function is left in an unspecified state.
    const std::function<void(platform::ScreenPoint)> receiver = std::move(pickReceiver);
    pickReceiver = nullptr;
    if (receiver)
        receiver(at);
}
