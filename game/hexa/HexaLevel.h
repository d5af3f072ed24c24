// The level that hosts the hexagon family: starting it starts the family's game manager found among the
// level's active descendants (up to 5 levels down), then lets the board take touches (unless the family
// starts its boards from its own home screen). On another sequence (the main road, whose definition names
// the family's board in familyLevelIndex) it plays that one board without the home screen and ends with
// it: a won board completes the level, a lost one fails it. The family's boards are framed by an
// orthographic main camera (the family sizes it per board): on another sequence the level turns the
// camera orthographic while it plays and gives the camera its projection back when it goes. It also holds
// the marching characters the board's clears make: each is a copy of the family's character template, moved
// off any character closer than 0.35; at most 200 live, the oldest removed first.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/vector3.h"
#include "engine/random/random.h"
#include "engine/render/camera.h"
#include "engine/scene/handle.h"
#include "game/core/Level.h"
#include "game/hexa/Castle.h"

class HexaGameHost;

// A character and where it stands.
struct CharacterSpot {
    const engine::GameObject* object = nullptr;
    engine::Vector3 position;
};

class HexaLevel : public Level {
    PP_TYPE(HexaLevel, Level)
  public:
    static constexpr int kHostSearchDepth = 5;
    static constexpr size_t kMaxCharacters = 200;
    static constexpr float kCloseDistance = 0.35f;
    static constexpr int kPlacementAttempts = 10;
    static constexpr float kScatter = 0.75f;

    std::vector<engine::Handle<engine::GameObject>> characters;
    engine::Handle<Castle> castle;
    // The scatter of new characters; seed it for a repeatable run.
    engine::Random random;

    static void describe(engine::TypeBuilder<HexaLevel>& t);

    void startLevel() override;
    // The host's board ended; on another sequence the level ends with it. False when the level leaves the
    // board's end to the family's own screens.
    bool handleBoardEnded(bool won);
    // The family's game manager under this level, nullptr when none.
    HexaGameHost* findGameHost() const;
    // A copy of the character template at `position` (no rotation), a child of the level, moved to a free
    // spot near it and appended to characters.
    void spawnCharacter(engine::Vector3 position);
    // Every character is destroyed (the board they came from has ended).
    void clearCharacters();
    // The live characters and where they stand, gathered once a frame (and again after a spawn or a
    // clear); a character that moves during the frame writes its new place into its own spot.
    std::vector<CharacterSpot>& characterSpots();
    // Whether a spot of characterSpots() other than spot `self` (kNoSpot for none) lies ahead of `here`
    // (a greater z) and closer than `distance`.
    bool anySpotAhead(size_t self, engine::Vector3 here, float distance);
    // Moves spot `index` of characterSpots() to `position`.
    void moveSpot(size_t index, engine::Vector3 position);
    static constexpr size_t kNoSpot = size_t(-1);
    // The side of the square cells the spots are filed under, so a search looks at its neighbours only.
    static constexpr float kSpotCell = 0.5f;

  protected:
    void onDestroy() override;

  private:
    engine::Handle<engine::Camera> borrowedCamera_;  // on another sequence only
    bool cameraWasOrthographic_ = false;
    float cameraOrthographicSize_ = 0.0f;
    std::vector<CharacterSpot> spots_;
    int64_t spotsFrame_ = -1;  // -1 after a spawn or a clear
    // The spots filed by cell: a list per hashed cell, linked through spotNext_ and spotPrev_ (-1 ends a
    // list). Spots too far out for whole cells (or not numbers) are filed in the list kFarBucket, which
    // every search walks.
    static constexpr size_t kSpotBuckets = 1024;
    static constexpr uint32_t kFarBucket = uint32_t(kSpotBuckets);
    std::vector<int> bucketHead_;
    std::vector<int> spotNext_, spotPrev_;
    std::vector<uint32_t> spotBucket_;

    void fileSpot(size_t index);
    void unfileSpot(size_t index);

    bool hasCharacterCloserThan(engine::Vector3 at, float distance, const engine::GameObject* self) const;
};
