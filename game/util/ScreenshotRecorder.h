// Developer screenshot tools: ScreenshotRecorder renders the scene's cameras into off-screen images of
// the configured sizes and writes each to a file under "<data folder>/screenshots/<run>/"; a
// MultipleScreenshotRecorder takes one image per object of a list, showing one object at a time.
//
// Pixels are read back and encoded on the main thread; each file is written by a thread of its own,
// which the main thread never waits for. File names are claimed on the main thread by creating the file
// exclusively, so two shots never share a name; writes to one path (an override name) run one after
// another in the order the shots were taken, so the file always ends up holding the last whole image.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/math/rect.h"
#include "engine/scene/handle.h"
#include "engine/task/task.h"
#include "game/util/DebugActionButtonHolder.h"
#include "game/util/Generator.h"

namespace engine {
class Camera;
class Canvas;
class GameObject;
class RenderTexture;
class Texture2D;
}  // namespace engine

class ScreenshotRecorder : public Generator, public DebugActionButtonHolder {
    PP_TYPE(ScreenshotRecorder, Generator)
  public:
    enum class Format { RAW = 0, JPG = 1, PNG = 2, PPM = 3 };

    DebugActionButton generateScreenshots;
    std::vector<int> captureWidths;
    std::vector<int> captureHeights;
    std::vector<std::string> captureNamePrefixes;
    engine::Handle<engine::GameObject> hideObject;
    bool optimizeForManyScreenshots = true;
    bool waitForEndOfFrame = false;
    Format format = Format::PPM;
    std::string folder;
    engine::Rect rect;
    std::shared_ptr<engine::RenderTexture> renderTexture;
    std::shared_ptr<engine::Texture2D> screenShot;
    int counter = 0;
    bool captureScreenshotOnUpdate = false;
    bool transparentBackground = false;
    bool onlyCaptureMainCamera = false;
    bool useKeyboardShortcuts = true;
    std::string overrideFileName;
    bool captureOnEnabled = false;
    float delayBeforeCaptureOnEnabled = 0;

    ScreenshotRecorder();
    ~ScreenshotRecorder() override;

    // One capture run now, within the current frame.
    void CaptureScreenshot();
    void generate() override;
    void clearGenerated() override {}
    void handleDebugButtonPressed(const DebugActionButton& property) override {
        if (&property == &generateScreenshots) generate();
    }

    // The output folder, worked out (and created) on first use: `folder` when it lies within the data
    // folder (a relative one is taken from there), else "<data folder>/screenshots".
    const std::string& getFolder();
    // The file name of image `screenshotIndex` of size width x height in run `directoryIndex`, with
    // `counter` set to the number of files its subfolder holds (the subfolder is created if missing).
    std::string uniqueFilename(int width, int height, int directoryIndex, int screenshotIndex);
    // The lower-case name of a format: the file extension.
    static const char* extension(Format format);
    // `name` reduced to one file name that stays inside a folder: separators and control characters become
    // "_", and an empty name or one of only dots becomes "screenshot".
    static std::string safeFileName(std::string_view name);
    // Blocks until every file started so far has been written (for shutdown and tests; never on a frame).
    static void waitForPendingWrites();

    void update() override;
    void onEnable() override;

    static void describe(engine::TypeBuilder<ScreenshotRecorder>& t);

  private:
    // What a full-scene capture changes, so that it can be put back after the run.
    struct SceneChanges;

    engine::Task doGenerate();
    engine::Task doCaptureOnEnabled();
    // Claims a numbered name in the run's subfolder by creating the file exclusively.
    std::string claimFilename(int width, int height, int directoryIndex, int screenshotIndex);
    void captureOne(int index, int directoryIndex);
    void renderOtherCameras(engine::Camera& mainCamera, SceneChanges& changes);
    void restoreScene(SceneChanges& changes);

    // The UI camera made for each canvas, kept so that later runs reuse it.
    struct CanvasCamera {
        engine::Handle<engine::Canvas> canvas;
        engine::Handle<engine::GameObject> cameraObject;
    };
    std::vector<CanvasCamera> canvasCameras_;
    std::string checkedFolder_;  // the folder last found to lie within the data folder
};

class MultipleScreenshotRecorder : public Generator {
    PP_TYPE(MultipleScreenshotRecorder, Generator)
  public:
    std::vector<engine::Handle<engine::GameObject>> objects;
    engine::Handle<ScreenshotRecorder> recorder;
    bool breakBetweenShots = false;

    void generate() override;

    static void describe(engine::TypeBuilder<MultipleScreenshotRecorder>& t) {
        t.field("objects", &MultipleScreenshotRecorder::objects)
            .field("recorder", &MultipleScreenshotRecorder::recorder)
            .field("breakBetweenShots", &MultipleScreenshotRecorder::breakBetweenShots);
    }

  private:
    engine::Task doGenerate();
};

PP_ENUM(ScreenshotRecorder::Format, {ScreenshotRecorder::Format::RAW, "RAW"},
        {ScreenshotRecorder::Format::JPG, "JPG"}, {ScreenshotRecorder::Format::PNG, "PNG"},
        {ScreenshotRecorder::Format::PPM, "PPM"})
