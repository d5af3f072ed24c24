/*
 * Runs the screenshot recorder against a real engine and a temporary data folder, then reads the
 * written files back and compares them with the texture the recorder kept. Captures hand their
 * files to writers that may still be running when the call returns, so a test waits for pending
 * writes before it looks at the disk. Folder and file numbers depend on what is already on disk,
 * which is why the fixture empties the data folder before and after each test. The cases cover
 * naming and numbering, path containment, pixel layout per format, restoring the scene, and the
 * triggers that start a capture.
 */
#include "game/util/ScreenshotRecorder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/input/input_injector.h"
#include "engine/input/screen.h"
#include "engine/log/log.h"
#include "engine/render/camera.h"
#include "engine/render/image_codec.h"
#include "engine/render/texture.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/settings/data_folder.h"
#include "engine/ui/canvas.h"
#include "game/util/TransformUtils.h"
#include "tests/support/test_folder.h"

namespace fs = std::filesystem;

namespace {

// Reads the raw stream buffer, so no whitespace byte is skipped. A file that can't be opened gives
// an empty vector, which then fails the size checks.
std::vector<uint8_t> readBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string text(const std::vector<uint8_t>& bytes, size_t count) {
    // The count is capped at the size, so a file shorter than its expected header gives a short
    // string and not a read past the end.
    return std::string(bytes.begin(), bytes.begin() + std::ptrdiff_t(std::min(count, bytes.size())));
}

// Walks the game scene depth first with a stack of its own, from every root object down, and
// counts exact name matches.
int countNamed(const char* name) {
    int count = 0;
    std::vector<engine::Transform*> stack;
    for (engine::GameObject* root : TransformUtils::getGameScene().rootObjects())
        stack.push_back(&root->transform());
    while (!stack.empty()) {
        engine::Transform* t = stack.back();
        stack.pop_back();
        if (t->gameObject().name() == name) ++count;
        for (int i = 0; i < t->childCount(); ++i)
            stack.push_back(t->getChild(i));
    }
    return count;
}

// A main camera whose background runs from grey at the top to red at the bottom, a data folder of the
// test's own, and a recorder on an object of its own.
class ScreenshotRecorderTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Leftovers of an aborted run would shift the run numbers, as these follow from the
        // subfolders already present.
        fs::remove_all(dataDir);
        engine::setDataFolder(dataDir);
        engine::Screen::setSize(64, 64);
        cameraObject = engine::GameObject::create("Main Camera");
        cameraObject->tag = "MainCamera";
        camera = cameraObject->addComponent<engine::Camera>();
        camera->clearFlags = engine::CameraClearFlags::SolidColor;
        // A vertical gradient makes the rows differ, so a picture written upside down can be told
        // from a correct one.
        camera->backgroundGradient = true;
        camera->backgroundColor = engine::Color(0.5f, 0.5f, 0.5f, 1.0f);
        camera->backgroundBottomColor = engine::Color(1.0f, 0.0f, 0.0f, 1.0f);
        recorder = engine::GameObject::create("Recorder")->addComponent<ScreenshotRecorder>();
    }
    void TearDown() override {
        // Writers must be done before the folder is deleted, or one could still be creating a file
        // in it during the removal.
        ScreenshotRecorder::waitForPendingWrites();
        engine::setDataFolder({});
        fs::remove_all(dataDir);
    }
    // Widths and heights are paired by index: {1080, 750} with {1920, 1334} asks for 1080x1920 and
    // 750x1334. One call is one run, and on return its files are complete.
    void capture(std::vector<int> widths, std::vector<int> heights) {
        recorder->captureWidths = std::move(widths);
        recorder->captureHeights = std::move(heights);
        recorder->CaptureScreenshot();
        ScreenshotRecorder::waitForPendingWrites();
    }
    fs::path shots() const { return dataDir / "screenshots"; }

    fs::path dataDir = testsupport::testTempPath("pp-screenshots");
    engine::LogCapture log;
    engine::Engine engine;
    engine::GameObject* cameraObject = nullptr;
    engine::Camera* camera = nullptr;
    ScreenshotRecorder* recorder = nullptr;
};

TEST_F(ScreenshotRecorderTest, APpmCaptureWritesHeaderAndRgbBytesIntoANumberedRunFolder) {
    capture({2}, {1});
    fs::path file = shots() / "0" / "screen_2x1_0.ppm";
    std::vector<uint8_t> bytes = readBytes(file);
    // The header takes 11 bytes ("P6\n" 3, "2 1\n" 4, "255\n" 4) and the two RGB pixels take 6,
    // which makes 17. The assertion also guards the iterator offset of 11 used below.
    ASSERT_EQ(bytes.size(), 17u);
    EXPECT_EQ(text(bytes, 11), "P6\n2 1\n255\n");
    std::vector<uint8_t> raw = recorder->screenShot->getRawTextureData();
    EXPECT_EQ(std::vector<uint8_t>(bytes.begin() + 11, bytes.end()), raw);
    EXPECT_TRUE(log.contains("Capturing screenshots: " + shots().string() + " Filename: " + file.string()));
    // The logged size counts the pixel bytes without the header.
    EXPECT_TRUE(log.contains("Wrote screenshot " + file.string() + " of size 6"));

    capture({2}, {1});
    // A second run opens folder 1, and its shot counter starts again at 0.
    EXPECT_TRUE(fs::exists(shots() / "1" / "screen_2x1_0.ppm"));
}

TEST_F(ScreenshotRecorderTest, ShotsOfARunShareItsFolderAndNeverAFile) {
    capture({1080, 750}, {1920, 1334});
    // The longer size text makes this header 17 bytes: 3 for "P6\n", 10 for "1080 1920\n" and 4
    // for "255\n".
    EXPECT_EQ(readBytes(shots() / "0" / "screen_1080x1920_0.ppm").size(), 17 + 1080u * 1920 * 3);
    int files = 0;
    for (const auto& entry : fs::directory_iterator(shots() / "0")) {
        ++files;
        EXPECT_EQ(entry.path().filename().string().rfind("screen_", 0), 0u);
    }
    EXPECT_EQ(files, 2);

    // Two shots of one size in one run: the second is named while the first's writer may still run.
    capture({4, 4}, {2, 2});
    // A 4x2 image has 8 pixels of 3 bytes, so 24 after the 11 byte header. Both files must have
    // full length, which fails if the two shots shared a name.
    EXPECT_EQ(readBytes(shots() / "1" / "screen_4x2_0.ppm").size(), 11u + 24);
    EXPECT_EQ(readBytes(shots() / "1" / "screen_4x2_1.ppm").size(), 11u + 24);
}

TEST_F(ScreenshotRecorderTest, ATakenNameMovesOnToTheNextFreeNumber) {
    // One subfolder already there makes this run number 1; its one file makes the counted name _1, taken.
    fs::create_directories(shots() / "1");
    // The temporary stream closes at the end of this statement, so the four bytes are on disk
    // before the capture looks for a free name.
    std::ofstream(shots() / "1" / "screen_4x2_1.ppm") << "keep";
    capture({4}, {2});
    // Still the four bytes of "keep": the existing file was not overwritten.
    EXPECT_EQ(readBytes(shots() / "1" / "screen_4x2_1.ppm").size(), 4u);
    EXPECT_EQ(readBytes(shots() / "1" / "screen_4x2_2.ppm").size(), 11u + 24);
}

TEST_F(ScreenshotRecorderTest, AnOverrideNameStaysOneFileInsideTheScreenshotsFolder) {
    // The names try a parent step, a subfolder, a bare parent reference and an absolute path. Each
    // must end as one file directly in the screenshots folder.
    for (const char* name : {"../x.png", "a/b.png", "..", "/tmp/abs.png"}) {
        SCOPED_TRACE(name);
        fs::remove_all(dataDir);
        // The directory was just deleted, so the folder setting is cleared too and each name
        // starts from the default folder.
        recorder->folder.clear();
        recorder->overrideFileName = name;
        capture({2}, {2});
        int files = 0;
        // The search is recursive, so a file placed in a subfolder is found and fails the parent
        // check.
        for (const auto& entry : fs::recursive_directory_iterator(dataDir)) {
            if (!entry.is_regular_file()) continue;
            ++files;
            EXPECT_EQ(entry.path().parent_path(), shots());
        }
        EXPECT_EQ(files, 1);
    }
    EXPECT_FALSE(fs::exists(dataDir.parent_path() / "x.png"));
}

TEST_F(ScreenshotRecorderTest, AGivenFolderStaysWithinTheDataFolder) {
    struct Case {
        const char* folder;
        fs::path expected;
    };
    // A relative folder is taken from the data folder, and what counts is where the path ends up:
    // "a/../b" contains a parent step but resolves to "b" inside, so it is accepted. The two that
    // lead outside fall back to the default folder.
    const Case cases[] = {
        {"shots", dataDir / "shots"},
        {"../outside", dataDir / "screenshots"},
        {"/tmp", dataDir / "screenshots"},
        {"a/../b", dataDir / "b"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.folder);
        recorder->folder = c.folder;
        EXPECT_EQ(fs::path(recorder->getFolder()), c.expected);
        EXPECT_TRUE(fs::is_directory(c.expected));
    }
    // One message for each of the two rejected folders, and none for the accepted ones.
    EXPECT_EQ(log.count("field \"folder\""), 2u);
    recorder->folder = (dataDir / "absolute").string();
    // An absolute path is accepted when it lies within the data folder.
    EXPECT_EQ(fs::path(recorder->getFolder()), dataDir / "absolute");
}

TEST_F(ScreenshotRecorderTest, AnOverrideWithTwoSizesLeavesTheLastWholeImage) {
    recorder->format = ScreenshotRecorder::Format::PNG;
    recorder->overrideFileName = "one.png";
    // Both shots go to the same file, the large one first. If its writer finished late or mixed
    // its output with the second, the result would not decode as 5x3.
    capture({300, 5}, {200, 3});
    auto image = engine::image_codec::decode(readBytes(shots() / "one.png"));
    ASSERT_TRUE(image.has_value());
    EXPECT_EQ(image->width, 5);
    EXPECT_EQ(image->height, 3);
}

TEST_F(ScreenshotRecorderTest, AFullSceneRunPutsCamerasAndCanvasesBack) {
    engine::GameObject* child = engine::GameObject::create("Child Camera", &cameraObject->transform());
    child->addComponent<engine::Camera>();
    engine::GameObject* ui = engine::GameObject::create("Canvas");
    auto* canvas = ui->addComponent<engine::Canvas>();

    // The order matters: a full scene run leaves a "UICamera" object behind, so the expected count
    // of 0 holds only while the main camera rounds come first.
    for (bool onlyMain : {true, false}) {
        SCOPED_TRACE(onlyMain ? "main camera only" : "full scene");
        recorder->onlyCaptureMainCamera = onlyMain;
        // The second run starts from what the first left, so state that was not put back, or a
        // helper object made twice, shows up here.
        for (int run = 0; run < 2; ++run) {
            capture({2}, {2});
            EXPECT_TRUE(child->activeSelf());
            EXPECT_EQ(canvas->renderMode, engine::CanvasRenderMode::ScreenSpaceOverlay);
            EXPECT_EQ(canvas->worldCamera.get(), nullptr);
            EXPECT_EQ(camera->targetTexture, nullptr);
            EXPECT_EQ(camera->clearFlags, engine::CameraClearFlags::SolidColor);
            EXPECT_EQ(countNamed("UICamera"), onlyMain ? 0 : 1);
            // The main and the child camera. The "UICamera" object left by a full scene run must
            // not appear in this list.
            EXPECT_EQ(engine::Camera::allCameras().size(), 2u);
        }
    }
}

TEST_F(ScreenshotRecorderTest, TransparentCapturesKeepAlphaOnlyInRaw) {
    recorder->transparentBackground = true;
    recorder->format = ScreenshotRecorder::Format::RAW;
    capture({1}, {2});
    const std::vector<engine::Color32> pixels = recorder->screenShot->getPixels32();  // bottom row first
    ASSERT_EQ(pixels.size(), 2u);
    EXPECT_GT(pixels[0].r, pixels[1].r);  // the red end of the background is at the bottom
    std::vector<uint8_t> raw = readBytes(shots() / "0" / "screen_1x2_0.raw");
    std::vector<uint8_t> argb;
    // RAW stores four bytes per pixel with alpha first, and keeps the row order of the texture,
    // bottom row first.
    for (const engine::Color32& p : pixels)
        argb.insert(argb.end(), {p.a, p.r, p.g, p.b});
    EXPECT_EQ(raw, argb);
    // A transparent capture must put the camera's background colour back afterwards.
    EXPECT_EQ(camera->backgroundColor, engine::Color(0.5f, 0.5f, 0.5f, 1.0f));

    recorder->format = ScreenshotRecorder::Format::PPM;
    capture({1}, {2});
    std::vector<uint8_t> ppm = readBytes(shots() / "1" / "screen_1x2_0.ppm");
    ASSERT_EQ(ppm.size(), 11u + 6);
    EXPECT_EQ(text(ppm, 11), "P6\n1 2\n255\n");
    std::vector<uint8_t> rgb;
    // The pixels of the first capture still serve as reference, since the background hasn't
    // changed. PPM drops alpha, giving 6 bytes for two pixels, and does not flip the rows either.
    for (const engine::Color32& p : pixels)
        rgb.insert(rgb.end(), {p.r, p.g, p.b});
    EXPECT_EQ(std::vector<uint8_t>(ppm.begin() + 11, ppm.end()), rgb);
}

TEST_F(ScreenshotRecorderTest, APngDecodesBackToThePixelsRead) {
    recorder->format = ScreenshotRecorder::Format::PNG;
    capture({3}, {4});
    auto image = engine::image_codec::decode(readBytes(shots() / "0" / "screen_3x4_0.png"), 3);
    ASSERT_TRUE(image.has_value());
    ASSERT_EQ(image->width, 3);
    ASSERT_EQ(image->height, 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 3; ++x) {
            engine::Color32 p = recorder->screenShot->getPixel32(x, 3 - y);  // the file is top row first
            // Three bytes per pixel in rows of three: x=2, y=1 starts at (1*3+2)*3 = 15.
            const uint8_t* q = &image->pixels[size_t((y * 3 + x) * 3)];
            EXPECT_EQ((std::array<uint8_t, 3>{q[0], q[1], q[2]}), (std::array<uint8_t, 3>{p.r, p.g, p.b}));
        }
}

TEST_F(ScreenshotRecorderTest, TheCaptureFlagRunsOneCaptureInTheNextUpdate) {
    recorder->captureWidths = {2};
    recorder->captureHeights = {1};
    recorder->captureScreenshotOnUpdate = true;
    engine.step(1.f / 60.f);
    ScreenshotRecorder::waitForPendingWrites();
    // The flag is cleared by the update that serves it; otherwise the next step would open folder
    // 1.
    EXPECT_FALSE(recorder->captureScreenshotOnUpdate);
    EXPECT_TRUE(fs::exists(shots() / "0" / "screen_2x1_0.ppm"));
    engine.step(1.f / 60.f);
    EXPECT_FALSE(fs::exists(shots() / "1"));

    // A press of "k" asks for the next run; with the shortcuts off it does nothing.
    engine::InputInjector::keyDown(engine::KeyCode::K);
    engine.step(1.f / 60.f);
    ScreenshotRecorder::waitForPendingWrites();
    EXPECT_TRUE(fs::exists(shots() / "1" / "screen_2x1_0.ppm"));
    recorder->useKeyboardShortcuts = false;
    engine::InputInjector::keyUp(engine::KeyCode::K);
    // The release needs a step of its own, so that the next keyDown is a new press. Without it,
    // the absence of folder 2 could be due to the key being held and not to the shortcuts being
    // off.
    engine.step(1.f / 60.f);
    engine::InputInjector::keyDown(engine::KeyCode::K);
    engine.step(1.f / 60.f);
    ScreenshotRecorder::waitForPendingWrites();
    EXPECT_FALSE(fs::exists(shots() / "2"));
    engine::InputInjector::keyUp(engine::KeyCode::K);
}

TEST_F(ScreenshotRecorderTest, MissingHeightsAreAnErrorNotACrash) {
    capture({2, 3}, {1});
    EXPECT_TRUE(log.contains("captureHeights has fewer entries than captureWidths"));
    // The lists are checked before the first shot: not even the 2x1 pair, which is complete, gets
    // written.
    EXPECT_FALSE(fs::exists(shots() / "0"));
}

TEST_F(ScreenshotRecorderTest, TheMultipleRecorderShowsOneObjectPerShot) {
    auto* multiple = engine::GameObject::create("Multiple")->addComponent<MultipleScreenshotRecorder>();
    engine::GameObject* a = engine::GameObject::create("Apple");
    engine::GameObject* b = engine::GameObject::create("Pear/../x");
    multiple->objects = {a, b};
    multiple->recorder = recorder;
    recorder->captureWidths = {2};
    recorder->captureHeights = {2};
    multiple->generate();
    // One object is shown per shot over successive frames; three frames are enough for the two
    // objects.
    engine.runFrames(3);
    ScreenshotRecorder::waitForPendingWrites();
    // Showing an object hides the one before it, and the last one stays visible after the run.
    EXPECT_FALSE(a->activeSelf());
    EXPECT_TRUE(b->activeSelf());
    EXPECT_TRUE(fs::exists(shots() / "Apple.png"));
    EXPECT_TRUE(fs::exists(shots() / "Pear_.._x.png"));
    // The field keeps the object's name as it is. The slashes become underscores on the way to the
    // file name, giving "Pear_.._x.png".
    EXPECT_EQ(recorder->overrideFileName, "Pear/../x.png");
}

}  // namespace
