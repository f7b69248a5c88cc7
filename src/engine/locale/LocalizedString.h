#pragma once
// A reference to one entry of a string table, with optional arguments, that a
// label holds: it renders in the selected locale and raises its own change event
// when the locale changes. A copy takes the reference and arguments, never the listeners.

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/locale/Localization.h"

namespace engine {

class LocalizedString {
 public:
  LocalizedString();
  LocalizedString(std::string tableName, std::string entryKey);
  LocalizedString(const LocalizedString& other);
  LocalizedString& operator=(const LocalizedString& other);
  ~LocalizedString();

  bool IsEmpty() const { return key.empty(); }
  // Whether the string has an argument list at all (an empty list is still one).
  bool HasArguments() const { return arguments_.has_value(); }
  // The argument list, made empty when there was none.
  std::vector<TextArgument>& Arguments();
  void ClearArguments() { arguments_.reset(); }

  // The text in the selected locale, with the arguments put in.
  std::string Text() const;
  // Raises `changed` with the current text, so that whoever shows it shows it anew.
  void Refresh();
  // Refreshes every string that has listeners (the locale changed).
  static void RefreshAll();

  std::string table;
  std::string key;
  Event<const std::string&> changed;

 private:
  std::optional<std::vector<TextArgument>> arguments_;

  BOOST_DESCRIBE_CLASS(LocalizedString, (), (table, key), (), ())
};

}  // namespace engine
