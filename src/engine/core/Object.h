#pragma once
// Engine objects and the references that reach them. Every node, component and
// asset is an Object; everything else holds a Ref<T>, an index with a
// generation, which tests false once the object is gone and throws when used then.

#include <boost/describe/class.hpp>
#include <cstdint>
#include <string>
#include <type_traits>

#include "engine/core/Error.h"

namespace engine {

class TypeInfo;

struct ObjectId {
  uint32_t index = 0;  // 0 is the null object
  uint32_t generation = 0;
  friend constexpr bool operator==(ObjectId, ObjectId) = default;
  explicit constexpr operator bool() const { return index != 0; }
};

class Object {
 public:
  Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object();

  ObjectId Id() const { return id_; }
  // The described type of the object (its most derived registered class).
  virtual const TypeInfo& GetType() const;

 private:
  ObjectId id_;
  BOOST_DESCRIBE_CLASS(Object, (), (), (), ())
};

// The table from ids to live objects. Main thread only.
namespace objects {
Object* Find(ObjectId id);
}  // namespace objects

[[noreturn]] void ThrowStaleReference(const char* typeName);

template <class T>
class Ref {
 public:
  constexpr Ref() = default;
  constexpr Ref(std::nullptr_t) {}                                       // NOLINT(google-explicit-constructor)
  Ref(T* object) : id_(object ? AsObject(object)->Id() : ObjectId{}) {}  // NOLINT(google-explicit-constructor)
  Ref(T& object) : id_(AsObject(&object)->Id()) {}                       // NOLINT(google-explicit-constructor)
  template <class U>
    requires std::is_convertible_v<U*, T*>
  Ref(const Ref<U>& other) : id_(other.Id()) {}  // NOLINT(google-explicit-constructor)

  // The object, or nullptr when it is gone or was never set.
  T* TryGet() const noexcept { return static_cast<T*>(objects::Find(id_)); }
  // The object; throws NullReferenceError when it is gone.
  T* Get() const {
    T* object = TryGet();
    if (!object) ThrowStaleReference(typeid(T).name());
    return object;
  }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const noexcept { return objects::Find(id_) != nullptr; }

  ObjectId Id() const { return id_; }
  void Reset() { id_ = {}; }

  friend bool operator==(const Ref& a, const Ref& b) { return a.id_ == b.id_; }
  // Compares with null as a dead object does: a gone object equals nullptr.
  friend bool operator==(const Ref& a, std::nullptr_t) { return !a; }
  friend bool operator==(const Ref& a, const T* b) { return a.TryGet() == b; }

  // A reference from an id whose object is known to be a T (or gone).
  static Ref FromId(ObjectId id) {
    Ref r;
    r.id_ = id;
    return r;
  }

 private:
  static const Object* AsObject(const T* object) { return object; }
  ObjectId id_;
};

// A checked downcast: an empty reference when the object is no U.
template <class U, class T>
Ref<U> RefCast(const Ref<T>& ref) {
  T* object = ref.TryGet();
  if (!object) return {};
  U* derived = dynamic_cast<U*>(object);
  return derived ? Ref<U>(derived) : Ref<U>();
}

}  // namespace engine

template <class T>
struct std::hash<engine::Ref<T>> {
  size_t operator()(const engine::Ref<T>& r) const noexcept {
    return (static_cast<size_t>(r.Id().generation) << 32) ^ r.Id().index;
  }
};
template <>
struct std::hash<engine::ObjectId> {
  size_t operator()(engine::ObjectId id) const noexcept {
    return (static_cast<size_t>(id.generation) << 32) ^ id.index;
  }
};
