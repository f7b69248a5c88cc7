#pragma once
// A small JSON document that keeps the order of object members. The parser and
// printer behind it stay in Json.cpp, so that including this header costs little.

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

class Json {
 public:
  enum class Kind { Null, Bool, Number, String, Array, Object };
  using Member = std::pair<std::string, Json>;

  Json() = default;
  Json(std::nullptr_t) {}                               // NOLINT(google-explicit-constructor)
  Json(bool b) : value_(b) {}                           // NOLINT(google-explicit-constructor)
  Json(int i) : value_(static_cast<double>(i)) {}       // NOLINT(google-explicit-constructor)
  Json(int64_t i) : value_(static_cast<double>(i)) {}   // NOLINT(google-explicit-constructor)
  Json(uint32_t i) : value_(static_cast<double>(i)) {}  // NOLINT(google-explicit-constructor)
  Json(double d) : value_(d) {}                         // NOLINT(google-explicit-constructor)
  // A float prints in its own shortest form, not as the double it widens to.
  Json(float f) : value_(static_cast<double>(f)), single_(true) {}  // NOLINT(google-explicit-constructor)
  Json(std::string s) : value_(std::move(s)) {}                     // NOLINT(google-explicit-constructor)
  Json(const char* s) : value_(std::string(s)) {}                   // NOLINT(google-explicit-constructor)
  Json(std::string_view s) : value_(std::string(s)) {}              // NOLINT(google-explicit-constructor)
  static Json MakeArray() {
    Json j;
    j.value_ = std::vector<Json>{};
    return j;
  }
  static Json MakeObject() {
    Json j;
    j.value_ = std::vector<Member>{};
    return j;
  }

  Kind GetKind() const { return static_cast<Kind>(value_.index()); }
  bool IsNull() const { return GetKind() == Kind::Null; }
  bool IsBool() const { return GetKind() == Kind::Bool; }
  bool IsNumber() const { return GetKind() == Kind::Number; }
  bool IsString() const { return GetKind() == Kind::String; }
  bool IsArray() const { return GetKind() == Kind::Array; }
  bool IsObject() const { return GetKind() == Kind::Object; }

  bool AsBool(bool fallback = false) const { return IsBool() ? std::get<bool>(value_) : fallback; }
  double AsNumber(double fallback = 0) const { return IsNumber() ? std::get<double>(value_) : fallback; }
  const std::string& AsString() const;

  // Object members, in the order they were written or parsed.
  const Json* Find(std::string_view key) const;
  Json* Find(std::string_view key);
  // The member under key, added as null when missing (turns a null into an object).
  Json& operator[](std::string_view key);
  void Set(std::string_view key, Json value) { (*this)[key] = std::move(value); }
  const std::vector<Member>& Members() const;

  // Array items (a null turns into an array on Push).
  size_t Size() const;
  const Json& At(size_t index) const;
  void Push(Json value);
  const std::vector<Json>& Items() const;

  struct ParseResult;
  // Parses a whole text; on failure `error` says where and why, and the result is null.
  static Json Parse(std::string_view text, std::string* error = nullptr, int maxDepth = 64);
  // Compact text when indent < 0.
  std::string Dump(int indent = -1) const;

  friend bool operator==(const Json& a, const Json& b) { return a.value_ == b.value_; }

 private:
  std::variant<std::monostate, bool, double, std::string, std::vector<Json>, std::vector<Member>> value_;
  bool single_ = false;
  friend struct JsonAccess;
};

}  // namespace engine
