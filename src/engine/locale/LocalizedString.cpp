#include "engine/locale/LocalizedString.h"

#include <algorithm>

namespace engine {
namespace {
// Every string alive in the order they were made, so that a change of locale
// reaches those that are listened to, always in the same order.
std::vector<LocalizedString*>& alive() {
  static std::vector<LocalizedString*> strings;
  return strings;
}
bool IsAlive(LocalizedString* s) { return std::find(alive().begin(), alive().end(), s) != alive().end(); }
}  // namespace

LocalizedString::LocalizedString() { alive().push_back(this); }

LocalizedString::LocalizedString(std::string tableName, std::string entryKey)
    : table(std::move(tableName)), key(std::move(entryKey)) {
  alive().push_back(this);
}

LocalizedString::LocalizedString(const LocalizedString& other)
    : table(other.table), key(other.key), arguments_(other.arguments_) {
  alive().push_back(this);
}

LocalizedString& LocalizedString::operator=(const LocalizedString& other) {
  table = other.table;
  key = other.key;
  arguments_ = other.arguments_;
  return *this;
}

LocalizedString::~LocalizedString() { std::erase(alive(), this); }

std::vector<TextArgument>& LocalizedString::Arguments() {
  if (!arguments_) arguments_.emplace();
  return *arguments_;
}

std::string LocalizedString::Text() const {
  if (IsEmpty()) return {};
  return localization::Lookup(
      table, key, arguments_ ? std::span<const TextArgument>(*arguments_) : std::span<const TextArgument>());
}

void LocalizedString::Refresh() {
  if (changed.Count()) changed.Invoke(Text());
}

void LocalizedString::RefreshAll() {
  std::vector<LocalizedString*> snapshot;
  for (LocalizedString* s : alive())
    if (s->changed.Count()) snapshot.push_back(s);
  for (LocalizedString* s : snapshot)
    if (IsAlive(s)) s->Refresh();  // a listener may have destroyed it
}

}  // namespace engine
