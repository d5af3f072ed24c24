/*
 * Renders the scene at each configured size on the main thread, encodes the pixels and hands the
 * bytes to detached writer threads. The K key, the update flag, the enable delay and generate all
 * end in CaptureScreenshot, which picks the run's folder number and calls captureOne for each
 * size. captureOne renders, reads back, restores the scene and only then chooses a file name and
 * starts the write. The main thread and the writers share only the write queue, whose mutex guards
 * the counters. Each write gets its ticket before its thread exists, so writes to one path follow
 * the order of the calls.
 */
#include "game/util/ScreenshotRecorder.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <mutex>
#include <system_error>
#include <thread>

#include "engine/input/input.h"
#include "engine/log/log.h"
#include "engine/render/camera.h"
#include "engine/render/render_texture.h"
#include "engine/render/texture.h"
#include "engine/scene/game_object.h"
#include "engine/settings/data_folder.h"
#include "engine/ui/canvas.h"
#include "game/util/TransformUtils.h"

namespace fs = std::filesystem;

namespace {

// The writer threads' shared book-keeping: how many files are in flight, and for each path the order in
// which its writes must run. Never destroyed, so a writer still running at exit finds it intact.
struct WriteQueue {
    // Guards pending and turns. The condition variable wakes both writers waiting for their turn
    // and waitForPendingWrites.
    std::mutex mutex;
    std::condition_variable changed;
    // Raised before a writer thread is created and lowered as its last step, so zero means that no
    // started write is outstanding.
    int pending = 0;
    struct PathTurns {
        long long issued = 0;  // tickets handed out on the main thread
        long long served = 0;  // writes finished
    };
    // An entry lives only while its path has unfinished writes; after that the next shot to the
    // path starts again at ticket 0.
    std::map<std::string, PathTurns> turns;
};

WriteQueue& writeQueue() {
    static WriteQueue* queue = new WriteQueue();
    return *queue;
}

// Writes one file: waits for the writes to the same path that were started before it, then creates (or
// truncates) the file and writes header and data.
void writeFile(std::string path, std::string header, std::vector<uint8_t> data, long long ticket) {
    WriteQueue& queue = writeQueue();
    {
        // The lock covers only the wait, not the file access below, so writes to different paths
        // can run at the same time.
        std::unique_lock lock(queue.mutex);
        // Two shots to one path get tickets 0 and 1: the first passes at once with served at 0,
        // the second sleeps until the first has raised it to 1.
        queue.changed.wait(lock, [&] { return queue.turns[path].served == ticket; });
    }
    bool ok = false;
    if (std::FILE* file = std::fopen(path.c_str(), "wb")) {
        ok = std::fwrite(header.data(), 1, header.size(), file) == header.size() &&
             (data.empty() || std::fwrite(data.data(), 1, data.size(), file) == data.size());
        // fclose flushes buffered bytes, so a full disk may show up only here. It stands before
        // "&& ok" so that the file is closed even after a failed fwrite.
        ok = std::fclose(file) == 0 && ok;
    }
    if (ok)
        engine::Log::info("Wrote screenshot " + path + " of size " + std::to_string(data.size()));
    else
        engine::Log::error("Could not write screenshot " + path + ": " + std::strerror(errno));
    // Reached after a failed write too; otherwise later writers of the same path and
    // waitForPendingWrites would wait forever.
    std::lock_guard lock(queue.mutex);
    auto it = queue.turns.find(path);
    // With two tickets issued, the first writer raises served to 1 and the entry stays for the
    // second; the second raises it to 2 and erases it.
    if (++it->second.served == it->second.issued) queue.turns.erase(it);
    --queue.pending;
    queue.changed.notify_all();
}

void startWrite(std::string path, std::string header, std::vector<uint8_t> data) {
    WriteQueue& queue = writeQueue();
    // path is moved into the thread's arguments below, so the catch block needs a copy of its own
    // to find the entry.
    const std::string key = path;
    long long ticket;
    {
        std::lock_guard lock(queue.mutex);
        // The ticket is taken here, not in the new thread, because threads may start running in a
        // different order from the one they were created in.
        ticket = queue.turns[path].issued++;
        ++queue.pending;
    }
    try {
        std::thread(writeFile, std::move(path), std::move(header), std::move(data), ticket).detach();
    } catch (const std::system_error& e) {
        engine::Log::error(std::string("Could not start a screenshot writer: ") + e.what());
        std::lock_guard lock(queue.mutex);
        auto it = queue.turns.find(key);
        if (++it->second.served == it->second.issued) queue.turns.erase(it);
        --queue.pending;
        queue.changed.notify_all();
    }
}

// Counts the direct entries of dir that are directories, or those that are not. A folder that
// can't be opened counts as 0.
int countEntries(const fs::path& dir, bool directories) {
    int count = 0;
    std::error_code ec;
    // The error_code overloads keep file system errors from throwing; a failed open or step ends
    // the loop with the count so far.
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        bool isDir = it->is_directory(ec);
        if (isDir == directories) ++count;
    }
    return count;
}

// RGB bytes of ARGB pixel data (PPM has no alpha channel).
std::vector<uint8_t> dropAlpha(const std::vector<uint8_t>& argb) {
    std::vector<uint8_t> rgb;
    rgb.reserve(argb.size() / 4 * 3);
    // Skips byte 0 of each group of four: 8 bytes in give the pixels at 0 and 4, so 6 bytes out.
    // An incomplete group at the end is dropped.
    for (size_t i = 0; i + 3 < argb.size(); i += 4)
        rgb.insert(rgb.end(), {argb[i + 1], argb[i + 2], argb[i + 3]});
    return rgb;
}

}  // namespace

// Filled by renderOtherCameras and undone by restoreScene within one captureOne call. It stays
// empty when only the main camera is captured, which makes the restore do nothing.
struct ScreenshotRecorder::SceneChanges {
    std::vector<engine::Handle<engine::GameObject>> childCameras;  // deactivated for the run
    struct CanvasMode {
        engine::Handle<engine::Canvas> canvas;
        engine::CanvasRenderMode renderMode;
        engine::Handle<engine::Camera> worldCamera;
    };
    std::vector<CanvasMode> canvases;                             // switched to their UI camera
    std::vector<engine::Handle<engine::GameObject>> uiCameras;    // activated for the run
    std::vector<engine::Handle<engine::Camera>> renderedCameras;  // pointed at the render target
};

ScreenshotRecorder::ScreenshotRecorder() = default;
ScreenshotRecorder::~ScreenshotRecorder() = default;

const char* ScreenshotRecorder::extension(Format format) {
    switch (format) {
        case Format::RAW:
            return "raw";
        case Format::JPG:
            return "jpg";
        case Format::PNG:
            return "png";
        // Leaves the switch for the final return, which also answers for a value outside the enum.
        case Format::PPM:
            break;
    }
    return "ppm";
}

std::string ScreenshotRecorder::safeFileName(std::string_view name) {
    std::string safe;
    safe.reserve(name.size());
    for (char c : name) {
        // Without the cast, bytes of 0x80 and up would be negative where char is signed and would
        // be replaced as if they were control characters, spoiling UTF-8 names. "a/b:c" becomes
        // "a_b_c".
        bool unsafe = c == '/' || c == '\\' || c == ':' || static_cast<unsigned char>(c) < 0x20;
        safe += unsafe ? '_' : c;
    }
    // Catches the empty name as well as "." and "..", which would name a directory instead of a
    // file.
    if (safe.find_first_not_of('.') == std::string::npos) return "screenshot";
    return safe;
}

void ScreenshotRecorder::waitForPendingWrites() {
    WriteQueue& queue = writeQueue();
    std::unique_lock lock(queue.mutex);
    // Returns at once when nothing is in flight. A write that fails is counted down like any
    // other, so it does not hold up this wait.
    queue.changed.wait(lock, [&] { return queue.pending == 0; });
}

const std::string& ScreenshotRecorder::getFolder() {
    // Skips the check while folder still equals the last accepted value; assigning a new value to
    // the field makes the next call check it again.
    if (!folder.empty() && folder != checkedFolder_) {
        // A folder given by content is taken within the data folder, and refused when it leads out of it.
        const fs::path data = engine::dataFolder().lexically_normal();
        fs::path given = fs::path(folder);
        fs::path resolved = (given.is_absolute() ? given : data / given).lexically_normal();
        // Compares whole path components, not characters, so "/data2/x" does not pass as lying
        // within "/data".
        auto [dataEnd, resolvedAt] =
            std::mismatch(data.begin(), data.end(), resolved.begin(), resolved.end());
        // Inside means that every component of the data folder was matched. A data folder written
        // with a trailing slash ends in an empty component, which may differ: "/data/" against
        // "/data/shots" stops there and is still accepted.
        bool inside = dataEnd == data.end() || (std::next(dataEnd) == data.end() && dataEnd->empty());
        if (inside) {
            folder = resolved.string();
        } else {
            engine::Log::error("ScreenshotRecorder: field \"folder\" (" + folder +
                                   ") leads out of the data folder; the screenshots folder is used instead",
                               this);
            // Emptying the field makes the step below fill in the default.
            folder.clear();
        }
    }
    if (folder.empty()) folder = (engine::dataFolder() / "screenshots").string();
    checkedFolder_ = folder;
    std::error_code ec;
    // Runs on every call, so a folder deleted between shots is made again; one that already exists
    // is no error.
    fs::create_directories(folder, ec);
    if (ec)
        engine::Log::error("Could not create the screenshots folder " + folder + ": " + ec.message(), this);
    return folder;
}

std::string ScreenshotRecorder::uniqueFilename(int width, int height, int directoryIndex,
                                               int screenshotIndex) {
    fs::path subfolder = fs::path(getFolder()) / std::to_string(directoryIndex);
    std::error_code ec;
    fs::create_directories(subfolder, ec);
    // Counts files of every size and prefix in the subfolder, so the number is not per size. With
    // two files in run 3, prefix "menu_" and PNG, the name is "3/menu_screen_1920x1080_2.png".
    counter = countEntries(subfolder, false);
    std::string prefix;
    // The test for an empty prefix matters because safeFileName would turn it into "screenshot".
    // An index beyond the list just gives a name without a prefix.
    if (screenshotIndex >= 0 && screenshotIndex < int(captureNamePrefixes.size()) &&
        !captureNamePrefixes[size_t(screenshotIndex)].empty())
        prefix = safeFileName(captureNamePrefixes[size_t(screenshotIndex)]);
    return subfolder.string() + "/" + prefix + "screen_" + std::to_string(width) + "x" +
           std::to_string(height) + "_" + std::to_string(counter) + "." + extension(format);
}

std::string ScreenshotRecorder::claimFilename(int width, int height, int directoryIndex,
                                              int screenshotIndex) {
    std::string name = uniqueFilename(width, height, directoryIndex, screenshotIndex);
    // A name already taken (or claimed by a shot still being written) moves on to the next number.
    for (int attempt = 0; attempt < 100000; ++attempt) {
        // O_EXCL makes the check and the creation one step: an existing name fails with EEXIST.
        // The empty file left behind holds the name until the writer truncates and fills it.
        int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd >= 0) {
            ::close(fd);
            return name;
        }
        // Any other error, such as a missing folder or no permission, would come back for each
        // number, so trying on is pointless.
        if (errno != EEXIST) break;
        ++counter;
        // The last underscore is the one before the number, as no extension contains one:
        // "screen_640x480_2.ppm" becomes "screen_640x480_3.ppm".
        size_t underscore = name.rfind('_');
        name = name.substr(0, underscore + 1) + std::to_string(counter) + "." + extension(format);
    }
    engine::Log::error("Could not claim a screenshot file name in " + fs::path(name).parent_path().string());
    return name;
}

void ScreenshotRecorder::generate() {
    startTask(doGenerate());
}

engine::Task ScreenshotRecorder::doGenerate() {
    if (waitForEndOfFrame) co_await engine::endOfFrame();
    CaptureScreenshot();
}

engine::Task ScreenshotRecorder::doCaptureOnEnabled() {
    co_await engine::waitSeconds(delayBeforeCaptureOnEnabled);
    CaptureScreenshot();
}

void ScreenshotRecorder::onEnable() {
    if (captureOnEnabled) startTask(doCaptureOnEnabled());
}

void ScreenshotRecorder::update() {
    if (useKeyboardShortcuts && engine::Input::getKeyDown(engine::KeyCode::K))
        captureScreenshotOnUpdate = true;
    if (captureScreenshotOnUpdate) {
        // Cleared before the capture, so a key press and a flag set in the same frame together
        // give one run.
        captureScreenshotOnUpdate = false;
        CaptureScreenshot();
    }
}

void ScreenshotRecorder::CaptureScreenshot() {
    // Refuses the whole run before anything is rendered. Surplus heights are ignored, since the
    // loop follows captureWidths.
    if (captureHeights.size() < captureWidths.size()) {
        engine::Log::error("ScreenshotRecorder: captureHeights has fewer entries than captureWidths", this);
        return;
    }
    // Taken once before the loop so that all sizes of a run share a subfolder: with folders 0, 1
    // and 2 present, this run uses 3. The subfolder itself is created only when a numbered name is
    // made, so a run with an override name leaves none.
    int directoryIndex = countEntries(getFolder(), true);
    for (size_t i = 0; i < captureWidths.size(); ++i)
        captureOne(int(i), directoryIndex);
}

// Draws the remaining cameras over the main camera's picture in the same target, noting each
// change for restoreScene. The canvases must be switched before the cameras are collected, so that
// new UI cameras can be among them.
void ScreenshotRecorder::renderOtherCameras(engine::Camera& mainCamera, SceneChanges& changes) {
    engine::Transform& mainTransform = mainCamera.transform();
    for (int c = 0; c < mainTransform.childCount(); ++c) {
        engine::GameObject& child = mainTransform.getChild(c)->gameObject();
        // Only children that were active are recorded, so the restore does not switch on one that
        // was already off.
        if (child.getComponent<engine::Camera>() && child.activeSelf()) {
            child.setActive(false);
            changes.childCameras.emplace_back(&child);
        }
    }
    std::vector<engine::Canvas*> canvases;
    TransformUtils::findAllInScene(canvases, 10);
    for (engine::Canvas* canvas : canvases) {
        if (canvas->renderMode != engine::CanvasRenderMode::ScreenSpaceOverlay) continue;
        // The old mode and camera must be saved before the lines below overwrite them.
        changes.canvases.push_back({canvas, canvas->renderMode, canvas->worldCamera});
        auto known = std::find_if(canvasCameras_.begin(), canvasCameras_.end(),
                                  [&](const CanvasCamera& cc) { return cc.canvas.get() == canvas; });
        engine::GameObject* cameraObject =
            known != canvasCameras_.end() ? known->cameraObject.get() : nullptr;
        // Null when the canvas has no camera yet or when its camera object has since been
        // destroyed. In the second case the existing entry gets the new object, so a canvas keeps
        // a single entry.
        if (!cameraObject) {
            cameraObject = engine::GameObject::create("UICamera", canvas->transform().parent());
            auto* camera = cameraObject->addComponent<engine::Camera>();
            int uiLayer = engine::Layers::nameToLayer("UI");
            // The mask has one bit per layer: layer 5 gives 32. Without a "UI" layer the mask is 0
            // and the camera draws no layer.
            camera->cullingMask = uiLayer >= 0 ? 1 << uiLayer : 0;
            // Clears depth only, so the colours already in the target stay under the UI.
            camera->clearFlags = engine::CameraClearFlags::Depth;
            if (known != canvasCameras_.end())
                known->cameraObject = cameraObject;
            else
                canvasCameras_.push_back({canvas, cameraObject});
        } else {
            cameraObject->setActive(true);
        }
        // Recorded for new and reused cameras alike, so both are inactive between runs.
        changes.uiCameras.emplace_back(cameraObject);
        canvas->renderMode = engine::CanvasRenderMode::ScreenSpaceCamera;
        canvas->worldCamera = cameraObject->getComponent<engine::Camera>();
    }
    std::vector<engine::Camera*> cameras;
    TransformUtils::findAllInScene(cameras, 10);
    for (engine::Camera* camera : cameras) {
        // captureOne has already rendered the main camera into this target.
        if (camera == &mainCamera) continue;
        camera->targetTexture = renderTexture;
        changes.renderedCameras.emplace_back(camera);
        camera->render();
    }
}

// Goes through handles, so an object destroyed since the capture is skipped.
void ScreenshotRecorder::restoreScene(SceneChanges& changes) {
    for (auto& camera : changes.renderedCameras)
        if (engine::Camera* c = camera.get()) c->targetTexture = nullptr;
    for (auto& mode : changes.canvases) {
        if (engine::Canvas* canvas = mode.canvas.get()) {
            canvas->renderMode = mode.renderMode;
            canvas->worldCamera = mode.worldCamera;
        }
    }
    for (auto& object : changes.uiCameras)
        if (engine::GameObject* o = object.get()) o->setActive(false);
    for (auto& object : changes.childCameras)
        if (engine::GameObject* o = object.get()) o->setActive(true);
}

void ScreenshotRecorder::captureOne(int index, int directoryIndex) {
    int w = captureWidths[size_t(index)];
    int h = captureHeights[size_t(index)];
    // A bad size drops only this image; the run goes on with the next one.
    if (w < 1 || h < 1 || w > 16384 || h > 16384) {
        engine::Log::error("ScreenshotRecorder: capture size " + std::to_string(w) + "x" + std::to_string(h) +
                               " is outside 1..16384",
                           this);
        return;
    }
    engine::Camera* mainCamera = engine::Camera::main();
    if (!mainCamera) {
        engine::Log::error("ScreenshotRecorder: no main camera to capture", this);
        return;
    }
    // Hidden only after the checks above, so a refused shot leaves the object untouched.
    if (engine::GameObject* hidden = hideObject.get()) hidden->setActive(false);
    rect = engine::Rect{0, 0, float(w), float(h)};
    // With optimizeForManyScreenshots the last target and image are kept, and taken again by a shot of the
    // same size and format instead of allocating new ones.
    const engine::TextureFormat imageFormat =
        transparentBackground ? engine::TextureFormat::ARGB32 : engine::TextureFormat::RGB24;
    if (!renderTexture || renderTexture->width() != w || renderTexture->height() != h)
        renderTexture = std::make_shared<engine::RenderTexture>(w, h, 24);
    if (!screenShot || screenShot->width() != w || screenShot->height() != h ||
        screenShot->format() != imageFormat)
        screenShot = std::make_shared<engine::Texture2D>(w, h, imageFormat, false);

    // Saved because a transparent capture overwrites both; they are put back once the pixels have
    // been read.
    engine::CameraClearFlags clearFlags = mainCamera->clearFlags;
    engine::Color background = mainCamera->backgroundColor;
    mainCamera->targetTexture = renderTexture;
    if (transparentBackground) {
        // Clearing to alpha 0 leaves the pixels that nothing covers fully transparent.
        mainCamera->clearFlags = engine::CameraClearFlags::SolidColor;
        mainCamera->backgroundColor = engine::Color{0, 0, 0, 0};
    }
    // The main camera comes first because the others draw on top of its result.
    mainCamera->render();
    SceneChanges changes;
    if (!onlyCaptureMainCamera) renderOtherCameras(*mainCamera, changes);

    // readPixels reads from the active render texture, so the target must be made active before it
    // and released from that role afterwards.
    engine::RenderTexture::setActive(renderTexture.get());
    screenShot->readPixels(rect, 0, 0, false);
    mainCamera->targetTexture = nullptr;
    mainCamera->clearFlags = clearFlags;
    mainCamera->backgroundColor = background;
    engine::RenderTexture::setActive(nullptr);
    restoreScene(changes);

    std::string file;
    // An override name goes straight into the folder, with no run subfolder, number or added
    // extension. All sizes of a run then write to the same path, and the last one remains.
    if (!overrideFileName.empty())
        file = getFolder() + "/" + safeFileName(overrideFileName);
    else
        file = claimFilename(w, h, directoryIndex, index);
    engine::Log::info("Capturing screenshots: " + getFolder() + " Filename: " + file);

    // Stays empty for every format but PPM; the encoded formats bring their own headers.
    std::string header;
    std::vector<uint8_t> data;
    switch (format) {
        case Format::RAW:
            data = screenShot->getRawTextureData();
            break;
        case Format::PPM:
            // The binary PPM header gives the size and the highest channel value, followed by
            // three bytes per pixel: 640x480 needs 921600 bytes. An ARGB image must therefore lose
            // its alpha first.
            header = "P6\n" + std::to_string(w) + " " + std::to_string(h) + "\n255\n";
            data = screenShot->getRawTextureData();
            if (transparentBackground) data = dropAlpha(data);
            break;
        case Format::JPG:
            data = screenShot->encodeToJPG(75);
            break;
        case Format::PNG:
            data = screenShot->encodeToPNG();
            break;
    }
    // The writer gets its own bytes, so the image can be reused or freed right after this call.
    startWrite(std::move(file), std::move(header), std::move(data));

    if (engine::GameObject* hidden = hideObject.get()) hidden->setActive(true);
    if (!optimizeForManyScreenshots) {
        renderTexture->release();
        renderTexture.reset();
        screenShot.reset();
    }
}

// rect, renderTexture and screenShot are not listed: each shot works them out anew or checks them
// before use.
void ScreenshotRecorder::describe(engine::TypeBuilder<ScreenshotRecorder>& t) {
    t.field("captureWidths", &ScreenshotRecorder::captureWidths)
        .field("captureHeights", &ScreenshotRecorder::captureHeights)
        .field("captureNamePrefixes", &ScreenshotRecorder::captureNamePrefixes)
        .field("hideObject", &ScreenshotRecorder::hideObject)
        .field("optimizeForManyScreenshots", &ScreenshotRecorder::optimizeForManyScreenshots)
        .field("waitForEndOfFrame", &ScreenshotRecorder::waitForEndOfFrame)
        .field("format", &ScreenshotRecorder::format)
        .field("folder", &ScreenshotRecorder::folder)
        .field("counter", &ScreenshotRecorder::counter)
        .field("captureScreenshotOnUpdate", &ScreenshotRecorder::captureScreenshotOnUpdate)
        .field("transparentBackground", &ScreenshotRecorder::transparentBackground)
        .field("onlyCaptureMainCamera", &ScreenshotRecorder::onlyCaptureMainCamera)
        .field("useKeyboardShortcuts", &ScreenshotRecorder::useKeyboardShortcuts)
        .field("overrideFileName", &ScreenshotRecorder::overrideFileName)
        .field("captureOnEnabled", &ScreenshotRecorder::captureOnEnabled)
        .field("delayBeforeCaptureOnEnabled", &ScreenshotRecorder::delayBeforeCaptureOnEnabled);
}

void MultipleScreenshotRecorder::generate() {
    startTask(doGenerate());
}

engine::Task MultipleScreenshotRecorder::doGenerate() {
    for (size_t i = 0; i < objects.size(); ++i) {
        // Spreads the run over frames, one object in each.
        co_await engine::nextFrame();
        // Everything in the list is hidden first, so the shot shows just one of its objects.
        for (auto& other : objects)
            if (engine::GameObject* o = other.get()) o->setActive(false);
        engine::GameObject* object = objects[i].get();
        if (!object) continue;
        object->setActive(true);
        // Looked up again on every pass, as the recorder may be destroyed while this task waits
        // for a frame.
        ScreenshotRecorder* shooter = recorder.get();
        if (!shooter) continue;
        // The recorder reduces the name to one safe file name inside its folder.
        shooter->overrideFileName = object->name() + ".png";
        // Renders and reads back before it returns, so the next pass is free to hide the object.
        shooter->CaptureScreenshot();
        // breakBetweenShots asks for a debugger pause, which the player build has no way to request.
    }
}

PP_TYPE_IMPL(ScreenshotRecorder)
PP_TYPE_IMPL(MultipleScreenshotRecorder)
