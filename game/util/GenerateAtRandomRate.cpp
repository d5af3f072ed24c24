/*
 * Generates first and waits afterwards, so no delay precedes the first generation and none follows
 * the last.
 */
#include "game/util/GenerateAtRandomRate.h"

#include "game/util/Generatable.h"

engine::Task GenerateAtRandomRate::doGenerate() {
    while (true) {
        const int noted = count;
        generateTarget();
        // With count 2 it generates, drops to 1, waits, generates again, drops to 0 and ends.
        if (noted != -1 && --count <= 0) co_return;
        co_await engine::waitSeconds(rateDelayRange.randomValue());
    }
}

void GenerateAtRandomRate::generateTarget() {
    for (engine::Behaviour* behaviour : target->getComponents<engine::Behaviour>())
        if (auto* generatable = dynamic_cast<Generatable*>(behaviour)) generatable->generate();
}

PP_TYPE_IMPL(GenerateAtRandomRate)
