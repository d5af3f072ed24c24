// Feeds arbitrary bytes to the content loader as an object template or data asset file (through
// Resources) and as a scene file (through the scene manager), then saves what loaded and instantiates
// loaded templates. Anything may be reported; nothing may crash, leak or hit undefined behaviour.
// The content root is a scratch copy of content/tests, so inputs can refer to real files.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/content/asset_ref.h"
#include "engine/content/content_scenes.h"
#include "engine/content/content_writer.h"
#include "engine/content/data_asset.h"
#include "engine/content/persistent_event.h"
#include "engine/content/resource_path.h"
#include "engine/content/resources.h"
#include "engine/log/log.h"
#include "engine/scene/engine.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/register_types.h"
#include "engine/scene/transform.h"

namespace contentfuzz {
// The namespace closes right after this enum so that PP_ENUM can stand at global scope and name
// the values in full; Config and Mover, further down, use the type as a field.
enum class Mode { Slow, Fast, Stopped };
}
PP_ENUM(contentfuzz::Mode, {contentfuzz::Mode::Slow, "Slow"}, {contentfuzz::Mode::Fast, "Fast"},
        {contentfuzz::Mode::Stopped, "Stopped"})

namespace contentfuzz {

namespace fs = std::filesystem;
using namespace engine;

// A plain value with no identity of its own, nested singly in Mover and as list elements in
// Config, so input reaches it at both depths.
struct Range {
    int min = 0;
    int max = 1;
    static void describe(StructBuilder<Range>& b) { b.field("min", &Range::min).field("max", &Range::max); }
};

// Types with every field kind, under the names the sample content uses.
class Config : public DataAsset {
    PP_TYPE_INLINE(Config, DataAsset)
  public:
    int lives = 3;
    std::string title;
    Mode mode = Mode::Slow;
    std::vector<Range> ranges;
    // Refers to its own type, so input can form chains, or a loop when the asset names fuzz/input,
    // the path it is itself loaded from.
    AssetRef<Config> next;
    AssetRef<GameObject> prefab;
    static void describe(TypeBuilder<Config>& t) {
        t.field("lives", &Config::lives)
            .field("title", &Config::title)
            .field("mode", &Config::mode)
            .field("ranges", &Config::ranges)
            .field("next", &Config::next)
            .field("prefab", &Config::prefab);
    }
};

class Mover : public Behaviour {
    PP_TYPE_INLINE(Mover, Behaviour)
  public:
    float speed = 1;
    int count = 0;
    std::string label;
    Mode mode = Mode::Slow;
    Vector3 offset;
    Handle<Transform> target;
    Handle<GameObject> buddy;
    Handle<Mover> peer;
    Handle<GameObject> prefab;
    AssetRef<Config> config;
    std::vector<int> steps;
    Range range;
    PersistentEvent<> done;
    PersistentEvent<float> changed;
    void stop() {}
    // Takes one float to match what `changed` passes, so an event bound to it writes back into the
    // object that is waking.
    void setSpeed(float s) { speed = s; }
    static void describe(TypeBuilder<Mover>& t) {
        t.field("speed", &Mover::speed)
            .field("count", &Mover::count)
            .field("label", &Mover::label)
            .field("mode", &Mover::mode)
            .field("offset", &Mover::offset)
            .field("target", &Mover::target)
            .field("buddy", &Mover::buddy)
            .field("peer", &Mover::peer)
            .field("prefab", &Mover::prefab)
            .field("config", &Mover::config)
            .field("steps", &Mover::steps)
            .field("range", &Mover::range)
            .field("done", &Mover::done)
            .field("changed", &Mover::changed)
            .operation("stop", &Mover::stop)
            .operation("setSpeed", &Mover::setSpeed);
    }

  protected:
    void awake() override {
        // Content events run when the object wakes, so bound calls are exercised too.
        done.invoke();
        // Runs after `done`, so it passes whatever speed those calls left: if one of them sets 5,
        // listeners get 5 and not the default 1.
        changed.invoke(speed);
    }
};

class Marker : public Component {
    PP_TYPE_INLINE(Marker, Component)
  public:
    int value = 0;
    static void describe(TypeBuilder<Marker>& t) { t.field("value", &Marker::value); }
};

// The engine member is built before the constructor body runs and destroyed after the destructor
// body ends, so assets are unloaded while it still exists.
struct Harness {
    fs::path root;
    Engine engine;

    Harness() {
        Log::setStandardErrorSink(false);
        registerSceneTypes();
        TypeRegistry::add<Config>();
        TypeRegistry::add<Mover>();
        TypeRegistry::add<Marker>();
        // mkdtemp overwrites the six X characters in place, so this must be a writable string, and
        // root is taken from it only after the call.
        std::string pattern = (fs::temp_directory_path() / "content-fuzz-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) std::abort();
        root = pattern;
        std::error_code ec;
        fs::copy(fs::path(PP_SOURCE_DIR) / "content/tests", root, fs::copy_options::recursive, ec);
        // An output stream does not create missing folders, so both targets of put() must exist
        // before the first input.
        fs::create_directories(root / "fuzz", ec);
        fs::create_directories(root / "scenes", ec);
        ContentRoot::set(root);
        installContentScenes(engine.scenes());
    }
    ~Harness() {
        Resources::unloadAll();
        std::error_code ec;
        fs::remove_all(root, ec);
    }
    // Truncation matters because every input reuses the same names: 10 bytes written after 100
    // must leave 10, not 90 stale ones behind them. The stream closes on return, so the data is on
    // file before a loader opens it. Size 0 gives an empty file.
    void put(const fs::path& file, const uint8_t* data, size_t size) {
        std::ofstream out(root / file, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), std::streamsize(size));
    }
};

}  // namespace contentfuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace engine;
    // Built on the first input and reused, so types are registered and the content copied once per
    // process; the static pointer keeps it reachable for leak checking.
    static contentfuzz::Harness* harness = new contentfuzz::Harness;  // lives for the whole run
    contentfuzz::Harness& h = *harness;

    h.put("fuzz/input.json", data, size);
    if (Object* loaded = Resources::loadObject("fuzz/input")) {
        // The input's own content picks the branch; null or another kind of object falls through
        // to the scene half.
        if (auto* root = dynamic_cast<GameObject*>(loaded)) {
            (void)writeTemplate(*root);
            // Only the copy is destroyed here; the loaded template stays with Resources until
            // unloadAll.
            GameObject* copy = instantiate(*root);
            if (copy) destroyImmediate(copy);
        } else if (auto* asset = dynamic_cast<DataAsset*>(loaded)) {
            (void)writeDataAsset(*asset);
        }
    }

    h.put("scenes/Fuzz.json", data, size);
    if (h.engine.scenes().loadScene("Fuzz")) {
        h.engine.step(1.f / 60.f);
        // Looked up by name after the step, and null is accepted, so writing never relies on the
        // scene having outlived the frame.
        if (Scene* scene = h.engine.scenes().findScene("Fuzz")) (void)writeScene(*scene);
    }
    // Both files keep their names between inputs, so loaded objects are dropped here for the next
    // call to read its own bytes.
    Resources::unloadAll();
    return 0;
}
