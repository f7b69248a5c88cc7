#pragma once
// The people of the shop: customers in their looks and the hired cashier, built
// from the mesh kit as jointed figures (head, hair, torso, arms and legs in parts)
// that one animator controller walks, turns to reach, look round, shrug at a price
// and hold out money.

#include <span>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class AnimatorController;
class Transform;
}  // namespace engine

namespace game {
class CustomerSkin;
}

namespace content::people {

enum class Hair { Short, Long, Bob, Bun, Curly, Balding, Cap };
enum class Top { Tee, Blouse, Hoodie, Cardigan, Apron };
enum class Bottom { Trousers, Skirt, Shorts };

// One person's look: what they wear, their colours and how broad they are built.
struct Look {
  std::string_view name;
  engine::Color skin, hair, top, trim, bottom, shoes;
  Hair hairStyle = Hair::Short;
  Top topStyle = Top::Tee;
  Bottom bottomStyle = Bottom::Trousers;
  float build = 1;  // across the shoulders and hips
};

// The customers' looks, each the name of its template; and the cashier's uniform.
std::span<const Look> CustomerLooks();
const Look& CashierLook();

// The controller every person plays: the float "Speed" (metres per second walked),
// the bools "PickupMedium" and "HandMoney" and the triggers "Expensive" and "Look".
engine::AnimatorController& PeopleController();

// A person of that look under `parent`, facing +z with its feet on the origin, with
// its animator and the skin's hand bones set. Its meshes are made once per process.
game::CustomerSkin& BuildPerson(const Look& look, engine::Transform* parent);
// The look templates of the customers, made once per world.
std::vector<engine::Ref<game::CustomerSkin>> CustomerSkins();

}  // namespace content::people
