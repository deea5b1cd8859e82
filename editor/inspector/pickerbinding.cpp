// Which picker handler each control of the inspector calls.
#include "tinspector.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QToolButton>

#include <algorithm>

namespace {

// A sound picker that is not named here falls through to AddPicture in bindPicker, so a new one
// must be added with exactly the spelling its tab table uses; the comparison heeds letter case.
constexpr std::string_view soundButtons[] = {"questionAudioAbsAdd", "FeedbackAudioAbsAdd", "picAudioAbsAdd",
                                             "ButtonSound1Add",     "ButtonSound2Add",     "ButtonSound3Add"};
constexpr std::string_view textFontLists[] = {"FontName", "FontSize"};
constexpr std::string_view objectFontLists[] = {"FieldFontName", "FieldFontSize", "FieldFontStyle",
                                                "DragFontName",  "DragFontSize",  "DragFontStyle",
                                                "MenuFontName",  "MenuFontSize",  "MenuFontStyle"};

template <std::size_t N>
bool isOneOf(const std::string_view (&names)[N], std::string_view name)
{
    return std::find(std::begin(names), std::end(names), name) != std::end(names);
}

} // namespace

// Takes one built control and connects it according to its kind, then its name. The static casts
// below trust the kind, so a kind must go with a widget of the matching class. A name that no
// branch takes is left without a connection.
void TInspector::bindPicker(const inspectorform::Built& built)
{
    using inspectorform::Kind;
    QWidget* widget = built.widget;
    const std::string& name = built.name;
    // Passing this as the context ends the connection when the inspector is destroyed. The
    // handlers copy the name, because built is only a borrowed reference and clicks come long
    // after this call.
    auto onClick = [this, widget](auto handler) {
        connect(static_cast<QAbstractButton*>(widget), &QAbstractButton::clicked, this, handler);
    };
    // Qt sends activated for a user's choice and not for setCurrentIndex, so filling a panel does
    // not run these handlers.
    auto onChoice = [this, widget](auto handler) {
        connect(static_cast<QComboBox*>(widget), &QComboBox::activated, this, handler);
    };
    switch (built.kind) {
    case Kind::FileButton:
        // The ending is tested first: "picAudioAbsMin" removes a file, while "picAudioAbsAdd" goes
        // on to the sound names.
        if (name.ends_with("Min"))
            onClick([this, name] { RemoveFile(name); });
        else if (name == "videoFilePathAbsAdd")
            onClick([this] { LoadVideoClick(); });
        else if (isOneOf(soundButtons, name))
            onClick([this, name] { AddSound(name); });
        else
            onClick([this, name] { AddPicture(name); });
        break;
    case Kind::Toggle:
        onClick([this, widget] { TextEditCall(widget); });
        break;
    case Kind::OwnList:
        if (isOneOf(textFontLists, name))
            onChoice([this, widget] { TextEditCall(widget); });
        else if (isOneOf(objectFontLists, name))
            onChoice([this, widget] { FontCall(static_cast<QComboBox*>(widget)); });
        else if (name == "ShapePenWidth")
            onChoice([this] { ShapePenWidthChange(); });
        break;
    case Kind::Colour: {
        auto* list = static_cast<ColourList*>(widget);
        list->setUserColours(userColourProvider());
        onChoice([this, list] { ColourChange(list); });
        break;
    }
    case Kind::PushButton:
        if (name == "ButtonCustomImages")
            onClick([this] { ButtonCustomImagesClick(); });
        break;
    case Kind::OwnCheck:
        if (name == "videoShowControls")
            onClick([this] { videoShowControlsMouseUp(); });
        break;
    default:
        break;
    }
}
