#pragma once
// The page's background: an optional picture painted on the page window's canvas at a corner,
// centred or tiled. Every page has exactly one; it has no id, is never selected, moved or
// deleted, and takes part in the undo history as the other objects do. The picture is looked up
// beside the page, then in the Styles folder. Its history is the base's: it is never selected, so
// a new step keeps only the snapshot it took itself for that step, and its edits undo.

#include "ovobject.h"

#include <QPixmap>

#include <memory>

class QPainter;

class ovBackground : public ovObject {
public:
    static const ObjectKind kind;

    // The default property text: no picture, centred.
    static std::string defaultProps();

    // The view of the page's background model, with no picture yet.
    ovBackground(DocumentObject& model, QWidget* parent);

    // Loads the picture (shown: in every page state but the text list), bgWidth and bgHeight then
    // holding its size, and repaints the page. The page builds the background once, before the
    // objects.
    void BuildControls(bool shown);
    // The same for page state, so that a walk over every object builds the background too; not
    // once per layer, since every call loads the picture again.
    void BuildControls(int state, int layer, QWidget* parent, const std::string& feedbackShown) override;
    void DestroyControls() override;
    // Paints the picture on the page's canvas, whose area for it is area; bgWidth and bgHeight
    // then hold the picture's size (no undo step).
    void PaintBackground(QPainter& canvas, const QSize& area);
    // An edit of a tag the background holds with a value: one undo step, and the page leaves its
    // style (QuestionStyle "1").
    void ApplyInspectorEdit(const std::string& tag, const std::string& value) override;

    // The bgPosition read when the controls were last built.
    std::int32_t position = 0;
    // The loaded picture; null when there is none.
    const QPixmap* picture() const { return pictureControl.get(); }

protected:
    std::string undoCaption(const std::string& tag) const override;

private:
    // bgWidth and bgHeight := the loaded picture's size (no undo step), written only when they
    // change, so that an unchanged page text stays as it was.
    void storePictureSize();

    std::unique_ptr<QPixmap> pictureControl;
};
