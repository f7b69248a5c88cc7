// The day's online-gift progress in the preference store: each claimed milestone
// and the seconds online, under keys of today's date.

#include "engine/locale/Culture.h"
#include "engine/storage/Preferences.h"
#include "game/gifts/OnlineGift.h"
#include "game/save/SaveManager.h"
#include "game/store/SceneReferences.h"

namespace game {
// A claim is never written back to 0.
void SaveManager::SaveOnlineGiftProgress() const {
  OnlineGift* gift = SceneReferences::Get().onlineGift.TryGet();
  if (!gift) return;
  std::string today = engine::culture::TodayText();
  for (const auto& milestone : gift->giftMilestones)
    if (milestone->Claimed()) engine::prefs::SetInt(milestone->Name() + today, 1);
  engine::prefs::SetFloat(kOnlineTimeKey + today, gift->OnlineTime());
  engine::prefs::Save();
}

void SaveManager::LoadOnlineGiftProgress() const {
  OnlineGift* gift = SceneReferences::Get().onlineGift.TryGet();
  if (!gift) return;
  std::string today = engine::culture::TodayText();
  gift->SetOnlineTimer(engine::prefs::GetFloat(kOnlineTimeKey + today, 0));
  for (const auto& milestone : gift->giftMilestones)
    milestone->LoadState(engine::prefs::GetInt(milestone->Name() + today) == 1);
}

}  // namespace game
