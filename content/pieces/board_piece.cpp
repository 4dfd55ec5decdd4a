#include "content/pieces/board_piece.h"

#include "content/pieces/board_layout.h"
#include "game/board/field.h"
#include "platform/render/mesh_renderer.h"

namespace content {

namespace {
// Frames are drawn just above the ground so the scenery never hides them.
constexpr float kFrameHeight = 0.02f;
// The plane primitive is 10 units wide; a frame is a little narrower than a cell.
constexpr float kFrameScale = 0.09f;
}  // namespace

engine::GameObject* CreateBoardRoot(engine::Transform* parent) {
  return engine::GameObject::Create("Field", parent);
}

void AddBoardCells(Field& field) {
  engine::Transform* root = field.transform();
  for (int i = 0; i < BoardLayout::kCells; ++i) {
    auto* cell = engine::GameObject::Create("PlaceBox" + std::to_string(i), root);
    cell->transform()->SetPosition(BoardLayout::PlayerCell(i));
    auto* box = cell->AddComponent<PlaceBox>();
    box->index = i;

    auto* frame = engine::GameObject::Create("Frame", cell->transform());
    frame->transform()->SetLocalPosition({0.0f, kFrameHeight, 0.0f});
    frame->transform()->SetLocalScale({kFrameScale * CONST::CELL_X, 1.0f, kFrameScale * CONST::CELL_X});
    auto* renderer = frame->AddComponent<engine::MeshRenderer>();
    renderer->SetPrimitive(engine::PrimitiveType::Plane);
    auto material = std::make_shared<engine::Material>("CellFrame");
    material->shader = "Unlit";
    renderer->SetSharedMaterial(material);
    box->renderer = renderer;
    field.placeableBoxes.emplace_back(box);
  }
}

}  // namespace content
