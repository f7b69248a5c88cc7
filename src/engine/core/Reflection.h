#pragma once
// One description for each type. A class lists its authored fields (and the
// methods that authored event calls may name) once, with ENGINE_CLASS; that list
// serves JSON, cloning and every walk over fields. Nobody mirrors fields by hand.

#include <any>
#include <boost/describe.hpp>
#include <boost/mp11/algorithm.hpp>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Json.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {

template <class T>
const TypeInfo& TypeOf();

// Old id to new id, for the references inside a cloned subtree.
using RefMap = std::unordered_map<ObjectId, ObjectId>;

// Editor metadata: a marker on a type (field empty) or on one of its fields,
// for tools to read; the running game reads none of it. A type lists its markers
// in a hidden friend, `std::vector<TypeMarker> EngineMarkers(std::type_identity<Class>)`.
struct TypeMarker {
  std::string_view field;
  std::any marker;
};

// What JSON reading and writing need to know about references to named assets,
// and where it collects the problems it meets.
class JsonContext {
 public:
  virtual ~JsonContext() = default;
  // The asset of that type and name; an empty id (and an error noted) when none.
  virtual ObjectId ResolveAsset(const TypeInfo& type, std::string_view name);
  virtual std::string AssetName(ObjectId id);

  // Every declared field must be present (catalogue files); else absent fields keep their values.
  bool strict = false;
  std::string file;                 // named in errors
  std::vector<std::string> errors;  // "file: key: problem"
  std::vector<std::string> path;    // the keys above the value being read

  void Fail(std::string_view problem);
  std::string Where() const;
};

class TypeInfo {
 public:
  std::string_view Name() const { return name_; }
  const TypeInfo* Base() const { return base_; }
  bool IsA(const TypeInfo& other) const;
  bool IsAbstract() const { return create_ == nullptr; }
  // A new default object of the type; throws NotSupportedError when abstract.
  Object* Create() const;
  void CopyFields(Object& destination, const Object& source) const { copy_(destination, source); }
  void RemapRefs(Object& object, const RefMap& map) const { remap_(object, map); }
  void ReadJson(Object& object, const Json& json, JsonContext& context) const { read_(object, json, context); }
  Json WriteJson(const Object& object, JsonContext& context) const { return write_(object, context); }
  // Which lifecycle calls the type overrides (meaningful for components).
  uint32_t Hooks() const { return hooks_; }

  // A public method of the type (or its bases) named `name` taking exactly A...; null when none.
  template <class... A>
  const std::function<void(Object&, A...)>* FindMethod(std::string_view name) const {
    for (const TypeInfo* t = this; t; t = t->base_)
      for (const auto& m : t->methods_)
        if (m.name == name && m.signature == typeid(void(A...)))
          return std::any_cast<std::function<void(Object&, A...)>>(&m.invoker);
    return nullptr;
  }

  // The type's own markers; FindMarker looks in the bases too.
  const std::vector<TypeMarker>& Markers() const { return markers_; }
  template <class M>
  const M* FindMarker(std::string_view field = {}) const {
    for (const TypeInfo* t = this; t; t = t->base_)
      for (const auto& m : t->markers_)
        if (m.field == field)
          if (const M* marker = std::any_cast<M>(&m.marker)) return marker;
    return nullptr;
  }

  template <class T>
  friend const TypeInfo& TypeOf();

 private:
  struct Method {
    std::string_view name;
    std::type_index signature = typeid(void);
    std::any invoker;
  };
  std::string_view name_;
  const TypeInfo* base_ = nullptr;
  Object* (*create_)() = nullptr;
  void (*copy_)(Object&, const Object&) = nullptr;
  void (*remap_)(Object&, const RefMap&) = nullptr;
  void (*read_)(Object&, const Json&, JsonContext&) = nullptr;
  Json (*write_)(const Object&, JsonContext&) = nullptr;
  uint32_t hooks_ = 0;
  std::vector<Method> methods_;
  std::vector<TypeMarker> markers_;
};

// The registry by name, filled at start-up by explicit calls (never by static initialisers).
namespace types {
void Register(const TypeInfo& type);
const TypeInfo* Find(std::string_view name);
template <class T>
void Register() {
  Register(TypeOf<T>());
}
}  // namespace types

// Grants the engine's walks access to private fields and protected hooks.
struct TypeAccess;

// Extra facts a family of types adds to its TypeInfo (components: their hooks).
inline uint32_t EngineTypeHooks(const void*) { return 0; }
// Whether a family of types reads and writes its fields as JSON (assets do;
// components, built in code, do not, so their references need no complete types).
constexpr bool EngineTypeJson(const void*) { return false; }

// A field's name before it was renamed. A type lists its renamed fields in a
// hidden friend `std::span<const FormerName> EngineFormerNames(std::type_identity<Class>)`.
struct FormerName {
  std::string_view field;
  std::string_view former;
};

// ---- Field walks ------------------------------------------------------------

namespace field {

template <class T>
concept Described = boost::describe::has_describe_members<T>::value;

template <class F>
struct Visitor;

// Each data member of T, with its bases', as (name, member pointer).
template <class T, class F>
void ForEachMember(F&& f) {
  using namespace boost::describe;
  using Members = describe_members<T, mod_public | mod_protected | mod_private | mod_inherited>;
  boost::mp11::mp_for_each<Members>([&](auto d) {
    if constexpr (!std::is_member_function_pointer_v<decltype(d.pointer)>) f(d.name, d.pointer);
  });
}

// -- Reading ---------------------------------------------------------------
void Read(bool& v, const Json& j, JsonContext& c);
void Read(int& v, const Json& j, JsonContext& c);
void Read(int64_t& v, const Json& j, JsonContext& c);
void Read(uint32_t& v, const Json& j, JsonContext& c);
void Read(float& v, const Json& j, JsonContext& c);
void Read(double& v, const Json& j, JsonContext& c);
void Read(std::string& v, const Json& j, JsonContext& c);
void Read(Vec2& v, const Json& j, JsonContext& c);
void Read(Vec3& v, const Json& j, JsonContext& c);
void Read(Vec4& v, const Json& j, JsonContext& c);
void Read(Vec2i& v, const Json& j, JsonContext& c);
void Read(Quat& v, const Json& j, JsonContext& c);
void Read(Color& v, const Json& j, JsonContext& c);
inline void Read(Json& v, const Json& j, JsonContext&) { v = j; }

template <class E>
  requires std::is_enum_v<E>
void Read(E& v, const Json& j, JsonContext& c) {
  int i = static_cast<int>(v);
  Read(i, j, c);
  v = static_cast<E>(i);
}
template <class T>
void Read(Ref<T>& v, const Json& j, JsonContext& c);
template <class T>
void Read(std::vector<T>& v, const Json& j, JsonContext& c);
// A list of flags packs its elements, so it is read flag by flag.
void Read(std::vector<bool>& v, const Json& j, JsonContext& c);
template <class T>
  requires Described<T> && (!std::is_base_of_v<Object, T>)
void Read(T& v, const Json& j, JsonContext& c);

template <class T>
void Read(Ref<T>& v, const Json& j, JsonContext& c) {
  if (j.IsNull() || (j.IsString() && j.AsString().empty())) {
    v = nullptr;
    return;
  }
  if (!j.IsString()) return c.Fail("expected an asset name");
  v = Ref<T>::FromId(c.ResolveAsset(TypeOf<T>(), j.AsString()));
}

template <class T>
void Read(std::vector<T>& v, const Json& j, JsonContext& c) {
  if (!j.IsArray()) return c.Fail("expected an array");
  v.clear();
  v.resize(j.Size());
  for (size_t i = 0; i < j.Size(); ++i) {
    c.path.push_back(std::to_string(i));
    Read(v[i], j.At(i), c);
    c.path.pop_back();
  }
}

// The member under the field's name or, in older documents, under its former name.
template <class T>
const Json* FindMember(const Json& j, std::string_view name) {
  if (const Json* member = j.Find(name)) return member;
  if constexpr (requires { EngineFormerNames(std::type_identity<T>{}); })
    for (const FormerName& renamed : EngineFormerNames(std::type_identity<T>{}))
      if (renamed.field == name) return j.Find(renamed.former);
  return nullptr;
}

// Reads the declared members of `object` from a JSON object: unknown members
// are skipped; absent ones keep their values, or are errors when strict.
template <class T>
void ReadMembers(T& object, const Json& j, JsonContext& c) {
  if (!j.IsObject()) return c.Fail("expected an object");
  ForEachMember<T>([&](const char* name, auto pointer) {
    c.path.emplace_back(name);
    if (const Json* member = FindMember<T>(j, name))
      Read(object.*pointer, *member, c);
    else if (c.strict)
      c.Fail("missing");
    c.path.pop_back();
  });
}

template <class T>
  requires Described<T> && (!std::is_base_of_v<Object, T>)
void Read(T& v, const Json& j, JsonContext& c) {
  ReadMembers(v, j, c);
}

// -- Writing ---------------------------------------------------------------
inline Json Write(bool v, JsonContext&) { return Json(v); }
inline Json Write(int v, JsonContext&) { return Json(v); }
inline Json Write(int64_t v, JsonContext&) { return Json(v); }
inline Json Write(uint32_t v, JsonContext&) { return Json(v); }
inline Json Write(float v, JsonContext&) { return Json(v); }
inline Json Write(double v, JsonContext&) { return Json(v); }
inline Json Write(const std::string& v, JsonContext&) { return Json(v); }
inline Json Write(const Json& v, JsonContext&) { return v; }
Json Write(const Vec2& v, JsonContext&);
Json Write(const Vec3& v, JsonContext&);
Json Write(const Vec4& v, JsonContext&);
Json Write(const Vec2i& v, JsonContext&);
Json Write(const Quat& v, JsonContext&);
Json Write(const Color& v, JsonContext&);
template <class E>
  requires std::is_enum_v<E>
Json Write(E v, JsonContext&) {
  return Json(static_cast<int>(v));
}
template <class T>
Json Write(const Ref<T>& v, JsonContext& c) {
  return v ? Json(c.AssetName(v.Id())) : Json();
}
template <class T>
Json Write(const std::vector<T>& v, JsonContext& c);
template <class T>
  requires Described<T> && (!std::is_base_of_v<Object, T>)
Json Write(const T& v, JsonContext& c);

template <class T>
Json Write(const std::vector<T>& v, JsonContext& c) {
  Json a = Json::MakeArray();
  for (const auto& item : v) a.Push(Write(item, c));
  return a;
}
template <class T>
Json WriteMembers(const T& object, JsonContext& c) {
  Json o = Json::MakeObject();
  ForEachMember<T>([&](const char* name, auto pointer) { o.Set(name, Write(object.*pointer, c)); });
  return o;
}
template <class T>
  requires Described<T> && (!std::is_base_of_v<Object, T>)
Json Write(const T& v, JsonContext& c) {
  return WriteMembers(v, c);
}

// -- Remapping references after a clone -------------------------------------
template <class T>
void Remap(T&, const RefMap&) {}
template <class T>
void Remap(Ref<T>& v, const RefMap& map) {
  auto it = map.find(v.Id());
  if (it != map.end()) v = Ref<T>::FromId(it->second);
}
template <class T>
void Remap(std::vector<T>& v, const RefMap& map) {
  for (auto& item : v) Remap(item, map);
}
inline void Remap(std::vector<bool>&, const RefMap&) {}
template <class T>
  requires Described<T> && (!std::is_base_of_v<Object, T>)
void Remap(T& v, const RefMap& map) {
  ForEachMember<T>([&](const char*, auto pointer) { Remap(v.*pointer, map); });
}
// Types of other namespaces add Read, Write and Remap overloads in their own
// namespace; the walks call them unqualified, so argument lookup finds them.
template <class T>
void RemapMembers(T& object, const RefMap& map) {
  ForEachMember<T>([&](const char*, auto pointer) { Remap(object.*pointer, map); });
}

}  // namespace field

// ---- TypeOf -----------------------------------------------------------------

namespace detail {
template <class P>
struct MethodSignature;
template <class C, class R, class... A>
struct MethodSignature<R (C::*)(A...)> {
  using type = void(A...);
};
template <class C, class R, class... A>
struct MethodSignature<R (C::*)(A...) const> {
  using type = void(A...);
};
}  // namespace detail

template <class T>
const TypeInfo& TypeOf() {
  static const TypeInfo info = [] {
    TypeInfo t;
    if constexpr (requires { T::kTypeName; })
      t.name_ = T::kTypeName;
    else
      t.name_ = "Object";
    if constexpr (requires { typename T::EngineBase; }) t.base_ = &TypeOf<typename T::EngineBase>();
    if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>)
      t.create_ = []() -> Object* { return new T(); };
    t.copy_ = [](Object& dst, const Object& src) {
      if constexpr (field::Described<T>)
        field::ForEachMember<T>([&](const char*, auto p) { static_cast<T&>(dst).*p = static_cast<const T&>(src).*p; });
    };
    t.remap_ = [](Object& obj, const RefMap& map) {
      if constexpr (field::Described<T>) field::RemapMembers(static_cast<T&>(obj), map);
    };
    t.read_ = [](Object& obj, const Json& j, JsonContext& c) {
      if constexpr (field::Described<T> && EngineTypeJson(static_cast<const T*>(nullptr)))
        field::ReadMembers(static_cast<T&>(obj), j, c);
      else
        c.Fail("this type is not read from JSON");
    };
    t.write_ = [](const Object& obj, JsonContext& c) -> Json {
      if constexpr (field::Described<T> && EngineTypeJson(static_cast<const T*>(nullptr)))
        return field::WriteMembers(static_cast<const T&>(obj), c);
      else
        return Json::MakeObject();
    };
    t.hooks_ = EngineTypeHooks(static_cast<const T*>(nullptr));
    if constexpr (requires { EngineMarkers(std::type_identity<T>{}); })
      t.markers_ = EngineMarkers(std::type_identity<T>{});
    if constexpr (field::Described<T>) {
      using namespace boost::describe;
      boost::mp11::mp_for_each<describe_members<T, mod_public | mod_function>>([&](auto d) {
        using D = decltype(d);
        using Signature = typename detail::MethodSignature<std::remove_cv_t<decltype(D::pointer)>>::type;
        [&]<class... A>(std::type_identity<void(A...)>) {
          TypeInfo::Method m;
          m.name = D::name;
          m.signature = typeid(void(A...));
          m.invoker = std::function<void(Object&, A...)>(
              [](Object& o, A... a) { (static_cast<T&>(o).*(D::pointer))(std::forward<A>(a)...); });
          t.methods_.push_back(std::move(m));
        }(std::type_identity<Signature>{});
      });
    }
    return t;
  }();
  return info;
}

// Declares a reflected engine class: its name, its one engine base, and its
// described members (public fields and methods, protected, private), once.
#define ENGINE_CLASS(Class, Base, Public, Protected, Private)                              \
 public:                                                                                   \
  using EngineBase = Base;                                                                 \
  static constexpr std::string_view kTypeName = #Class;                                    \
  const ::engine::TypeInfo& GetType() const override { return ::engine::TypeOf<Class>(); } \
  friend struct ::engine::TypeAccess;                                                      \
  BOOST_DESCRIBE_CLASS(Class, (Base), Public, Protected, Private)

// The same for an abstract class or one without fields of its own.
#define ENGINE_CLASS_NOFIELDS(Class, Base) ENGINE_CLASS(Class, Base, (), (), ())

}  // namespace engine
