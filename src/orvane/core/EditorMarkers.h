#pragma once
// The markers the framework puts on its types and fields for the editor's
// inspector. They are metadata of the type descriptions (engine::TypeMarker):
// the running game reads none of them.

#include <string>

namespace Orvane {

// The icon a type shows in the editor, by name.
class EditorIconAttribute {
 public:
  explicit EditorIconAttribute(std::string name) : name_(std::move(name)) {}
  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }

 private:
  std::string name_;
};

// A field whose value the inspector picks from the names of the classes deriving from one class.
class NamePickupAttribute {
 public:
  explicit NamePickupAttribute(std::string nameClassInherit) : nameClassInherit_(std::move(nameClassInherit)) {}
  const std::string& NameClassInherit() const { return nameClassInherit_; }
  void SetNameClassInherit(std::string name) { nameClassInherit_ = std::move(name); }

 private:
  std::string nameClassInherit_;
};

// Markers without data: flag enumerations, identifiers, optional references,
// searchable lists, loose type checks and the three screen pickers.
struct EnumFlagsAttribute {};
struct GuidAttribute {};
struct HierarchyNullableAttribute {};
struct SearchableAttribute {};
struct IgnoreTypeMismatchAttribute {};
struct PagePickupAttribute {};
struct PopupPickupAttribute {};
struct SheetPickupAttribute {};

}  // namespace Orvane
