// Data tags on level content naming its setting and its mood; nothing in the game reads them.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/field_codec.h"

// The numbers are written out, so a value inserted in the middle does not shift the others. A new
// value also needs a row in the PP_ENUM table below.
enum class EnvironmentType {
    Unknown = 0,
    WildWest = 1,
    ArtGallery = 2,
    BankRobbery = 3,
    Prison = 4,
};

PP_ENUM(EnvironmentType, {EnvironmentType::Unknown, "Unknown"}, {EnvironmentType::WildWest, "WildWest"},
        {EnvironmentType::ArtGallery, "ArtGallery"}, {EnvironmentType::BankRobbery, "BankRobbery"},
        {EnvironmentType::Prison, "Prison"})

class EnvironmentTag : public engine::Behaviour {
    PP_TYPE(EnvironmentTag, engine::Behaviour)
  public:
    // A tag whose content sets no environment stays Unknown.
    EnvironmentType environment = EnvironmentType::Unknown;

    static void describe(engine::TypeBuilder<EnvironmentTag>& t) {
        t.field("environment", &EnvironmentTag::environment);
    }
};

// Built like EnvironmentTag, except that its enumeration is nested in the class.
class FeelingTag : public engine::Behaviour {
    PP_TYPE(FeelingTag, engine::Behaviour)
  public:
    enum class Feeling {
        Custom = 0,
        Nature = 1,
        Fun = 2,
        Sad = 3,
        Danger = 4,
        Fight = 5,
        Funny = 6,
        Empowering = 7,
        Jungle = 8,
        RainWithThunder = 9,
        Story = 10,
    };

    // Custom is number 0 and the default, so an unset tag cannot be told from one set to Custom.
    Feeling feeling = Feeling::Custom;

    // Only declared here: the body follows the PP_ENUM table, because describing the field needs
    // the enumeration's names.
    static void describe(engine::TypeBuilder<FeelingTag>& t);
};

// Has to stand after the class, which declares the enumeration, and before the body of describe,
// which uses it.
PP_ENUM(FeelingTag::Feeling, {FeelingTag::Feeling::Custom, "Custom"}, {FeelingTag::Feeling::Nature, "Nature"},
        {FeelingTag::Feeling::Fun, "Fun"}, {FeelingTag::Feeling::Sad, "Sad"},
        {FeelingTag::Feeling::Danger, "Danger"}, {FeelingTag::Feeling::Fight, "Fight"},
        {FeelingTag::Feeling::Funny, "Funny"}, {FeelingTag::Feeling::Empowering, "Empowering"},
        {FeelingTag::Feeling::Jungle, "Jungle"}, {FeelingTag::Feeling::RainWithThunder, "RainWithThunder"},
        {FeelingTag::Feeling::Story, "Story"})

inline void FeelingTag::describe(engine::TypeBuilder<FeelingTag>& t) {
    t.field("feeling", &FeelingTag::feeling);
}
