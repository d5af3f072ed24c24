// The common localized texts of the game, filled in by designers; no behaviour of its own.
#pragma once

#include "engine/localization/localized_string.h"
#include "engine/scene/field_codec.h"
#include "game/ui/LocalizedMessage.h"

// Gathers shared texts in one plain struct and registers each member by name through describe().
// Two member types are mixed: a LocalizedMessage carries a message text of its own beside its
// string-table reference, while a bare LocalizedString is the reference without that text. Adding
// a text takes both a member and a matching field() line.
struct LocalizationReferences {
    LocalizedMessage touchToBegin;
    LocalizedMessage holdToMove;
    LocalizedMessage dragToAttack;
    LocalizedMessage dragToMove;
    LocalizedMessage drawOnFace;
    LocalizedMessage drawGraffiti;
    LocalizedMessage dragToAvoidBullets;
    LocalizedMessage dragToAvoidLasers;
    LocalizedMessage tapHimDown;
    LocalizedMessage writeItDown;
    LocalizedMessage aimToShoot;
    LocalizedMessage slideToMove;
    LocalizedMessage sprayMarbles;
    LocalizedMessage timeOut;
    LocalizedMessage continueButton;
    LocalizedMessage skipButton;
    LocalizedMessage notEnoughCoins;
    // A plain reference has no message text beside it, so code that wants a fallback for one has
    // to bring its own.
    engine::LocalizedString levelIndex;
    engine::LocalizedString unlockAtLevel;
    engine::LocalizedString select;
    engine::LocalizedString unlockedSomething;
    // This one is a LocalizedMessage, unlike unlockAtLevel, so the two cannot be passed to the
    // same code unchanged.
    LocalizedMessage unlockAtNextLevel;
    engine::LocalizedString keepPlaceholder;
    engine::LocalizedString collectedCoinsPlaceholder;
    engine::LocalizedString getItFor;

    static void describe(engine::StructBuilder<LocalizationReferences>& b) {
        using R = LocalizationReferences;
        // Each member is listed under its own name in declaration order; one left out would still
        // compile but stay unknown to the builder.
        b.field("touchToBegin", &R::touchToBegin)
            .field("holdToMove", &R::holdToMove)
            .field("dragToAttack", &R::dragToAttack)
            .field("dragToMove", &R::dragToMove)
            .field("drawOnFace", &R::drawOnFace)
            .field("drawGraffiti", &R::drawGraffiti)
            .field("dragToAvoidBullets", &R::dragToAvoidBullets)
            .field("dragToAvoidLasers", &R::dragToAvoidLasers)
            .field("tapHimDown", &R::tapHimDown)
            .field("writeItDown", &R::writeItDown)
            .field("aimToShoot", &R::aimToShoot)
            .field("slideToMove", &R::slideToMove)
            .field("sprayMarbles", &R::sprayMarbles)
            .field("timeOut", &R::timeOut)
            .field("continueButton", &R::continueButton)
            .field("skipButton", &R::skipButton)
            .field("notEnoughCoins", &R::notEnoughCoins)
            .field("levelIndex", &R::levelIndex)
            .field("unlockAtLevel", &R::unlockAtLevel)
            .field("select", &R::select)
            .field("unlockedSomething", &R::unlockedSomething)
            .field("unlockAtNextLevel", &R::unlockAtNextLevel)
            .field("keepPlaceholder", &R::keepPlaceholder)
            .field("collectedCoinsPlaceholder", &R::collectedCoinsPlaceholder)
            .field("getItFor", &R::getItFor);
    }
};
