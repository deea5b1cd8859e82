/*
 * Measures the contrast of two colours from their relative luminance and uses it to adjust a
 * palette's disabled text. Each text colour is mixed step by step with its active colour, and
 * measured again after each step, until it stands out enough.
 */
#include "readabletext.h"

#include <algorithm>
#include <cmath>

namespace readabletext {
namespace {

double relativeLuminance(const QColor& colour)
{
    const auto linear = [](double channel) {
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    const QColor rgb = colour.toRgb();
    return 0.2126 * linear(rgb.redF()) + 0.7152 * linear(rgb.greenF()) + 0.0722 * linear(rgb.blueF());
}

QColor mixed(const QColor& from, const QColor& to, double share)
{
    const auto channel = [share](int a, int b) { return static_cast<int>(std::lround(a + (b - a) * share)); };
    return QColor(channel(from.red(), to.red()), channel(from.green(), to.green()), channel(from.blue(), to.blue()));
}

} // namespace

double contrast(const QColor& a, const QColor& b)
{
    const double first = relativeLuminance(a), second = relativeLuminance(b);
    // Black on white gives 1.05 / 0.05 = 21; two equal colours give 1.
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

QPalette withReadableDisabledText(QPalette palette)
{
    constexpr std::pair<QPalette::ColorRole, QPalette::ColorRole> pairs[] = {
        {QPalette::WindowText, QPalette::Window}, {QPalette::Text, QPalette::Base}, {QPalette::ButtonText, QPalette::Button}};
    constexpr int steps = 20;
    for (const auto& [text, background] : pairs) {
        const QColor grey = palette.color(QPalette::Disabled, text);
        const QColor normal = palette.color(QPalette::Active, text);
        const QColor behind = palette.color(QPalette::Disabled, background);
        QColor readable = grey;
        // Each step mixes from the original grey, not from the last result, so the shares run
        // evenly: 0.05, 0.10 and so on. Step 20 is the active colour itself, where the search ends
        // even if the contrast is still too low.
        for (int step = 1; step <= steps && contrast(readable, behind) < leastContrast; ++step)
            readable = mixed(grey, normal, static_cast<double>(step) / steps);
        palette.setColor(QPalette::Disabled, text, readable);
    }
    return palette;
}

} // namespace readabletext
