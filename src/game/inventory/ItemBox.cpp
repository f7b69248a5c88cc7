/*
 * Runs the handling of a carried box. PickableUpdate casts a ray from the screen centre while the
 * box is open, keeps the area it meets in pointingArea, and offers the buttons that lead back into
 * Open, Close, PlaceItem and TakeItem. Units leave from the back of the box's list and come back
 * from the back of the area's list, so the last unit placed is the first one returned. StopAiming
 * undoes what AimAtArea set up, and runs when the area is lost, the box is closed or the box is
 * dropped.
 */
#include "game/inventory/ItemBox.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/ui/Sprite.h"
#include "game/analytics/TrackerManager.h"
#include "game/hud/LocalizationStringManager.h"
#include "game/hud/Notification.h"
#include "game/inventory/Buttons.h"
#include "game/inventory/CastTool.h"
#include "game/inventory/Container.h"
#include "game/save/SaveManager.h"
#include "game/sound/AudioManager.h"
#include "game/store/SceneReferences.h"
#include "game/store/StoreDatabase.h"

namespace game {
namespace {
constexpr float kSoundDelay = 0.05f;
constexpr float kSoundGap = 0.3f;
constexpr float kLayerChangeDelay = 0.3f;
constexpr engine::Color kWomanPrint{0.6313726f, 0, 0.42745098f, 1};
constexpr engine::Color kManPrint{0, 0.3529412f, 0.67058825f, 1};
constexpr int kPointedColor = 0, kUnpointedColor = 1;
// The label quad's side: its texture coordinates run in metres, the icon spans it once.
constexpr float kLabelSide = 0.14f;
const engine::Vec2 kViewCentre{0.5f, 0.5f};

// One see-through label material per icon, made on first use and shared by every box.
engine::Material* LabelMaterial(const engine::Sprite& icon) {
  std::string name = "label/" + icon.Name();
  if (auto* made = engine::assets::Find<engine::Material>(name)) return made;
  engine::Material& m = engine::Material::Create(name, engine::ShaderKind::LitTextured, engine::BlendMode::Transparent);
  m.SetTexture("_MainTex", icon.GetTexture());
  // The scale turns metres into texture units: a coordinate of 0.14 times 1/0.14 gives 1, the far
  // edge of the icon.
  m.SetVector("_MainTex_ST", {1 / kLabelSide, 1 / kLabelSide, 0, 0});
  return &m;
}

void PlayPickUp(engine::Vec3 at) {
  if (AudioManager* audio = AudioManager::Find()) audio->PlayOneShot(audio->pickUpSound, at);
}

void Refuse(engine::LocalizedString& message) { Notification::Show(message, Notification::kRefusal); }

void HideInfo() {
  if (UIManager* hud = UIManager::TryInstance()) hud->ShowInfoBox(false, nullptr, 0, nullptr, nullptr);
}
}  // namespace

void ItemBox::OnStart() {
  Pickable::OnStart();
  // The units decide the product over whatever was set before. This has to precede LoadImage,
  // which reads itemData.
  if (!itemList.empty()) itemData = itemList.front()->itemData;
  SceneReferences::Get().storeDatabase->spawnedItemBoxes.emplace_back(*this);
  LoadImage();
}

void ItemBox::OnOnDestroy() {
  Pickable::OnOnDestroy();
  // The buttons' handlers are bound to this box, so they must not outlive it.
  for (auto* button : {&placeItemBtn, &takeItemBtn, &openBtn, &closeBtn}) buttons::Remove(*button);
  if (SceneReferences* scene = SceneReferences::TryGet())
    if (StoreDatabase* store = scene->storeDatabase.TryGet())
      std::erase(store->spawnedItemBoxes, engine::Ref<ItemBox>(this));
}

void ItemBox::Open() {
  HideInfo();
  if (isOpened) return;
  openAnim->Play("BoxOpen");
  isOpened = true;
  buttons::Remove(openBtn);
  opened.Invoke();
  engine::StartRoutine(*this, IE_OpenCloseSound());
}

void ItemBox::Close() {
  if (!isOpened) return;
  openAnim->Play("BoxClose");
  isOpened = false;
  buttons::Remove(closeBtn);
  engine::StartRoutine(*this, IE_OpenCloseSound());
}

engine::Routine ItemBox::IE_OpenCloseSound() {
  co_await engine::WaitSeconds{kSoundDelay};
  // The sound plays twice, about 0.05 s and 0.35 s after the start. The position is read anew each
  // time, so the second sound follows a box that has moved.
  for (int i = 0; i < 2; ++i) {
    PlayPickUp(GetTransform().Position());
    co_await engine::WaitSeconds{kSoundGap};
  }
}

// The parameters are taken by value because the routine runs on after its caller has returned. The
// unit may be destroyed during the wait, hence the check after it.
engine::Routine ItemBox::IE_ChangeItemLayer(engine::Ref<Item> go, std::string layerName, float waitTime) {
  co_await engine::WaitSeconds{waitTime};
  if (Item* item = go.TryGet()) item->SetLayer(engine::layers::NameToLayer(layerName));
}

void ItemBox::PlaceItem() {
  LocalizationStringManager& texts = LocalizationStringManager::Get();
  if (itemList.empty()) return Refuse(texts.boxIsEmpty);
  ItemArea* area = AreaAhead();
  if (!area) return;
  engine::Ref<Item> unit = itemList.back();
  // A refused unit stays in the box: the list is shortened only after the area has accepted it.
  if (!area->DisplayItem(*unit)) return;
  engine::StartRoutine(*this, IE_ChangeItemLayer(unit, "Default", kLayerChangeDelay));
  itemList.pop_back();
  // AimAtArea highlights only when the area changes, so the highlight is renewed here, now that
  // the same area holds one more unit.
  area->HighlightArea(true, kPointedColor);
}

void ItemBox::TakeItem() {
  ItemArea* area = pointingArea.TryGet();
  if (!area || !area->itemData) return;
  LocalizationStringManager& texts = LocalizationStringManager::Get();
  ItemSO& product = *area->itemData;
  // A box without a product takes on the area's product if its box family matches. Everything
  // below relies on itemData being set.
  if (!itemData) {
    if (product.boxData.boxType != type) return Refuse(texts.boxSizeIncorrect);
    itemData = product;
  }
  if (area->itemList.empty()) return;
  // Fullness is tested before the product, so a full box reports that it is full even in front of
  // another product. With a packageSize of 8, a box of 7 may take one more and a box of 8 may not.
  if (static_cast<int>(itemList.size()) >= itemData->packageSize) return Refuse(texts.boxIsFull);
  if (&product != itemData.TryGet()) return Refuse(texts.productTypeDoesntMatch);
  TakeFrom(*area);
}

// The area's last unit comes back into the box, lifted, and sits in its grid at once.
void ItemBox::TakeFrom(ItemArea& area) {
  // Refers to the item itself and not to the list entry, so it stays usable when the area's list
  // changes.
  Item& unit = *area.itemList.back();
  itemList.emplace_back(unit);
  unit.SetActiveObj(game::iTemState::fold);
  unit.OnRemove();
  unit.area = nullptr;
  unit.container = nullptr;
  unit.StopMove();
  unit.SetOutline(false);
  unit.MoveVisual();
  // Stops a layer change that PlaceItem left waiting. Without this, a unit placed and taken back
  // within 0.3 s would drop to the Default layer while in the carried box.
  engine::StopAllRoutines(*this);
  unit.SetLayer(engine::layers::NameToLayer("FirstPerson"));
  if (AudioManager* audio = AudioManager::Find()) audio->PlayOneShot(audio->itemPlaceSound, GetTransform().Position());
  // The unit joins the grid's children before Arrange, which lays out what is inside the box.
  unit.GetTransform().SetParent(&gridLayout->GetTransform(), true);
  gridLayout->Arrange();
}

void ItemBox::LoadImage() {
  const ItemSO* product = itemData.TryGet();
  if (!product) return;
  // A product with no sex type leaves the band's colour and material as they are.
  if (engine::MeshRenderer* print = box.TryGet(); print && product->sexType != SexType::none) {
    bool woman = product->sexType == SexType::woman;
    print->SetColor(woman ? kWomanPrint : kManPrint);
    if (engine::Material* m = (woman ? spWoman : spMan).TryGet()) print->SetMaterial(m);
  }
  if (engine::MeshRenderer* label = sp.TryGet(); label && product->itemIcon)
    label->SetMaterial(LabelMaterial(*product->itemIcon));
}

void ItemBox::Picked(Player& holder) {
  Pickable::Picked(holder);
  SetPartsLayer("FirstPerson");
  boxPicked.Invoke(*this);
  HideInfo();
}

void ItemBox::PickableUpdate() {
  Pickable::PickableUpdate();
  UIManager::Instance().SetBoxItemIndicator(static_cast<int>(itemList.size()));
  const LocalizationStringManager& texts = LocalizationStringManager::Get();
  // Open and Close only remove their own button; the opposite one appears here on the next update,
  // once isOpened has changed.
  if (isOpened)
    buttons::Ensure(closeBtn, texts.closeString, engine::Bind<&ItemBox::Close>(this));
  else
    buttons::Ensure(openBtn, texts.openString, engine::Bind<&ItemBox::Open>(this));
  // A closed box casts no ray and counts as aiming at nothing, so closing it also ends the
  // highlight and removes the place and take buttons.
  ItemArea* area = isOpened ? AreaAhead() : nullptr;
  if (area)
    AimAtArea(area);
  else
    StopAiming();
}

ItemArea* ItemBox::AreaAhead() const {
  engine::Camera* camera = engine::Camera::Main();
  if (!camera) return nullptr;
  int count = CastTool::RaycastNonAlloc(camera->ViewportPointToRay(kViewCentre), kReach, itemAreaLayer);
  if (count <= 0) return nullptr;
  engine::Collider* collider = CastTool::GetClosestHit(count).collider.TryGet();
  // The collider may sit on a child of the area, so the search goes up through its parents.
  return collider ? collider->GetComponentInParent<ItemArea>() : nullptr;
}

void ItemBox::AimAtArea(ItemArea* area) {
  if (area != pointingArea.TryGet()) {
    if (ItemArea* previous = pointingArea.TryGet()) previous->HighlightArea(false, kUnpointedColor);
    area->HighlightArea(true, kPointedColor);
  }
  pointingArea = area;
  if (Container* owner = area->container.TryGet()) owner->OnItemBoxPointing();
  const LocalizationStringManager& texts = LocalizationStringManager::Get();
  if (itemList.empty()) {
    buttons::Remove(placeItemBtn);
  } else {
    bool seen = SceneReferences::Get().saveManager->tutorialSaveData.place;
    buttons::Ensure(placeItemBtn, texts.placeString, engine::Bind<&ItemBox::PlaceItem>(this),
                    buttons::TipUnlessSeen(seen, "Place"));
  }
  // The button depends only on the area having a product. A full box or a different product is
  // turned down later, in TakeItem.
  if (area->itemData)
    buttons::Ensure(takeItemBtn, texts.takeString, engine::Bind<&ItemBox::TakeItem>(this), {}, kTakeSlot);
  else
    buttons::Remove(takeItemBtn);
}

// Runs on each update without an area ahead, so it must be harmless when nothing was aimed at.
void ItemBox::StopAiming() {
  if (ItemArea* area = pointingArea.TryGet()) {
    if (Container* owner = area->container.TryGet()) owner->OnItemBoxStopPointing();
    area->HighlightArea(false, kUnpointedColor);
  }
  pointingArea = nullptr;
  buttons::Remove(placeItemBtn);
  buttons::Remove(takeItemBtn);
}

void ItemBox::Dropped() {
  if (TrackerManager* tracker = TrackerManager::instance.TryGet())
    tracker->TrackThrowBox(trashBin != nullptr, static_cast<int>(itemList.size()));
  Pickable::Dropped();
  StopAiming();
  buttons::Remove(closeBtn);
  buttons::Remove(openBtn);
  // An empty carried box sends 0, so -1 marks that no box is held.
  if (UIManager* hud = UIManager::TryInstance()) hud->SetBoxItemIndicator(-1);
  SetPartsLayer("Default");
}

void ItemBox::SetPartsLayer(const char* layerName) {
  int layer = engine::layers::NameToLayer(layerName);
  for (const auto& unit : itemList)
    if (Item* item = unit.TryGet()) item->SetLayer(layer);
  for (const engine::Ref<engine::Transform>& part :
       {itemBox, itemBox2, engine::Ref<engine::Transform>(sp ? &sp->GetTransform() : nullptr)})
    if (engine::Transform* t = part.TryGet()) t->GetNode().Walk([layer](engine::Node& n) { n.SetLayer(layer); });
}

}  // namespace game
