/*
 * Fills the stacks of an existing scale group with planned weights, and writes the group's present
 * state back into a config and a JSON file. Both directions walk the scales in order, left plate
 * before right, and keep one flat list of stacks whose split over the plates is given by the
 * layout counts. Generating reads the plates from the scene, so they must be hung before it is
 * called. Both entry points share the group handle and the current palette in `colors`.
 */
#include "game/balancescale/levels/SortScaleWeightGenerator.h"

#include <fstream>
#include <string>
#include <system_error>

#include "engine/app/application.h"
#include "engine/content/content_writer.h"
#include "engine/log/log.h"
#include "engine/settings/data_folder.h"

#include "game/balancescale/BalanceScaleLevel.h"
#include "game/balancescale/Scale.h"
#include "game/balancescale/Weight.h"
#include "game/balancescale/WeightStack.h"
#include "game/balancescale/levels/SortScaleConfigurator.h"
#include "game/balancescale/levels/SortWeightPlan.h"
#include "game/util/RandomUtils.h"
#include "game/util/StringUtils.h"
#include "game/util/TransformUtils.h"

namespace BalanceScale {

// With a null generator the shared one from RandomUtils is used, so a level repeats from a seed
// only when the caller passes its own. Without a scale group the call ends with nothing changed.
void SortScaleWeightGenerator::generate(engine::Random* random) {
    engine::Random& draw = random ? *random : RandomUtils::rand();
    if (!group)
        if (BalanceScaleLevel* level = BalanceScaleLevel::enclosing(&transform()))
            group = TransformUtils::find<SortScaleController>(&level->transform(), 5, false);
    SortScaleController* controller = group.get();
    if (!controller) return;

    std::vector<WeightStack*> stacks;
    std::vector<SortScaleConfig::ScaleLayoutConfig> layout;
    for (Scale* scale : controller->getScales()) {
        SortScaleConfig::ScaleLayoutConfig entry;
        for (bool left : {true, false}) {
            ScalePlate* plate = scale->getPlate(left);
            // A missing plate counts as zero stacks and adds none, which keeps the layout entries
            // and the flat stack list in step; the plan's stacks are matched to that list by
            // index.
            const std::vector<WeightStack*> plateStacks =
                plate ? plate->getWeightStacks() : std::vector<WeightStack*>{};
            (left ? entry.left : entry.right) = int(plateStacks.size());
            stacks.insert(stacks.end(), plateStacks.begin(), plateStacks.end());
        }
        layout.push_back(entry);
    }
    for (WeightStack* stack : stacks)
        stack->clear();

    // A colour count below 1 means one colour group per stack: five stacks with colorCount 0 give
    // five colours.
    const int groupCount = colorCount >= 1 ? colorCount : int(stacks.size());
    std::vector<engine::Color> groupColors;
    for (int i = 0; i < groupCount; ++i) {
        // Takes one draw per group, and does so before the weights are planned. Changing the
        // number of listed palettes from none to some therefore also changes the plan a seed
        // produces.
        if (!colorConfigs.empty()) colors = colorConfigs[size_t(draw.next(int(colorConfigs.size())))];
        const ColorGroupConfig* palette = colors.get();
        groupColors.push_back(palette ? palette->getColor(i) : engine::Color::black());
    }

    // The plan's colorGroup is used as an index into groupColors without a check, so every group
    // it names must be below groupCount.
    const SortWeightPlan plan =
        planPlayableSortWeights(layout, colorCount, weightCountPerStack, weightValueRange, draw);
    // The stacks were emptied above, so a plan that fails leaves the scales without weights.
    if (!plan.ok) return;
    // Each stack's list is already in the order the groups put their weights on it.
    for (size_t s = 0; s < stacks.size() && s < plan.stacks.size(); ++s)
        for (const PlannedWeight& w : plan.stacks[s])
            for (Weight* weight : SortScaleConfigurator::createWeights(
                     groupColors[size_t(w.colorGroup)], w.value, stacks[s], 1.0f, &transform()))
                weight->refreshScale();
    // Laid out once at the end, when every stack has its full set of weights.
    for (WeightStack* stack : stacks)
        stack->layoutWeights();
}

namespace {

// Writes next to the file and renames it over, so a failed write leaves the old file whole.
bool writeReplacing(const std::filesystem::path& file, const std::string& text, std::string& error) {
    // The error_code overloads report failures here instead of throwing, and each one becomes a
    // message in `error` with false as the result.
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    if (ec) {
        error = "cannot create " + file.parent_path().string() + ": " + ec.message();
        return false;
    }
    std::filesystem::path temporary = file;
    // Appends to the whole name, so level.json is written as level.json.tmp. Being in the same
    // folder keeps the rename within one file system.
    temporary += ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(text.data(), std::streamsize(text.size()));
        // Closing flushes the buffer, so the test after it also catches a write that fails only at
        // that point, such as on a full disk. A file that could not be opened ends there too,
        // because the stream is already in a failed state.
        out.close();
        if (!out) {
            error = "cannot write " + temporary.string();
            std::filesystem::remove(temporary, ec);
            return false;
        }
    }
    std::filesystem::rename(temporary, file, ec);
    if (ec) {
        // The message is built before the clean-up, since remove reuses `ec` and would overwrite
        // the reason the rename failed.
        error = "cannot replace " + file.string() + ": " + ec.message();
        std::filesystem::remove(temporary, ec);
        return false;
    }
    return true;
}

}  // namespace

// Returns the written file's path, or an empty path when nothing was saved: outside developer
// builds, with a null config, without a scale group or after a write error. The config object is
// updated before the file is written, so after a write error it already holds the new state.
std::filesystem::path SortScaleWeightGenerator::saveConfig(SortScaleConfig* config) {
    if (!engine::Application::isDeveloperBuild() || !config) return {};
    if (!group)
        if (BalanceScaleLevel* level = BalanceScaleLevel::enclosing(&transform()))
            group = TransformUtils::find<SortScaleController>(&level->transform(), 5, false);
    SortScaleController* controller = group.get();
    if (!controller) {
        engine::Log::error("SortScaleWeightGenerator " + gameObject().name() + ": no scale group to save",
                           this);
        return {};
    }

    const ColorGroupConfig* palette = colors.get();
    auto recordStack = [&](const WeightStack& stack) {
        SortScaleConfig::WeightStackConfig entry;
        for (const Weight* weight : stack.getWeights()) {
            const int index = palette ? palette->getColorIndex(weight->color) : -1;
            // Reverses what SortScaleConfigurator does when it reads the asset: with offset 3,
            // palette entry 5 is stored as 2 and read back as 3 + 2 = 5. The subtraction needs the
            // offset the config will be loaded with, which is why it is left unchanged here.
            entry.weights.push_back({index - config->colorIndexOffset, weight->weight});
        }
        return entry;
    };
    // Gathered in locals and moved into the config after the walk. The stack list is flat, so the
    // layout counts say where each entry belongs: for a first scale of {2, 1}, entries 0 and 1 are
    // on the left plate and entry 2 on the right.
    std::vector<SortScaleConfig::ScaleLayoutConfig> scales;
    std::vector<SortScaleConfig::WeightStackConfig> stacks;
    for (Scale* scale : controller->getScales()) {
        SortScaleConfig::ScaleLayoutConfig layout;
        if (ScalePlate* left = scale->getPlate(true))
            for (WeightStack* stack : left->getWeightStacks()) {
                ++layout.left;
                stacks.push_back(stack->isPhantom ? SortScaleConfig::WeightStackConfig{}
                                                  : recordStack(*stack));
            }
        if (ScalePlate* right = scale->getPlate(false))
            for (WeightStack* stack : right->getWeightStacks()) {
                if (stack->isPhantom) continue;
                ++layout.right;
                stacks.push_back(recordStack(*stack));
            }
        scales.push_back(layout);
    }
    config->scales = std::move(scales);
    config->stacks = std::move(stacks);
    config->colors = colors;

    const std::string& path = config->resourcePath();
    // Keeps the part after the last slash, so a path of "sort/07" gives "07". Without a slash,
    // find_last_of returns npos, adding 1 wraps it to 0 and the whole path is kept. A config with
    // no path takes the game object's name.
    const std::string name = path.empty() ? gameObject().name() : path.substr(path.find_last_of('/') + 1);
    const std::filesystem::path file =
        engine::dataFolder() / kSavedConfigFolder / (StringUtils::toSafePathComponent(name) + ".json");
    std::string error;
    if (!writeReplacing(file, engine::formatContent(engine::writeDataAsset(*config)), error)) {
        engine::Log::error("SortScaleWeightGenerator " + gameObject().name() + ": " + error, this);
        return {};
    }
    engine::Log::info("SortScaleWeightGenerator saved the level to " + file.string());
    return file;
}

}  // namespace BalanceScale

PP_TYPE_IMPL(BalanceScale::SortScaleWeightGenerator)
