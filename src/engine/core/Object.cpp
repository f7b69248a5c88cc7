/*
 * Gives each live object a slot in one table and tells whether an id still names it. Construction
 * takes a freed slot or appends one, destruction empties the slot and raises its generation, and
 * Find compares generations, so an id kept from a former occupant resolves to null.
 */
#include "engine/core/Object.h"

#include <boost/core/demangle.hpp>
#include <vector>

#include "engine/core/Reflection.h"

namespace engine {
namespace {

struct Slot {
  Object* object = nullptr;
  uint32_t generation = 1;
};

struct Table {
  std::vector<Slot> slots{Slot{}};  // slot 0 is the null object
  std::vector<uint32_t> free;
};

// Never destroyed: objects held by other statics (the asset store) may outlive any order of exit.
Table& table() {
  static auto* t = new Table;
  return *t;
}

}  // namespace

Object::Object() {
  Table& t = table();
  uint32_t index;
  if (!t.free.empty()) {
    index = t.free.back();
    t.free.pop_back();
  } else {
    index = static_cast<uint32_t>(t.slots.size());
    t.slots.emplace_back();
  }
  t.slots[index].object = this;
  id_ = {index, t.slots[index].generation};
}

Object::~Object() {
  Table& t = table();
  Slot& slot = t.slots[id_.index];
  slot.object = nullptr;
  // Ids given out for this object stop matching here: if it held slot 5 at generation 1, the next
  // object in slot 5 gets generation 2. Wrapping skips 0, the generation of a default ObjectId.
  if (++slot.generation == 0) slot.generation = 1;
  t.free.push_back(id_.index);
}

const TypeInfo& Object::GetType() const { return TypeOf<Object>(); }

namespace objects {
Object* Find(ObjectId id) {
  const Table& t = table();
  if (id.index == 0 || id.index >= t.slots.size()) return nullptr;
  const Slot& slot = t.slots[id.index];
  return slot.generation == id.generation ? slot.object : nullptr;
}
}  // namespace objects

void ThrowStaleReference(const char* typeName) {
  throw NullReferenceError("The object of type " + boost::core::demangle(typeName) +
                           " has been destroyed but you are still trying to access it.");
}

}  // namespace engine
