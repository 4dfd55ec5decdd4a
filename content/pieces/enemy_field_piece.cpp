/*
 * Creates one empty marker object per board cell under a FieldEnemy, which keeps them in its
 * boxes.
 */
#include "content/pieces/enemy_field_piece.h"

#include "content/pieces/board_layout.h"
#include "game/enemies/field_enemy.h"

namespace content {

FieldEnemy* BuildEnemyField(engine::Transform* parent) {
  engine::Engine::ConstructionScope scope;
  auto* root = engine::GameObject::Create("FieldEnemy", parent);
  auto* field = root->AddComponent<FieldEnemy>();
  for (int i = 0; i < BoardLayout::kCells; ++i) {
    auto* box = engine::GameObject::Create("EnemyBox" + std::to_string(i), root->transform());
    box->transform()->SetPosition(BoardLayout::EnemyCell(i));
    // Appended in index order, so boxes[0], at z = 2, faces player cell 0 at z = -2.
    field->boxes.emplace_back(box);
  }
  return field;
}

}  // namespace content
