/*
 * Dresses a tile by looking its colour up through the game manager's colour table, then handing
 * the entry's material to the mesh and its sprite to both icons.
 */
#include "game/hexa/HexaCell.h"

#include "engine/log/log.h"
#include "engine/render/material.h"
#include "game/hexa/ColorConfig.h"
#include "game/hexa/HexaGameManager.h"

namespace Hexa {

void HexaCell::describe(engine::TypeBuilder<HexaCell>& t) {
    t.field("meshRenderer", &HexaCell::meshRenderer)
        .field("icon1", &HexaCell::icon1)
        .field("icon2", &HexaCell::icon2);
}

namespace {
// A null sprite disables the icon, so a tile dressed again with a colour that has no picture
// doesn't keep showing the former one.
void showSprite(engine::MeshRenderer* icon, const std::shared_ptr<engine::Sprite>& sprite) {
    if (!icon) return;
    icon->setEnabled(sprite != nullptr);
    if (sprite) icon->material()->setMainTexture(sprite->texture());
}
}  // namespace

void HexaCell::initCell(int colorID) {
    GameManager* game = GameManager::Instance();
    const ColorConfig* colors = game ? game->colorConfig.get() : nullptr;
    const ColorItem* item = colors ? colors->find(colorID) : nullptr;
    // Also reached when the manager or the table itself is absent, so the logged message doesn't
    // prove that only this entry is missing.
    if (!item) {
        engine::Log::error(name() + ": no colour " + std::to_string(colorID) + " in the colour table", this);
        return;
    }
    if (engine::MeshRenderer* mesh = meshRenderer.get()) mesh->setSharedMaterial(item->material);
    showSprite(icon1.get(), item->surfaceSpr);
    showSprite(icon2.get(), item->surfaceSpr);
}

}  // namespace Hexa

PP_TYPE_IMPL(Hexa::HexaCell)
