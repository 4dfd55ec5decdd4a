/*
 * Counts the gem label with a tween whose steps go through Show, which records the value even
 * without a label. Awake only reads the wallet; the text is first written by an update call.
 */
#include "ui/hud/gem_box.h"

#include "game/save/data_manager.h"
#include "platform/gui/graphic.h"
#include "shell/my_func.h"

void GemBox::Awake() {
  BaseController::Awake();
  _currentGem = DataManager::Instance().UserData.Gem();
  _displayed = _currentGem;
}

void GemBox::OnDestroy() {
  if (_sq) _sq->Kill();
  _sq.reset();
  BaseController::OnDestroy();
}

void GemBox::Show(int64_t value) {
  _displayed = value;
  if (gemValue) gemValue->text = MyFunc::FormatMoney(value);
}

void GemBox::UpdateGemImmediately(int64_t val) {
  if (_sq) _sq->Kill();
  _sq.reset();
  Show(val);
}

void GemBox::UpdateGem(int64_t /*val*/, float duration) {
  const int64_t target = DataManager::Instance().UserData.Gem();
  // From the value on screen: a count still running stops where it is and the new one
  // goes on from there.
  const int64_t from = _displayed;
  // Two live tweens would both write the label. A count from 100 to 200 cut at 150, with the
  // wallet now at 300, runs from 150 to 300.
  if (_sq) _sq->Kill();
  _currentGem = target;
  engine::Ref<GemBox> self(this);
  _sq = engine::Tweens::Int64(from, target, duration, [self](int64_t value) {
    if (GemBox* box = self.Get()) box->Show(value);
  });
  _sq->SetTarget(this);
  _sq->OnComplete([self] {
    GemBox* box = self.Get();
    if (!box) return;
    // The wallet is read again because it may have changed during the count.
    box->_currentGem = DataManager::Instance().UserData.Gem();
    box->Show(box->_currentGem);
    box->_sq.reset();
  });
}
