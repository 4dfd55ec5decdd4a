/*
 * Each update of a leaf task reads its bound shared variables, acts on the Unit fetched at wake-up
 * and answers with a status. The finder tasks write the `enemy` and `enemies` variables that the
 * attack, facing and movement tasks read, so a tree has to run a finder first. A search that finds
 * no living enemy sends the tree's owner the event "Complete". Movement alone uses physics,
 * through the helpers at the top, and is the one task here that answers Running.
 */
#include "game/ai/unit_tasks.h"

#include <array>

#include <glm/gtc/quaternion.hpp>
#include <glm/gtx/norm.hpp>

#include "game/enemies/camera_shake.h"
#include "platform/bt/behavior_tree.h"
#include "platform/engine/debug.h"
#include "platform/engine/time.h"
#include "platform/physics/collider.h"
#include "platform/physics/layer_mask.h"
#include "platform/physics/physics.h"

using bt::TaskStatus;
using namespace engine;

namespace {
// The horizontal look rotation from `from` towards `to`; nullopt when they coincide.
std::optional<glm::quat> FlatLook(const glm::vec3& from, const glm::vec3& to) {
  // Height is dropped so that a unit turns about the vertical axis and does not tilt towards a
  // higher or lower target. The limit is on the squared length, about 1e-6 units of distance;
  // normalising a zero vector would give NaN.
  glm::vec3 d = to - from;
  d.y = 0;
  if (glm::length2(d) < 1e-12f) return std::nullopt;
  return glm::quatLookAtLH(glm::normalize(d), glm::vec3(0, 1, 0));
}

// ---- physics queries on the layer "Unit"
int UnitMask() {
  // Looked up on the first query and kept for all later ones.
  static const int mask = LayerMask::GetMask("Unit");
  return mask;
}

int OverlapUnits(const glm::vec3& center, const glm::vec3& halfExtents, const glm::quat& rotation,
                 std::array<Collider*, 10>& out) {
  return Physics::OverlapBoxNonAlloc(center, halfExtents, out, rotation, UnitMask());
}

// The first unit collider along the ray other than `self`.
Collider* RaycastUnits(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, const Collider* self) {
  // The second cast covers the distance left after the step. With extents of 0.5 in x and z the
  // step is 1.0, so a range of 1.5 leaves 0.5; with a range of 1.0 nothing is left and the result
  // is null.
  RaycastHit hit;
  glm::vec3 from = origin;
  float left = maxDistance;
  // A ray may report the collider it starts in; step past it once.
  for (int i = 0; i < 2 && left > 0; ++i) {
    if (!Physics::Raycast(from, direction, hit, left, UnitMask())) return nullptr;
    if (hit.collider != self) return hit.collider;
    if (!self) return nullptr;
    float skip = 0;
    glm::vec3 e = self->bounds().extents;
    // The larger horizontal extent, doubled, clears the collider from any point inside it along an
    // axis; the floor of 0.01 keeps the ray moving when the extents are zero.
    skip = std::max({e.x, e.z, 0.01f}) * 2.0f;
    from = from + direction * skip;
    left -= skip;
  }
  return nullptr;
}
GameObject* ColliderObject(Collider* collider) { return collider ? collider->gameObject() : nullptr; }

const char* OpposingTag(const GameObject& go) { return go.CompareTag("Player") ? "Enemy" : "Player"; }
}  // namespace

TaskStatus Attack::OnUpdate() {
  // Success is returned even without a unit, so a sequence goes on to its next task.
  if (Unit) Unit->Attack(enemy->Get());
  return TaskStatus::Success;
}

TaskStatus AttackEnemies::OnUpdate() {
  if (Unit) Unit->Attack(enemies->Value());
  return TaskStatus::Success;
}

TaskStatus FaceEnemy::OnUpdate() {
  ::Unit* target = enemy->Get();
  if (Unit && target)
    if (auto look = FlatLook(Unit->transform()->position(), target->transform()->position()))
      Unit->transform()->SetRotation(*look);
  return TaskStatus::Success;
}

TaskStatus FindAllEnemy::OnUpdate() {
  // Without a unit the list is emptied, so no enemies of an earlier search remain in it.
  enemies->SetValue(Unit ? Unit->GetEnemies() : UnitList{});
  Debug::Logf("CALL FIND ALL ENEMY. ENEMY COUNT: {}", enemies->Value().size());
  return TaskStatus::Success;
}

TaskStatus FindNearestEnemy::OnUpdate() {
  ::Unit* nearest = Unit ? Unit->FindNearestEnemy() : nullptr;
  if (nearest) {
    // The same enemy as last frame: nothing to write (a write takes and drops a hold on
    // the enemy's life token).
    if (enemy->Get() != nearest) enemy->Set(nearest);
    return TaskStatus::Success;
  }
  // The variable is cleared before the event goes out, so whoever handles "Complete" does not find
  // a stale enemy.
  enemy->Set(nullptr);
  if (Owner()) Owner()->SendEvent("Complete");
  return TaskStatus::Failure;
}

TaskStatus IsEnemiesAlive::OnUpdate() {
  Debug::Log("Check enemies alive status");
  bool found = false;
  for (::Unit* member : enemies->Value()) {
    // Entries of the list may be null and are passed over; the loop stops at the first living
    // member.
    if (!member) continue;
    bool alive = member->CurrentHealth() > 0;
    Debug::Logf("Unit {} alive status: {}", member->name(), alive ? "True" : "False");
    if (alive) {
      found = true;
      break;
    }
  }
  Debug::Logf("Result: {}", found ? "True" : "False");
  if (found) return TaskStatus::Success;
  if (Owner()) Owner()->SendEvent("Complete");
  return TaskStatus::Failure;
}

TaskStatus IsEnemyAlive::OnUpdate() {
  ::Unit* target = enemy->Get();
  return target && target->CurrentHealth() > 0 ? TaskStatus::Success : TaskStatus::Failure;
}

TaskStatus MoveUtilInAttackRange::OnUpdate() {
  if (!Unit) return TaskStatus::Failure;
  if (Unit->race == Race::Ranger) return TaskStatus::Success;
  ::Unit* target = enemy->Get();
  if (!target || target->CurrentHealth() <= 0) return TaskStatus::Failure;

  Transform* t = Unit->transform();
  // Range and speed fall back to 1.5 and 1.0 for a unit without a stat record.
  const float range = Unit->stat ? Unit->stat->attackRange : 1.5f;
  const float speed = Unit->stat ? Unit->stat->speed : 1.0f;
  glm::vec3 position = t->position();
  std::array<Collider*, 10> colliders;  // colliders past the tenth are ignored
  // Half extents around the unit, turned with it: at range 1.5 the box is 1 wide, 2 high and
  // reaches 1.5 both ahead and behind.
  int found = OverlapUnits(position, glm::vec3(0.5f, 1.0f, range), t->rotation(), colliders);
  if (found > 0) {
    const char* opposing = OpposingTag(*Unit->gameObject());
    for (int i = 0; i < found; ++i) {
      // The unit's own collider lies in the box too and must not count as a neighbour.
      if (colliders[i] == Unit->collider()) continue;
      GameObject* other = ColliderObject(colliders[i]);
      if (other && other->CompareTag(opposing)) {
        Unit->StopMoving();
        return TaskStatus::Success;
      }
    }
    Collider* ahead = RaycastUnits(position, t->forward(), range, Unit->collider());
    GameObject* blocker = ahead ? ColliderObject(ahead) : nullptr;
    // Running without a step: the unit keeps its place and tries again on the next update.
    if (blocker && blocker->CompareTag(Unit->tag())) return TaskStatus::Running;
  }

  if (!Unit->IsMoving()) Unit->SetMoving();
  float dt = Time::deltaTime();
  // Turns by a share of the remaining angle: at speed 2 and a frame of 0.02 s, 4 percent. The cap
  // at 1 stops a long frame from turning past the target.
  if (auto look = FlatLook(position, target->transform()->position()))
    t->SetRotation(glm::slerp(t->rotation(), *look, std::min(1.0f, dt * speed)));
  // The step follows the new facing rather than the straight line to the target, so the unit walks
  // a curve until it is aligned.
  t->SetPosition(position + t->forward() * (speed * dt));
  return TaskStatus::Running;
}

TaskStatus ShakeCamera::OnUpdate() {
  CameraShake::Shake(duration, amount);
  return TaskStatus::Success;
}

TaskStatus Victory::OnUpdate() {
  if (Unit) Unit->SetWin();
  return TaskStatus::Success;
}
