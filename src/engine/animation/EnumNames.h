#pragma once
// JSON by name for enumerations described with BOOST_DESCRIBE_ENUM, so that
// authored files read "Loop" rather than a bare number.

#include <boost/describe/enum.hpp>
#include <boost/describe/enumerators.hpp>
#include <boost/mp11/algorithm.hpp>
#include <string>

#include "engine/core/Reflection.h"

namespace engine {

// Reads an enumerator by its name; a number or an unknown name is an error.
template <class E>
void ReadEnumName(E& value, const Json& json, JsonContext& context) {
  if (!json.IsString()) return context.Fail("expected a name");
  bool found = false;
  boost::mp11::mp_for_each<boost::describe::describe_enumerators<E>>([&](auto d) {
    if (!found && json.AsString() == d.name) {
      value = d.value;
      found = true;
    }
  });
  if (!found) context.Fail("no value named \"" + json.AsString() + "\"");
}

template <class E>
Json WriteEnumName(E value) {
  const char* name = "";
  boost::mp11::mp_for_each<boost::describe::describe_enumerators<E>>([&](auto d) {
    if (d.value == value) name = d.name;
  });
  return Json(name);
}

}  // namespace engine

// Gives a described enumeration of namespace engine its JSON by name; the field
// walks find these overloads by argument lookup and prefer them to the numeric ones.
// E names a type, which parentheses would not leave a declaration.
// NOLINTBEGIN(bugprone-macro-parentheses)
#define ENGINE_ENUM_JSON_BY_NAME(E)                                                        \
  inline void Read(E& value, const ::engine::Json& json, ::engine::JsonContext& context) { \
    ::engine::ReadEnumName(value, json, context);                                          \
  }                                                                                        \
  inline ::engine::Json Write(E value, ::engine::JsonContext&) { return ::engine::WriteEnumName(value); }
// NOLINTEND(bugprone-macro-parentheses)
