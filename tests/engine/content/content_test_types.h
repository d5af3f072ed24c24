// Types the content tests load by name, and a fixture with an engine, a content root and a log capture.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/content/asset_ref.h"
#include "engine/content/data_asset.h"
#include "engine/content/persistent_event.h"
#include "engine/content/resource_path.h"
#include "engine/content/resources.h"
#include "engine/log/log.h"
#include "engine/math/vector3.h"
#include "engine/scene/component.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"

namespace contenttest {

enum class Mode { Slow, Fast, Stopped };

struct Range {
    int min = 0;
    int max = 1;
    // Pairs each key used in content with the member it fills. A member not listed here is out of
    // reach for content.
    static void describe(engine::StructBuilder<Range>& b) {
        b.field("min", &Range::min).field("max", &Range::max);
    }
};

// A data asset that records its begin and end hooks.
class Config : public engine::DataAsset {
    PP_TYPE_INLINE(Config, engine::DataAsset)
  public:
    // Defaults count in the tests: a field with a bad value in the file keeps the one given here,
    // so "lives": "many" leaves 3.
    int lives = 3;
    std::string title;
    Mode mode = Mode::Slow;
    std::vector<Range> ranges;
    // Lets one Config lead to another, which the unloading tests use to build a chain of
    // resources.
    engine::AssetRef<Config> next;
    engine::AssetRef<engine::GameObject> prefab;
    static void describe(engine::TypeBuilder<Config>& t) {
        t.field("lives", &Config::lives)
            .field("title", &Config::title)
            .field("mode", &Config::mode)
            .field("ranges", &Config::ranges)
            .field("next", &Config::next)
            .field("prefab", &Config::prefab);
    }
    // The list is static, so all Config objects share it and it outlives any engine. The fixture
    // clears it in SetUp to keep entries of an earlier test out.
    static std::vector<std::string>& hooks() {
        static std::vector<std::string> h;
        return h;
    }

  protected:
    void onLoaded() override {
        // The entry includes lives to show that the fields were already read, as in "loaded
        // configs/easy lives=5". It is added before the throw below, so a failing hook is recorded
        // too.
        hooks().push_back("loaded " + resourcePath() + " lives=" + std::to_string(lives));
        // A file can ask for a failing hook by giving this title.
        if (title == "throw") throw std::runtime_error("config refused");
    }
    void onUnloaded() override { hooks().push_back("unloaded " + resourcePath()); }
};

// A second data asset type, so that a test can ask for a file under the wrong one.
class OtherAsset : public engine::DataAsset {
    PP_TYPE_INLINE(OtherAsset, engine::DataAsset)
  public:
    float weight = 0;
    static void describe(engine::TypeBuilder<OtherAsset>& t) { t.field("weight", &OtherAsset::weight); }
};

// Gathers many kinds of field in one component: plain values, an enum, a struct, a list, handles,
// an asset reference and events. Its operations are the methods that event calls reach by name.
class Mover : public engine::Behaviour {
    PP_TYPE_INLINE(Mover, engine::Behaviour)
  public:
    float speed = 1;
    int count = 0;
    std::string label;
    Mode mode = Mode::Slow;
    engine::Vector3 offset;
    engine::Handle<engine::Transform> target;
    engine::Handle<engine::GameObject> buddy;
    engine::Handle<Mover> peer;
    // A plain handle, yet content can fill it from another file with {"asset": path}, while
    // "buddy" is written as {"ref": id} for an object in the same file.
    engine::Handle<engine::GameObject> prefab;
    engine::AssetRef<Config> config;
    std::vector<int> steps;
    Range range;
    engine::PersistentEvent<> done;
    engine::PersistentEvent<float> changed;

    // This counter and the two members after it are left out of describe, so content neither sets
    // nor saves them. They record what was called, and -1 in speedAtAwake means that awake has not
    // run.
    int stops = 0;
    std::vector<float> speeds;
    float speedAtAwake = -1;

    void stop() { ++stops; }
    void setSpeed(float s) { speeds.push_back(s); }
    void explode() { throw std::runtime_error("boom"); }
    // This destroys the object that owns the running component, so nothing may use a member after
    // the call.
    void destroyObject() { engine::destroyImmediate(&gameObject()); }

    static void describe(engine::TypeBuilder<Mover>& t) {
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
            .operation("setSpeed", &Mover::setSpeed)
            .operation("explode", &Mover::explode)
            .operation("destroyObject", &Mover::destroyObject);
    }

  protected:
    // Captures speed at the moment of the hook; a later change of speed does not show here.
    void awake() override { speedAtAwake = speed; }
};

class Marker : public engine::Component {
    PP_TYPE_INLINE(Marker, engine::Component)
  public:
    int value = 0;
    static void describe(engine::TypeBuilder<Marker>& t) { t.field("value", &Marker::value); }
};

// The pure virtual act() means no object of this type can be made, yet the type is registered by
// name like the others.
class AbstractPart : public engine::Behaviour {
    PP_TYPE_INLINE(AbstractPart, engine::Behaviour)
  public:
    virtual void act() = 0;
};

// An engine, a content root of our own (a copy of content/tests, plus files a test writes) and a capture
// of the log. Resources are emptied after each test.
// Makes the types above findable by name; the fixture calls it, a second call does nothing.
void registerContentTestTypes();

class ContentTest : public ::testing::Test {
  protected:
    void SetUp() override;
    // Runs while engine_ still exists, since members are destroyed only after TearDown has
    // returned.
    void TearDown() override;

    // Writes <root>/<resourcePath>.json.
    void writeFile(const std::string& resourcePath, const std::string& text);
    // Returns the texts of Error and Exception lines in the order they were logged, and leaves out
    // the other levels.
    std::vector<std::string> errors() const;

    std::filesystem::path root_;
    // Declared before engine_, so it is built first and destroyed last, and the capture exists for
    // the engine's whole life.
    engine::LogCapture log_;
    engine::Engine engine_;
};

std::filesystem::path sampleContent();

}  // namespace contenttest

// The strings are the spellings content uses for the enum. A name outside this list, such as
// "Sideways", is an error and leaves the field as it was.
PP_ENUM(contenttest::Mode, {contenttest::Mode::Slow, "Slow"}, {contenttest::Mode::Fast, "Fast"},
        {contenttest::Mode::Stopped, "Stopped"})
