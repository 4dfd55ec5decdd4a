/*
 * Drives an arrow from the engine clock and maps its angle to a reward section. Update sets the
 * angle, then Follow reads it back from the transform and reports the section when it differs from
 * the last one reported. Stop uses the same lookup on the angle the last Update left.
 */
#include "ui/popups/fortune_wheel.h"

#include <cmath>
#include <sstream>

#include "game/config/const.h"
#include "platform/engine/debug.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"
#include "ui/game_sounds.h"

namespace {
std::string Describe(const FortuneWheelConfig* section) {
  if (!section) return "none";
  std::ostringstream out;
  out << "x" << section->multiply << " [" << section->fromAngle << ", " << section->toAngle << ")";
  return out.str();
}
}  // namespace

void FortuneWheel::Start() { isSpining = true; }

void FortuneWheel::OnEnable() {
  // A wheel shown again reports its section afresh.
  _hasLast = false;
  GameSounds::PlayLoopSoundEffect(DATA_RESOURCES::AUDIO::FORTUNE_WHEEL, kLoopVolume);
}

void FortuneWheel::OnDisable() { GameSounds::StopLoopSoundEffect(DATA_RESOURCES::AUDIO::FORTUNE_WHEEL); }

float FortuneWheel::SweepAngle(double gameTime, int speed) {
  // fmod keeps the sign of its first operand, so a negative speed needs the wrap below. At speed
  // -100, one second gives -100, wrapped to 260, and |260 - 180| - 90 is -10; time 0 gives 90.
  double r = std::fmod(gameTime * speed, 360.0);
  if (r < 0) r += 360.0;
  return static_cast<float>(std::abs(r - 180.0) - 90.0);
}

float FortuneWheel::ArrowAngle() const {
  if (!arrow) return 0.0f;
  // Rounded to a thousandth of a degree: the stored rotation does not give back exactly
  // the angle that was set, and a section edge must not depend on that noise.
  double a = std::fmod(std::round(arrow->localEulerAngles().z * 1000.0) / 1000.0, 360.0);
  if (a < 0) a += 360.0;
  return static_cast<float>(a);
}

float FortuneWheel::SignedAngle() const {
  float a = ArrowAngle();
  return a > 180.0f ? a - 360.0f : a;
}

const FortuneWheelConfig* FortuneWheel::SectionAt(float signedAngle) const {
  // Ranges are stored in negated angles: an arrow at -10 looks for the range holding 10. Where two
  // ranges meet, the edge belongs to the one starting there.
  const float negated = -signedAngle;
  for (const FortuneWheelConfig& section : rewards)
    if (section.fromAngle <= negated && negated < section.toAngle) return &section;
  return nullptr;
}

void FortuneWheel::Update() {
  if (!isSpining || !arrow) return;
  arrow->SetLocalEulerAngles({0.0f, 0.0f, SweepAngle(engine::Time::timeAsDouble(), rotateSpeed)});
  Follow();
}

void FortuneWheel::Follow() {
  if (ArrowAngle() <= kX5Angle && OnX5) OnX5();
  const FortuneWheelConfig* section = CurrentSection();
  std::optional<int> index;
  if (section) index = static_cast<int>(section - rewards.data());
  // An empty index means no section, so _hasLast is what tells that apart from nothing reported
  // yet.
  if (_hasLast && index == _lastReward) return;
  _hasLast = true;
  _lastReward = index;
  if (OnValueChange) OnValueChange(section);
}

std::optional<FortuneWheelConfig> FortuneWheel::Stop() {
  isSpining = false;
  const FortuneWheelConfig* section = CurrentSection();
  engine::Debug::Logf("Stop wheel. Angle: {}. Result: {}", SignedAngle(), Describe(section));
  if (!section) return std::nullopt;
  return *section;
}

void FortuneWheel::StopSpin() { isSpining = false; }
