/*
 * Turns JSON text into a tree of Json values and back. Parse lets nlohmann read the text under a
 * depth limit, then copies the result node by node into Json; Dump walks the tree with its own
 * writer and borrows nlohmann to escape strings. Most readers answer a value of the wrong kind
 * with null, zero or a shared empty object, while the writing calls replace it with the container
 * they need.
 */
#include "engine/core/Json.h"

#include <fmt/format.h>

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/Format.h"

namespace engine {

// A friend of Json that reaches its private value, so that the header need not name any nlohmann
// type.
struct JsonAccess {
  static Json FromNlohmann(const nlohmann::ordered_json& n) {
    switch (n.type()) {
      case nlohmann::ordered_json::value_t::boolean:
        return Json(n.get<bool>());
      case nlohmann::ordered_json::value_t::number_integer:
        // Every number is held as a double, so whole numbers are exact up to 2^53.
        return Json(static_cast<double>(n.get<int64_t>()));
      case nlohmann::ordered_json::value_t::number_unsigned:
        return Json(static_cast<double>(n.get<uint64_t>()));
      case nlohmann::ordered_json::value_t::number_float:
        return Json(n.get<double>());
      case nlohmann::ordered_json::value_t::string:
        return Json(n.get<std::string>());
      case nlohmann::ordered_json::value_t::array: {
        Json a = Json::MakeArray();
        for (const auto& item : n) a.Push(FromNlohmann(item));
        return a;
      }
      case nlohmann::ordered_json::value_t::object: {
        Json o = Json::MakeObject();
        auto& members = std::get<std::vector<Json::Member>>(o.value_);
        // Parsed keys are already unique, so members are appended without the linear search that
        // operator[] makes.
        for (const auto& [key, item] : n.items()) members.emplace_back(key, FromNlohmann(item));
        return o;
      }
      default:
        return {};
    }
  }

  static void Write(const Json& j, std::string& out, int indent, int depth) {
    // A negative indent makes this do nothing, which gives the compact form; indent 2 at depth 3
    // writes six spaces.
    auto newline = [&](int d) {
      if (indent < 0) return;
      out += '\n';
      out.append(static_cast<size_t>(indent) * static_cast<size_t>(d), ' ');
    };
    switch (j.GetKind()) {
      case Json::Kind::Null:
        out += "null";
        break;
      case Json::Kind::Bool:
        out += std::get<bool>(j.value_) ? "true" : "false";
        break;
      case Json::Kind::Number: {
        double d = std::get<double>(j.value_);
        if (!std::isfinite(d)) {
          out += "null";  // JSON has no infinities; callers never write them
        } else if (j.single_) {
          // Narrowing back to float restores the value given, so 0.1f prints as 0.1 and not as the
          // longer digits of its double.
          out += format::Shortest(static_cast<float>(d));
        } else if (d == std::floor(d) && std::abs(d) < 9.0e15) {
          // Whole values print without fraction or exponent. The bound keeps them below 2^53 and
          // well inside int64_t, so the cast is exact.
          out += fmt::format("{}", static_cast<int64_t>(d));
        } else {
          out += fmt::format("{}", d);
        }
        break;
      }
      case Json::Kind::String:
        // With the replace handler, bytes that are not valid UTF-8 become the replacement
        // character; the default handler would throw.
        out += nlohmann::ordered_json(std::get<std::string>(j.value_))
                   .dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
        break;
      case Json::Kind::Array: {
        const auto& items = std::get<std::vector<Json>>(j.value_);
        out += '[';
        for (size_t i = 0; i < items.size(); ++i) {
          if (i) out += ',';
          newline(depth + 1);
          Write(items[i], out, indent, depth + 1);
        }
        // Skipped for an empty array, which therefore prints as [] even when indented.
        if (!items.empty()) newline(depth);
        out += ']';
        break;
      }
      case Json::Kind::Object: {
        const auto& members = std::get<std::vector<Json::Member>>(j.value_);
        out += '{';
        for (size_t i = 0; i < members.size(); ++i) {
          if (i) out += ',';
          newline(depth + 1);
          // The key is wrapped in a Json so that it gets the same quoting and escaping as a string
          // value.
          Write(Json(members[i].first), out, indent, depth + 1);
          out += indent < 0 ? ":" : ": ";
          Write(members[i].second, out, indent, depth + 1);
        }
        if (!members.empty()) newline(depth);
        out += '}';
        break;
      }
    }
  }
};

const std::string& Json::AsString() const {
  static const std::string empty;
  return IsString() ? std::get<std::string>(value_) : empty;
}

const Json* Json::Find(std::string_view key) const {
  if (!IsObject()) return nullptr;
  for (const auto& [k, v] : std::get<std::vector<Member>>(value_))
    if (k == key) return &v;
  return nullptr;
}

// The cast removes just the const that this call added.
Json* Json::Find(std::string_view key) { return const_cast<Json*>(std::as_const(*this).Find(key)); }

// Any value that is not an object, not just null, is discarded for an empty one. The reference
// holds until the next member is added, which may move the vector's storage.
Json& Json::operator[](std::string_view key) {
  if (!IsObject()) value_ = std::vector<Member>{};
  if (Json* found = Find(key)) return *found;
  auto& members = std::get<std::vector<Member>>(value_);
  members.emplace_back(std::string(key), Json());
  return members.back().second;
}

const std::vector<Json::Member>& Json::Members() const {
  static const std::vector<Member> none;
  return IsObject() ? std::get<std::vector<Member>>(value_) : none;
}

size_t Json::Size() const {
  if (IsArray()) return std::get<std::vector<Json>>(value_).size();
  if (IsObject()) return std::get<std::vector<Member>>(value_).size();
  return 0;
}

// Stricter than Items: a value that is not an array throws std::bad_variant_access, and an index
// past the end throws std::out_of_range.
const Json& Json::At(size_t index) const { return std::get<std::vector<Json>>(value_).at(index); }

void Json::Push(Json value) {
  if (!IsArray()) value_ = std::vector<Json>{};
  std::get<std::vector<Json>>(value_).push_back(std::move(value));
}

const std::vector<Json>& Json::Items() const {
  static const std::vector<Json> none;
  return IsArray() ? std::get<std::vector<Json>>(value_) : none;
}

Json Json::Parse(std::string_view text, std::string* error, int maxDepth) {
  bool tooDeep = false;
  // The depth counts the containers around a value: with maxDepth 1, [[]] passes and [[1]] does
  // not. The limit also bounds the recursion of FromNlohmann.
  auto limit = [&](int depth, nlohmann::ordered_json::parse_event_t, nlohmann::ordered_json&) {
    if (depth > maxDepth) tooDeep = true;
    return !tooDeep;
  };
  try {
    auto parsed = nlohmann::ordered_json::parse(text.begin(), text.end(), limit, true, false);
    // Refusing a value in the callback drops it without an exception, so the flag must be tested
    // before the result is used.
    if (tooDeep) {
      if (error) *error = "nested deeper than " + std::to_string(maxDepth);
      return {};
    }
    if (error) error->clear();
    return JsonAccess::FromNlohmann(parsed);
  } catch (const nlohmann::json::exception& e) {
    if (error) *error = tooDeep ? "nested deeper than " + std::to_string(maxDepth) : e.what();
    return {};
  }
}

std::string Json::Dump(int indent) const {
  std::string out;
  JsonAccess::Write(*this, out, indent, 0);
  return out;
}

}  // namespace engine
