// bake_ik_poses [--content DIR] [--check] [PATH...]
// Makes the target poses of the character-posing levels (levels/ik_wave, ik_step and ik_lean unless paths
// are given). For each level template it pins every effector that an IK guide point steers onto the goal
// object named after that effector ("LeftHand Goal"), solves the rig, lets the level's orientation cache
// record the solved pose (generate()) and writes the template back with the rig in its rest pose again.
// With --check nothing is written: it exits with 1 when a file is not what a bake would write.
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/content/content_writer.h"
#include "engine/content/resource_path.h"
#include "engine/content/resources.h"
#include "engine/register_all_types.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "game/RegisterAllTypes.h"
#include "game/guidepoints/ik/IKBoneOrientationCache.h"
#include "game/guidepoints/ik/IKGuidePoint.h"

namespace {

const char* const kIKLevels[] = {"levels/ik_wave", "levels/ik_step", "levels/ik_lean"};

std::string readFile(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

engine::Transform* findNamed(engine::Transform& under, const std::string& name) {
    if (under.gameObject().name() == name) return &under;
    for (int i = 0; i < under.childCount(); ++i)
        if (engine::Transform* found = findNamed(*under.getChild(i), name)) return found;
    return nullptr;
}

// Poses the level's rig onto its goals and records the pose in its cache; false with a line on stderr
// when the level lacks a part.
bool bake(const std::string& path, engine::GameObject& level) {
    auto* cache = level.getComponentInChildren<IKBoneOrientationCache>(true);
    engine::FullBodyIK* rig = cache ? cache->ik.get() : nullptr;
    if (!rig) {
        std::fprintf(stderr, "bake_ik_poses: %s has no orientation cache with a rig\n", path.c_str());
        return false;
    }
    const engine::FullBodyIKSolver rest = rig->solver;
    rig->restorePose();  // records the rest pose before anything moves
    for (IKGuidePoint* point : level.getComponentsInChildren<IKGuidePoint>(true)) {
        if (point->ik.get() != rig) continue;
        const std::string name =
            std::string(IKBoneOrientationCache::effectorName(point->effectorType)) + " Goal";
        engine::Transform* goal = findNamed(level.transform(), name);
        if (!goal) {
            std::fprintf(stderr, "bake_ik_poses: %s has no object \"%s\"\n", path.c_str(), name.c_str());
            return false;
        }
        engine::IKEffector& effector = rig->solver.getEffector(point->effectorType);
        effector.position = goal->position();
        effector.positionWeight = 1;
    }
    rig->solve();
    cache->generate();
    // The list is filled from the markers at run time; kept empty, a second bake writes the same file.
    cache->orientations.clear();
    rig->restorePose();
    rig->solver = rest;
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    bool check = false;
    std::vector<std::string> paths;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--check") {
            check = true;
        } else if (arg == "--content" && i + 1 < argc) {
            engine::ContentRoot::set(argv[++i]);
        } else if (!arg.empty() && arg[0] != '-') {
            paths.push_back(arg);
        } else {
            std::fprintf(stderr, "usage: bake_ik_poses [--content DIR] [--check] [PATH...]\n");
            return 2;
        }
    }
    if (paths.empty()) paths.assign(std::begin(kIKLevels), std::end(kIKLevels));

    engine::registerAllTypes();
    game::registerAllTypes();
    engine::Engine engine;
    int stale = 0;
    for (const std::string& path : paths) {
        auto* level = engine::Resources::load<engine::GameObject>(path, engine::LoadMode::Required);
        if (!level || !bake(path, *level)) return 1;
        const nlohmann::json document = engine::writeTemplate(*level);
        if (!check) {
            std::string error;
            if (!engine::saveContent(path, document, &error)) {
                std::fprintf(stderr, "bake_ik_poses: %s: %s\n", path.c_str(), error.c_str());
                return 1;
            }
            std::printf("bake_ik_poses: wrote %s\n", path.c_str());
        } else if (readFile(engine::ContentRoot::fileFor(path).string()) != engine::formatContent(document)) {
            std::fprintf(stderr, "bake_ik_poses: %s is out of date: run bake_ik_poses\n", path.c_str());
            ++stale;
        }
    }
    return stale == 0 ? 0 : 1;
}
