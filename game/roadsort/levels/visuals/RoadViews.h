// The road styles besides the default one. Each is a table of strips (see RoadStripView); the level's
// road offset is "off" below.
//
//   InnerRoadVisual            grey inner strip only, 0.22 cells at off + 0.01
//   LineRoadView               inner 0.15 at off, coloured outer 0.125 lying 0.01 above it
//   BulletTrainTracksRoadView  inner 0.05 at off + 0.01 over a coloured outer 0.3 at off
//   TrainTracksRoadView        rails 0.35 at off + 0.01 over a coloured outer 0.35 at off
//   WideLineRoadView           inner 0.3 at 0.1 under a coloured outer 0.2625 at 0.11; road offset 0.1
//   SubwayMapRoadView          coloured outer 0.15 at 0.06 only; road offset 0.05
//   MockRoadSortRoadView       one coloured strip 0.45 wide sunk to -0.24, 0.1 thick
#pragma once

#include <array>

#include "engine/scene/handle.h"
#include "game/roadsort/levels/visuals/RoadStripView.h"

namespace RoadSort {

class InnerRoadVisual : public RoadStripView {
    PP_TYPE_NAMED(InnerRoadVisual, RoadStripView, "RoadSort.InnerRoadVisual")
  public:
    static constexpr std::array<RoadStripSpec, 1> kStrips{{
        {true, StripTop::GreyRoadInner, 1.5f, 0.22f, 0.5f, false, 0.01f, true, 0.1f, 0.1f},
    }};
    std::span<const RoadStripSpec> strips() const override { return kStrips; }
};

class LineRoadView : public RoadStripView {
    PP_TYPE_NAMED(LineRoadView, RoadStripView, "RoadSort.LineRoadView")
  public:
    static constexpr std::array<RoadStripSpec, 2> kStrips{{
        {true, StripTop::RoadInner, 0.5f, 0.15f, 0.5f, false, 0.0f, true, 0.0f, 0.0f},
        {false, StripTop::TintedOuter, 0.0f, 0.125f, 0.5f, false, 0.01f, true, 0.1f, 0.1f},
    }};
    std::span<const RoadStripSpec> strips() const override { return kStrips; }
};

class BulletTrainTracksRoadView : public RoadStripView {
    PP_TYPE_NAMED(BulletTrainTracksRoadView, RoadStripView, "RoadSort.BulletTrainTracksRoadView")
  public:
    static constexpr std::array<RoadStripSpec, 2> kStrips{{
        {true, StripTop::RoadInner, 0.5f, 0.05f, 0.5f, false, 0.01f, true, 0.0f, 0.0f},
        {false, StripTop::TintedOuter, 0.0f, 0.3f, 0.5f, false, 0.0f, true, 0.1f, 0.1f},
    }};
    std::span<const RoadStripSpec> strips() const override { return kStrips; }
};

class TrainTracksRoadView : public RoadStripView {
    PP_TYPE_NAMED(TrainTracksRoadView, RoadStripView, "RoadSort.TrainTracksRoadView")
  public:
    static constexpr std::array<RoadStripSpec, 2> kStrips{{
        {true, StripTop::TrainInner, 0.5f, 0.35f, 0.5f, false, 0.01f, true, 0.0f, 0.0f},
        {false, StripTop::TintedOuter, 0.0f, 0.35f, 0.5f, false, 0.0f, true, 0.1f, 0.1f},
    }};
    std::span<const RoadStripSpec> strips() const override { return kStrips; }
};

class WideLineRoadView : public RoadStripView {
    PP_TYPE_NAMED(WideLineRoadView, RoadStripView, "RoadSort.WideLineRoadView")
  public:
    static constexpr float kRoadOffsetY = 0.1f;
    static constexpr std::array<RoadStripSpec, 2> kStrips{{
        {true, StripTop::RoadInner, 0.5f, 0.3f, 0.5f, false, 0.1f, false, 0.0f, 0.0f},
        {false, StripTop::TintedOuter, 0.0f, 0.2625f, 0.5f, false, 0.11f, false, 0.1f, 0.1f},
    }};
    std::span<const RoadStripSpec> strips() const override { return kStrips; }

  protected:
    void prepareLevel(RoadSortLevel& level) override;
};

class SubwayMapRoadView : public RoadStripView {
    PP_TYPE_NAMED(SubwayMapRoadView, RoadStripView, "RoadSort.SubwayMapRoadView")
  public:
    static constexpr float kRoadOffsetY = 0.05f;
    static constexpr std::array<RoadStripSpec, 1> kStrips{{
        {false, StripTop::TintedOuter, 0.0f, 0.15f, 0.5f, false, 0.06f, false, 0.1f, 0.1f},
    }};
    std::span<const RoadStripSpec> strips() const override { return kStrips; }

  protected:
    void prepareLevel(RoadSortLevel& level) override;
};

// A stand-in style for boards built in tests and tools: one coloured strip sunk into the board.
class MockRoadSortRoadView : public RoadStripView {
    PP_TYPE_NAMED(MockRoadSortRoadView, RoadStripView, "RoadSort.MockRoadSortRoadView")
  public:
    static constexpr std::array<RoadStripSpec, 1> kStrips{{
        {true, StripTop::TintedOuter, 1.5f, 0.45f, 0.1f, false, -0.24f, false, 0.0f, 0.0f},
    }};
    std::span<const RoadStripSpec> strips() const override { return kStrips; }

    // The one strip object of the last draw.
    engine::Handle<engine::GameObject> roadMeshCreatorObj;
    void draw() override {
        RoadStripView::draw();
        roadMeshCreatorObj = objects.empty() ? engine::Handle<engine::GameObject>{} : objects.front();
    }
};

}  // namespace RoadSort
