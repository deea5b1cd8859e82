#pragma once
// A window whose tests are taken and finished: a fixed clock, no waiting, the photograph window
// closed at once, and the three pictures of a select button as bank media ("s1.gif" to
// "s3.gif").

#include "dialogcomponent.h"
#include "examfixture.h"
#include "fixedclock.h"
#include "picturefiles.h"
#include "sleeper.h"
#include "tovvideocap.h"

namespace examtest {

class FinishingFixture : public ExamFixture {
protected:
    void SetUp() override
    {
        ExamFixture::SetUp();
        registerBankType();
        clock.time = {2026, 3, 5, 14, 30, 7, 250};
        platform::setClock(&clock);
        platform::setSleeper([](int) {});
        TovVideoCap::setModalHook([](TovVideoCap& shown) { shown.close(); });
        for (int k = 1; k <= 3; ++k)
            media.push_back({pictures.writeGif("s" + std::to_string(k) + ".gif",
                                               PictureFiles::filled(24, 24, QColor(40 * k, 90, 200 - 40 * k))),
                             true});
    }

    void TearDown() override
    {
        form.reset();
        DialogComponent::setExecuteHook({});
        TovVideoCap::setModalHook({});
        platform::setSleeper({});
        platform::setClock(nullptr);
        ExamFixture::TearDown();
    }

    FixedClock clock;
    PictureFiles pictures;
    std::vector<bankfile::Medium> media;
    std::unique_ptr<TMainForm> form;
};

} // namespace examtest
