#pragma once

#include "audio/sources/XLFO.h"
#include "gui/drawing/Curve.h"

namespace lumaris {

class XLFOController;

/// The course of an oscillator over one step, in the pixels of that step's slider, as it is at construction. Beyond the
/// slider's edges it goes on as the neighbouring steps, so that their lines join up.
class StepCurve final : public gui::Curve {
public:
    StepCurve(const XLFOController& controller, int index);

    float evaluate(float x) const override;

private:
    /// Levels run from 0 at the bottom to 1 at the top.
    struct Course {
        Course(const XLFOController& controller, int index);

        float levelAt(float position) const { return XLFO::glideValue(start, difference, glide, shape, position); }

        bool isRandom;
        float start = 0;
        float difference = 1;
        float glide;
        XLFO::GlideCurve shape;
    };

    float levelAt(float position) const;

    Course previous_;
    Course own_;
    Course next_;
    float width_;
    float top_;
    float travel_;
};

} // namespace lumaris
