// Transformations whose point trails the control point every physics step, touched or not, from the first
// application on. Smoothing closes the fraction `smoothing` (clamped to 0..1) of the gap each step; taper
// does the same but jumps onto the control point once closer than minRadius.
#pragma once

#include "game/guidepoints/ik/ControlPointTransformation.h"

class ControlPointSmoothing : public ControlPointTransformation {
    PP_TYPE(ControlPointSmoothing, ControlPointTransformation)
  public:
    float smoothing = 0.1f;
    bool initialized = false;

    static void describe(engine::TypeBuilder<ControlPointSmoothing>& t);

    void applyTransformation() override;

  protected:
    void fixedUpdate() override;
};

class ControlPointTaper : public ControlPointTransformation {
    PP_TYPE(ControlPointTaper, ControlPointTransformation)
  public:
    float smoothing = 0.1f;
    float minRadius = 1;
    bool initialized = false;

    static void describe(engine::TypeBuilder<ControlPointTaper>& t);

    void applyTransformation() override;

  protected:
    void fixedUpdate() override;
};
