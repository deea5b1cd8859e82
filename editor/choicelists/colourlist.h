#pragma once
// The suite's colour list: a drop-down of colours, each shown with a swatch and its name. It holds
// the author's user colours first, as a provider gives them, then the class library's named
// colours (colourtext.h). A colour that is in neither shows as one more entry at the end, with its
// swatch and its red, green and blue value ("#FFF8D8"), so that showing a stored colour never
// changes it.
//
// The owner decides what a change means: colourChanged fires for every change of the selected
// colour, by the author or by code, so an owner that only shows a value blocks it or tests its
// own flag.

#include <QComboBox>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

class ColourList : public QComboBox {
    Q_OBJECT
public:
    // At most this many user colours are asked for.
    static constexpr int maxUserColours = 400;

    struct UserColour {
        std::string name; // 8-bit, current code page
        std::int32_t colour = 0;
    };
    // The user colour at index (from 0), or nothing when there is none: asking stops there.
    using UserColours = std::function<std::optional<UserColour>(int index)>;

    explicit ColourList(QWidget* parent = nullptr);

    // Takes the provider of user colours and asks it again (ResetColor).
    void setUserColours(UserColours provider);
    // Rebuilds the entries, asking for the user colours again; the selected colour stays.
    void ResetColor();

    // Selects the first entry of that colour, or shows it as the extra entry.
    void setColour(std::int32_t colour);
    // The selected colour; white when nothing is selected.
    std::int32_t colour() const;

signals:
    void colourChanged(std::int32_t colour);

private:
    void addColour(const QString& name, std::int32_t colour);

    UserColours userColours;
    bool hasExtraEntry = false;
};
