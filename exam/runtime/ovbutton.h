#pragma once
// The runtime answer button, drawn entirely with pictures stacked at its place: a select button
// (buttonType 0), which the candidate switches on and off with pictures 1 to 3 (normal, pointer
// over, selected), or a true/false button, whose left half chooses True and right half False, with
// pictures 1 to 7 (normal, pointer over, pointer over the False half, True, False, True with the
// pointer over the False half, False with it over the True half). Its state (0 nothing, 1 selected
// or True, 2 False) is its userAnswer; a select button reports each selection to the window, which
// keeps the page's limit on selections. Its rules of marking are the shared marking library's.
// A button without its normal picture (picture 1) is drawn as a plain check box or pair of radio
// buttons instead (plainbuttonface.h), so that a scored answer is never out of sight and reach.

#include "answerobject.h"
#include "buttonmarking.h"
#include "ovobject.h"
#include "plainbuttonface.h"

#include <QLabel>

#include <array>
#include <memory>

class ImageWidget;

namespace runtime {

class ovButton : public LayeredObject, public AnswerObject {
public:
    static constexpr int pictureCount = 7;

    // No controls yet.
    static std::unique_ptr<ovButton> LoadFromProps(RuntimeWindow& window, QWidget* parent, std::string props);
    ~ovButton() override;

    // A button always stands on the page itself: the window builds it layer by layer here, never
    // through a feedback box.
    void CreateControls(int layer) override;
    // Frees the pictures and the tick or cross.
    void DestroyControls() override;

    // --- The candidate's mouse (x relative to the picture) ---
    void SelectMouseMove();
    void SelectMouseDown();
    void SelectMouseUp();
    void TrueFalseMouseMove(int x);
    void TrueFalseMouseDown(int x);
    void TrueFalseMouseUp(int x);
    // After the test: the answer is refused and nothing changes.
    void LockedMouseDown();
    // The pointer left: the pointer-over pictures go (a select button's selection stays).
    void HideRollover() override;

    // userAnswer = the state.
    std::string SaveToText() override;
    // Adds the button's record to the sums and the record text (unless it is not marked) and shows
    // the tick or cross beside a chosen button. A select button also hands back its two marks for
    // the page's limit on selections; its caller passes sums of its own.
    void MarkAnswer(std::int32_t& totalSum, std::int32_t& maxSum, std::int32_t& minSum, std::string& record,
                    marking::SelectionPair& selection);
    void ShowBestAnswer() override;
    void RestoreAnswer() override;
    void ResetAnswer() override;
    // Selected, or True or False chosen.
    bool holdsAnswer() const override { return buttonState != marking::noChoice; }

    bool isTrueFalse() const { return buttonType != 0; }
    int state() const { return buttonState; }
    // Picture k (1 to 7); null when not built or not used by the type.
    ImageWidget* picture(int k) const;
    // The plain face of a button without its normal picture; null otherwise.
    PlainButtonFace* plainFace() const { return plain; }
    // The tick or cross; null when none is shown.
    QLabel* markPicture() const { return tickImage; }

private:
    // The pictures of the roles, counted from 1 as the picture tags are.
    static constexpr int normal = 1;
    static constexpr int pointerOver = 2;
    static constexpr int selectedPicture = 3;
    static constexpr int overFalseHalf = 3;
    static constexpr int truePicture = 4;
    static constexpr int falsePicture = 5;
    static constexpr int trueOverFalseHalf = 6;
    static constexpr int falseOverTrueHalf = 7;

    ovButton(RuntimeWindow& window, QWidget* parent, std::string props);

    int pictureSlots() const { return isTrueFalse() ? pictureCount : 3; }
    // userAnswer, as a state of the button's type.
    int storedState() const;
    // The resolved path of picture k's tag (s or tf + k).
    std::string pictureFile(int k) const;
    // The resolved path of the sound tag, or "0" when it is missing or not what its name says.
    std::string soundFile(const char* tag) const;
    // The stored bounds, with buttonStretch 0 or a size below 1 taking picture 1's natural size.
    QRect boundsFromProps(const QSize& natural) const;
    // Picture k made (when missing) with its file, or with loaded when given.
    void buildPicture(int k, const QRect& bounds, const QImage* loaded);
    // The plain face at the button's place, in place of the pictures.
    void buildPlainFace();
    // A click on the plain face, taken as the mouse on the pictures would be.
    void PlainFaceClick(bool falseHalf);
    // What stands for the button on the page: picture 1 or the plain face; null when not built.
    QWidget* face() const;
    // The plain face, when there is one, shows state.
    void showOnPlainFace(int shownState);
    void connectHandlers(ImageWidget& picture);
    void setShown(int k, bool shown);
    void hidePictures(int fromK);
    // Pictures 4 to 7 for a true/false state.
    void showTrueFalseState(int shownState);
    void playIfAny(const std::string& sound);

    const std::int32_t buttonType;
    int buttonState = marking::noChoice;
    int halfWidth = 50;
    std::array<QPointer<ImageWidget>, pictureCount> images;
    QPointer<QLabel> tickImage;
    QPointer<PlainButtonFace> plain;
    std::string sound1 = "0";
    std::string sound2 = "0";
    std::string sound3 = "0";
};

} // namespace runtime
