/*
 * Holds the parts of reflection that need no templates: the registry of types by name, walks up
 * the base chain, and JSON conversion for scalars, vectors, rotations and colours. The readers
 * note problems in the JsonContext instead of throwing, so one pass can collect several. Its path
 * must mirror the nesting at that moment, which is why each push around a nested read is matched
 * by a pop before leaving.
 */
#include "engine/core/Reflection.h"

#include <cmath>
#include <limits>
#include <map>

namespace engine {

// Without an override every named reference is noted as an error and comes back as the empty id,
// which the caller stores as a null reference.
ObjectId JsonContext::ResolveAsset(const TypeInfo& type, std::string_view name) {
  Fail(std::string("no asset store to find ") + std::string(type.Name()) + " \"" + std::string(name) + "\"");
  return {};
}

std::string JsonContext::AssetName(ObjectId) { return {}; }

std::string JsonContext::Where() const {
  std::string where = file;
  for (const auto& key : path) {
    // File "a.json" with path items, 2, x gives "a.json: items.2.x": the colon goes in only while
    // the text is still just the file name. With no file name the first key stands alone, and a
    // file name ending in a colon gets a space.
    if (!where.empty()) where += where.back() == ':' ? " " : (where == file ? ": " : ".");
    where += key;
  }
  return where;
}

void JsonContext::Fail(std::string_view problem) { errors.push_back(Where() + ": " + std::string(problem)); }

bool TypeInfo::IsA(const TypeInfo& other) const {
  for (const TypeInfo* t = this; t; t = t->base_)
    if (t == &other) return true;
  return false;
}

Object* TypeInfo::Create() const {
  if (!create_) throw NotSupportedError("type " + std::string(name_) + " cannot be created");
  return create_();
}

namespace types {
namespace {
// Built on first use. The transparent comparator lets Find search by string_view without building
// a string.
std::map<std::string, const TypeInfo*, std::less<>>& registry() {
  static std::map<std::string, const TypeInfo*, std::less<>> r;
  return r;
}
}  // namespace
// Keeps a pointer, so the TypeInfo must outlive the registry's use; registering a name again
// replaces the earlier entry.
void Register(const TypeInfo& type) { registry()[std::string(type.Name())] = &type; }
const TypeInfo* Find(std::string_view name) {
  auto it = registry().find(name);
  return it == registry().end() ? nullptr : it->second;
}
}  // namespace types

namespace field {
namespace {

// Callers may use out only when this returns true: it can already hold a non-finite value when the
// check fails.
bool Number(const Json& j, JsonContext& c, double& out) {
  if (!j.IsNumber()) {
    c.Fail("expected a number");
    return false;
  }
  out = j.AsNumber();
  if (!std::isfinite(out)) {
    c.Fail("not a finite number");
    return false;
  }
  return true;
}

template <class I>
void Integer(I& v, const Json& j, JsonContext& c) {
  double d;
  if (!Number(j, c, d)) return;
  // Tested as a double before the cast, since converting a value the type cannot hold is
  // undefined. 3.5 fails the floor test, and -1 fails the minimum of a uint32_t.
  if (d != std::floor(d) || d < static_cast<double>(std::numeric_limits<I>::min()) ||
      d > static_cast<double>(std::numeric_limits<I>::max())) {
    c.Fail("not an integer in range");
    return;
  }
  v = static_cast<I>(d);
}

template <size_t N>
void Components(float* out, const Json& j, JsonContext& c, const char* const (&names)[N]) {
  if (!j.IsObject()) return c.Fail("expected an object");
  // Collected here and copied out only at the end, so a bad component leaves the target whole:
  // {"x": 1, "y": "a"} read into (5, 6) keeps (5, 6). When not strict, {"y": 2} gives (5, 2). The
  // caller's out must lead N adjacent floats in the order of names.
  float values[N];
  for (size_t i = 0; i < N; ++i) {
    values[i] = out[i];
    if (const Json* m = j.Find(names[i])) {
      double d;
      c.path.emplace_back(names[i]);
      bool ok = Number(*m, c, d) && std::abs(d) <= std::numeric_limits<float>::max();
      c.path.pop_back();
      if (!ok) return;
      values[i] = static_cast<float>(d);
    } else if (c.strict) {
      c.path.emplace_back(names[i]);
      c.Fail("missing");
      c.path.pop_back();
      return;
    }
  }
  for (size_t i = 0; i < N; ++i) out[i] = values[i];
}

// Components and Written share these lists, so what is written can be read back under the same
// keys.
constexpr const char* kXy[] = {"x", "y"};
constexpr const char* kXyz[] = {"x", "y", "z"};
constexpr const char* kXyzw[] = {"x", "y", "z", "w"};
constexpr const char* kRgba[] = {"r", "g", "b", "a"};

}  // namespace

void Read(bool& v, const Json& j, JsonContext& c) {
  if (j.IsBool())
    v = j.AsBool();
  else
    c.Fail("expected true or false");
}
void Read(std::vector<bool>& v, const Json& j, JsonContext& c) {
  if (!j.IsArray()) return c.Fail("expected an array");
  v.assign(j.Size(), false);
  for (size_t i = 0; i < j.Size(); ++i) {
    // Elements of a vector<bool> are packed bits that no bool& can bind to, hence the local. An
    // element that fails to read becomes false and the others are still read.
    bool flag = false;
    c.path.push_back(std::to_string(i));
    Read(flag, j.At(i), c);
    c.path.pop_back();
    v[i] = flag;
  }
}
void Read(int& v, const Json& j, JsonContext& c) { Integer(v, j, c); }
void Read(int64_t& v, const Json& j, JsonContext& c) { Integer(v, j, c); }
void Read(uint32_t& v, const Json& j, JsonContext& c) { Integer(v, j, c); }
void Read(float& v, const Json& j, JsonContext& c) {
  double d;
  if (!Number(j, c, d)) return;
  if (std::abs(d) > std::numeric_limits<float>::max()) return c.Fail("out of the range of a float");
  v = static_cast<float>(d);
}
void Read(double& v, const Json& j, JsonContext& c) {
  double d;
  if (Number(j, c, d)) v = d;
}
void Read(std::string& v, const Json& j, JsonContext& c) {
  if (j.IsString())
    v = j.AsString();
  else
    c.Fail("expected a text");
}
void Read(Vec2& v, const Json& j, JsonContext& c) { Components(&v.x, j, c, kXy); }
void Read(Vec3& v, const Json& j, JsonContext& c) { Components(&v.x, j, c, kXyz); }
void Read(Vec4& v, const Json& j, JsonContext& c) { Components(&v.x, j, c, kXyzw); }
void Read(Vec2i& v, const Json& j, JsonContext& c) {
  if (!j.IsObject()) return c.Fail("expected an object");
  if (const Json* x = j.Find("x")) Read(v.x, *x, c);
  if (const Json* y = j.Find("y")) Read(v.y, *y, c);
}
void Read(Quat& v, const Json& j, JsonContext& c) {
  // Starts from the present rotation so that absent components keep their values. The array is in
  // x, y, z, w order to match the names, while the constructor below takes w first.
  float q[4] = {v.x, v.y, v.z, v.w};
  Components(q, j, c, kXyzw);
  v = Quat(q[3], q[0], q[1], q[2]);
}
void Read(Color& v, const Json& j, JsonContext& c) { Components(&v.r, j, c, kRgba); }

// An object of named numbers, the written form of vectors, rotations and colours.
template <class T, size_t N>
Json Written(const T (&values)[N], const char* const (&names)[N]) {
  // N is deduced from both arrays, so a value without a matching name does not compile.
  Json o = Json::MakeObject();
  for (size_t i = 0; i < N; ++i) o.Set(names[i], values[i]);
  return o;
}

Json Write(const Vec2& v, JsonContext&) { return Written({v.x, v.y}, kXy); }
Json Write(const Vec3& v, JsonContext&) { return Written({v.x, v.y, v.z}, kXyz); }
Json Write(const Vec4& v, JsonContext&) { return Written({v.x, v.y, v.z, v.w}, kXyzw); }
Json Write(const Vec2i& v, JsonContext&) { return Written({v.x, v.y}, kXy); }
Json Write(const Quat& v, JsonContext&) { return Written({v.x, v.y, v.z, v.w}, kXyzw); }
Json Write(const Color& v, JsonContext&) { return Written({v.r, v.g, v.b, v.a}, kRgba); }

}  // namespace field
}  // namespace engine
