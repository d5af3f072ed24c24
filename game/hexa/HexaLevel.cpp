/*
 * Starts a hexagon board through whatever HexaGameHost stands below the level, and manages the
 * characters that march on it. Outside its own family the level borrows the main camera, has the
 * host play one board and turns the reported end into its own success or failure. The characters'
 * positions are copied once a frame into a spatial hash of linked lists, so a character can ask
 * whether another one is close ahead without comparing itself with all of them. Spawning and
 * clearing discard that copy, and moveSpot keeps it current within the frame.
 */
#include "game/hexa/HexaLevel.h"

#include <cmath>
#include <functional>
#include <string>

#include "engine/log/log.h"
#include "engine/math/quaternion.h"
#include "engine/scene/game_object.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/transform.h"
#include "engine/time/time.h"
#include "game/hexa/HexaGameHost.h"

void HexaLevel::describe(engine::TypeBuilder<HexaLevel>& t) {
    t.field("castle", &HexaLevel::castle);
}

// Searches depth first from the level itself at depth 0 and returns the first host in child order.
// An inactive object hides its whole subtree, so a host under a disabled branch is not found.
HexaGameHost* HexaLevel::findGameHost() const {
    std::function<HexaGameHost*(const engine::Transform&, int)> search = [&](const engine::Transform& at,
                                                                             int depth) -> HexaGameHost* {
        if (!at.gameObject().activeInHierarchy()) return nullptr;
        if (auto* host = at.gameObject().getComponent<HexaGameHost>()) return host;
        if (depth == kHostSearchDepth) return nullptr;
        for (const engine::Transform* child : at.children())
            if (HexaGameHost* host = search(*child, depth + 1)) return host;
        return nullptr;
    };
    return search(transform(), 0);
}

void HexaLevel::startLevel() {
    Level::startLevel();
    HexaGameHost* host = findGameHost();
    if (!host) {
        // A content fault: the level's template lacks the family's game manager. The level stays up so
        // the game flow can still leave it.
        engine::Log::error("HexaLevel \"" + gameObject().name() + "\" has no Hexa.GameManager within " +
                               std::to_string(kHostSearchDepth) + " levels below it; nothing is started",
                           this);
        return;
    }
    if (playsOutsideItsFamily()) {
        // The camera is borrowed only once: a second start would otherwise save the changed
        // projection as the original. The size is saved although only the projection changes here,
        // so onDestroy also undoes a size set while the level ran.
        if (engine::Camera* camera = engine::Camera::main(); camera && !borrowedCamera_) {
            borrowedCamera_ = camera;
            cameraWasOrthographic_ = camera->orthographic;
            cameraOrthographicSize_ = camera->orthographicSize;
            camera->orthographic = true;
        }
        host->playBoardOfSequence(getFamilyLevelIndex(), getDisplayLevelIndex());
        return;
    }
    // The family's own home screen starts its boards.
    if (host->startsFromHome()) return;
    host->playGame();
    host->enterPlaying();
}

void HexaLevel::onDestroy() {
    Level::onDestroy();
    // The handle is empty when no camera was borrowed or when the camera is already gone; then
    // there is nothing to restore.
    if (engine::Camera* camera = borrowedCamera_.get()) {
        camera->orthographic = cameraWasOrthographic_;
        camera->orthographicSize = cameraOrthographicSize_;
    }
}

bool HexaLevel::handleBoardEnded(bool won) {
    if (!playsOutsideItsFamily()) return false;
    if (won)
        finishLevelWithSuccess();
    else
        finishLevelWithFailure();
    return true;
}

// Entries whose character was destroyed elsewhere stay in the list as empty handles and are
// skipped. The comparison is strict, so a character at exactly `distance` does not count.
bool HexaLevel::hasCharacterCloserThan(engine::Vector3 at, float distance,
                                       const engine::GameObject* self) const {
    for (const auto& handle : characters) {
        const engine::GameObject* other = handle.get();
        if (other && other != self && (other->transform().position() - at).magnitude() < distance)
            return true;
    }
    return false;
}

void HexaLevel::spawnCharacter(engine::Vector3 position) {
    const HexaGameHost* host = findGameHost();
    const engine::GameObject* source = host ? host->characterTemplate() : nullptr;
    if (!source) return;
    // The oldest go first, so the marching column (and its per-frame spacing checks) stays bounded.
    while (characters.size() >= kMaxCharacters) {
        if (engine::GameObject* oldest = characters.front().get()) engine::destroy(oldest);
        // Erased even when its handle is already empty; this is what shortens the list and ends
        // the loop.
        characters.erase(characters.begin());
    }
    engine::GameObject* made =
        engine::instantiate(*source, position, engine::Quaternion::identity(), &transform());
    if (!made) return;
    // Offsets are taken from the requested position, not from the last try, so repeated tries
    // never drift further than kScatter on x or z.
    const auto scatter = [&] {
        const float u = -kScatter + random.nextFloat() * 2 * kScatter;
        const float v = -kScatter + random.nextFloat() * 2 * kScatter;
        made->transform().setPosition({position.x + u, position.y, position.z + v});
    };
    int attempt = 0;
    for (; attempt < kPlacementAttempts; ++attempt) {
        if (!hasCharacterCloserThan(made->transform().position(), kCloseDistance, made)) break;
        scatter();
    }
    // Reached only when no check found a free place: one more offset is taken and kept unchecked,
    // so a crowded spot still gets its character.
    if (attempt == kPlacementAttempts) scatter();
    characters.emplace_back(made);
    // Frame counts are not negative, so -1 makes the next characterSpots call rebuild and include
    // the newcomer within the same frame.
    spotsFrame_ = -1;
    // Templates are kept inactive; the copy wakes where it stands.
    made->setActive(true);
}

void HexaLevel::clearCharacters() {
    for (const auto& handle : characters)
        if (engine::GameObject* character = handle.get()) engine::destroy(character);
    characters.clear();
    spotsFrame_ = -1;
}

// Indices into the result hold until the next rebuild, which skips empty handles and can therefore
// shift them. A caller has to find its own index again each frame.
std::vector<CharacterSpot>& HexaLevel::characterSpots() {
    const int64_t frame = engine::Time::frameCount();
    if (frame != spotsFrame_) {
        spotsFrame_ = frame;
        spots_.clear();
        for (const auto& handle : characters)
            if (const engine::GameObject* character = handle.get())
                spots_.push_back({character, character->transform().position()});
        // One list head for each hashed bucket and one more for the far spots; -1 marks an empty
        // list or the end of one.
        bucketHead_.assign(kSpotBuckets + 1, -1);
        spotNext_.assign(spots_.size(), -1);
        spotPrev_.assign(spots_.size(), -1);
        spotBucket_.assign(spots_.size(), kFarBucket);
        for (size_t k = 0; k < spots_.size(); ++k)
            fileSpot(k);
    }
    return spots_;
}

namespace {

// Coordinates within this bound are filed by whole cells; further out a cell's rounding could hide a
// neighbour, so such spots are always looked at.
constexpr float kCellBound = 10000.0f;

// A NaN coordinate fails both comparisons and so counts as far out, which keeps it away from the
// integer cast in cellOf.
bool fileable(engine::Vector3 p) {
    return std::fabs(p.x) <= kCellBound && std::fabs(p.z) <= kCellBound;
}

// Floor, not plain truncation: half a cell below zero belongs to cell -1, while truncation would
// merge it with cell 0.
int cellOf(float v) {
    return int(std::floor(v / HexaLevel::kSpotCell));
}

// The mask works as a remainder only for a power-of-two bucket count. Unsigned arithmetic lets the
// products wrap for negative cells. Distinct cells may share a bucket, which costs extra checks
// but no wrong answer, because the real distance is tested afterwards.
uint32_t bucketOf(int cx, int cz, size_t buckets) {
    return ((uint32_t(cx) * 73856093u) ^ (uint32_t(cz) * 19349663u)) & uint32_t(buckets - 1);
}

}  // namespace

// Puts the spot at the head of its list. With head 4, filing 7 links 7 to 4, sets 4's previous to
// 7 and makes 7 the head.
void HexaLevel::fileSpot(size_t index) {
    const engine::Vector3 p = spots_[index].position;
    const uint32_t bucket = fileable(p) ? bucketOf(cellOf(p.x), cellOf(p.z), kSpotBuckets) : kFarBucket;
    const int head = bucketHead_[bucket];
    spotBucket_[index] = bucket;
    spotPrev_[index] = -1;
    spotNext_[index] = head;
    if (head >= 0) spotPrev_[size_t(head)] = int(index);
    bucketHead_[bucket] = int(index);
}

// Uses the bucket noted when the spot was filed, so it does not depend on the current position. A
// spot without a predecessor is the head, so the head moves on to its successor.
void HexaLevel::unfileSpot(size_t index) {
    const int prev = spotPrev_[index], next = spotNext_[index];
    if (prev >= 0)
        spotNext_[size_t(prev)] = next;
    else
        bucketHead_[spotBucket_[index]] = next;
    if (next >= 0) spotPrev_[size_t(next)] = prev;
}

// Unfiling has to come first, because fileSpot overwrites the links that lead to the spot's old
// neighbours.
void HexaLevel::moveSpot(size_t index, engine::Vector3 position) {
    if (index >= spots_.size()) return;
    unfileSpot(index);
    spots_[index].position = position;
    fileSpot(index);
}

// `here` is passed apart from the filed position, so a character can test a place before moving
// there. Spots with the same z do not block each other, so two characters side by side do not both
// wait.
bool HexaLevel::anySpotAhead(size_t self, engine::Vector3 here, float distance) {
    characterSpots();
    const auto blocks = [&](int k) {
        const engine::Vector3& there = spots_[size_t(k)].position;
        return size_t(k) != self && there.z > here.z && engine::Vector3::distance(here, there) < distance;
    };
    for (int k = bucketHead_[kFarBucket]; k >= 0; k = spotNext_[size_t(k)])
        if (blocks(k)) return true;
    if (!fileable(here)) {
        // Far out (or not a number): every spot is looked at.
        for (size_t k = 0; k < spots_.size(); ++k)
            if (blocks(int(k))) return true;
        return false;
    }
    // A spot closer than `distance` lies within it on each axis; the margin covers the rounding of the
    // distance and of the cell edges. Ahead means a greater z, so no lower cell row.
    const float reach = distance * 1.01f + 0.001f;
    // For a distance of 2 the reach is 2.021, so the scan covers the cells from x - 2.021 to x +
    // 2.021 and from z to z + 2.021.
    const int lowX = cellOf(here.x - reach), highX = cellOf(here.x + reach);
    const int lowZ = cellOf(here.z), highZ = cellOf(here.z + reach);
    for (int cz = lowZ; cz <= highZ; ++cz)
        for (int cx = lowX; cx <= highX; ++cx)
            for (int k = bucketHead_[bucketOf(cx, cz, kSpotBuckets)]; k >= 0; k = spotNext_[size_t(k)])
                if (blocks(k)) return true;
    return false;
}

PP_TYPE_IMPL(HexaLevel)
